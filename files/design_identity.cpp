// files/design_identity.cpp: the settings text after the sweep's repairs.
#include "files/design_identity.h"

#include "design/repairs.h"
#include "files/settings_file.h"

namespace kestrand {

std::string SettledSettingsText(const Design& design) {
  Design settled = design;
  RepairForSweep(settled);
  return SettingsText(settled);
}

}  // namespace kestrand
