// files/band_settings.h: the target band and the limit in a settings file's extension section.
//
// A usable band writes "band.low=" and "band.high=" with its edges in hertz; a usable limit writes
// "limit.kind=" ("vswr" or "return-loss") and then "limit.value=". A value that cannot be read is
// ignored; "limit.value" applies to the kind read before it, and a band or limit left incomplete
// is neither used nor written back.
#pragma once
#include "files/settings_extensions.h"

namespace kestrand {

SettingsExtension BandSettingsExtension();

}  // namespace kestrand
