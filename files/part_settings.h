// files/part_settings.h: the settings-file entries of the part options: the real-parts mode, per
// family the series, the model, the tolerance and the ratings where they differ from the program's
// defaults, the drive and the sample count where they differ, and per slot the overrides of its
// parts ("parts.slot3.inductor.q=80"). A design that keeps every default writes none.
#pragma once
#include "files/settings_extensions.h"

namespace kestrand {

SettingsExtension PartSettingsExtension();

}  // namespace kestrand
