// files/design_identity.h: whether two designs save the same settings file.
#pragma once
#include <string>

#include "design/design.h"

namespace kestrand {

// The settings text of design once the repairs of the next sweep are made (RepairForSweep: a
// capacitance of 0 becomes 1e-20 in the record, a point count is truncated): a design read from a
// file and then swept has the same text as the file it came from, so that repair is no change.
std::string SettledSettingsText(const Design& design);

}  // namespace kestrand
