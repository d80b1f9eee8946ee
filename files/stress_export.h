// files/stress_export.h: the component stress of the last sweep as a tab-separated text file.
#pragma once
#include <string>

#include "design/component_stress.h"
#include "design/design.h"

namespace kestrand {

// A heading line with the drive, the source and the sweep; a table of the components (name, the
// largest voltage, current and dissipated power with the frequency of each, the ratings and which
// of them are exceeded: "V", "I", "V,I" or "-"); a rule of 120 hyphens and an empty line; then one
// line per sweep point with the frequency, the power into the network and into the load and each
// component's voltage, current and dissipated power. Numbers as "%.6g" in the C locale,
// frequencies in the design's unit, a rating not given as "-".
std::string StressExportText(const Design& design, const StressReport& report);

}  // namespace kestrand
