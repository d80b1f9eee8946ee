// design/measured_load.h: a load measured at many frequencies (an imported Touchstone file), its
// impedance at any frequency, and the complex-load table that stands in for it.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "design/component.h"
#include "design/design.h"
#include "design/file_identity.h"

namespace kestrand {

// Points in strictly rising frequency; the two vectors have the same length.
struct MeasuredLoad {
  std::vector<double> frequencyHz;
  std::vector<Impedance> impedance;  // ohms
  friend bool operator==(const MeasuredLoad&, const MeasuredLoad&) = default;
};

// A measured load as the design keeps it once imported: its points and the file they came from.
// The design holds it shared and never changes it, so that copies of a design cost nothing.
struct TouchstoneLoad {
  MeasuredLoad load;
  std::string path;       // the file's absolute path when it was imported
  FileIdentity identity;  // of the bytes that were imported
};

struct MeasuredLoadSample {
  Impedance impedance;
  bool outsideRange = false;  // below the first or above the last point: its value is held
};

// The load at frequencyHz, linear in the real and the imaginary part between the two nearest
// points, in double precision; at a point's own frequency exactly its value. Outside the range
// the end value is held and outsideRange set; a frequency that is not a number holds the first
// value. An empty load gives 0 ohm, outside the range.
MeasuredLoadSample MeasuredLoadAt(const MeasuredLoad& load, double frequencyHz);

// The impedance of MeasuredLoadAt at each of frequenciesHz into loads, bit for bit; each search
// starts where the one before ended, so that a sweep's rising frequencies cost no search of the
// whole load.
void MeasuredLoadsAt(const MeasuredLoad& load, std::span<const double> frequenciesHz,
                     std::span<Impedance> loads);

// The complex-load table that means the same load where the file is missing: 15 rows evenly
// spaced over the load's range (MHz), each the load there. A range that starts at 0 Hz starts at
// its first frequency above 0, since the table's first row must lie above 0; a load of one point
// (or none above 0 Hz) gives one valid row, which the table holds at every frequency.
ComplexLoadTable ResampledLoadTable(const MeasuredLoad& load);

// Puts an imported load in force in the design: the Touchstone load, the complex-load table filled
// with it resampled (ResampledLoadTable, the rows typed before replaced), useComplexLoad set. A
// null load changes nothing.
void UseTouchstoneLoad(Design& design, std::shared_ptr<const TouchstoneLoad> load);

// The measured load in force in a sweep of the design: its Touchstone load while useComplexLoad is
// set, else none (the fixed load or the complex-load table).
const TouchstoneLoad* TouchstoneLoadInForce(const Design& design);

}  // namespace kestrand
