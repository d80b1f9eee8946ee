// output/stress_texts.h: the texts of the stress table beside the data table, and of the data
// table's columns of dissipated power while the network is built of real parts.
#pragma once
#include <string>
#include <vector>

#include "design/component_stress.h"
#include "design/design.h"

namespace kestrand {

inline constexpr int kStressColumns = 8;

// The header of stress column 0..7: "Part", "V peak (V)", "at (MHz)", "I rms (A)", "at (MHz)",
// "P diss (W)", "at (MHz)", "Rating".
std::string StressHeaderText(int column, int frequencyUnit);

// The text of the stress table's cell of component row, column: the name, the largest voltage,
// current and dissipated power ("%.4g") each with its frequency ("%g" in the design's unit), and
// the ratings: "-" without any, else the given ones ("50 V, 0.25 A") and, for one exceeded,
// "over" before it ("over 0.25 A").
std::string StressCellText(const Design& design, const StressReport& report, int row, int column);

// The components whose dissipated power the data table shows, in the report's order: the parts
// and the lines and stubs (a transformer dissipates nothing). None while the parts are ideal.
std::vector<int> DissipationRows(const Design& design, const StressReport& report);

// "P L1 (W)" for the report's row; and the power of that row at point k ("%.4g").
std::string DissipationHeaderText(const StressReport& report, int row);
std::string DissipationCellText(const StressReport& report, int row, int k);

}  // namespace kestrand
