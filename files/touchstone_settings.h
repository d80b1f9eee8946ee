// files/touchstone_settings.h: a design's Touchstone load in and out of its settings file, and its
// import. The settings file keeps where the Touchstone file lies and which bytes it held, never
// the points: reopening the design reads the file again, and where it has gone or changed the
// complex-load table (the load resampled at 15 frequencies, saved with it) stands in.
//
// Entries of the extension section (files/settings_extensions.h), each written only when in use:
//   touchstone.path=<the file's absolute path>
//   touchstone.size=<its size in bytes, decimal>
//   touchstone.hash=<the 64-bit FNV-1a hash of its bytes, 16 lower-case hexadecimal digits>
//   touchstone.locus=1          (the load's locus is drawn on the chart)
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "design/measured_load.h"
#include "files/file_result.h"

namespace kestrand {

struct SettingsExtension;  // files/settings_extensions.h

SettingsExtension TouchstoneSettingsExtension();

// Reads the Touchstone file at path as a measured load for a design: its points, its absolute
// path and the identity of its bytes. warnings gets the reader's warnings. A file that cannot be
// read or is rejected gives the reader's message ("<file>, line <n>: <what>." / "ERROR") and
// leaves load and warnings unchanged.
FileResult ImportTouchstoneLoad(std::string_view path, std::shared_ptr<const TouchstoneLoad>& load,
                                std::vector<std::string>& warnings);

// After a settings file has been read into design: reads the Touchstone file its entries name,
// if any. The same bytes as when they were imported give the design its points again (a success
// with no message). A file that has gone, cannot be read or has changed leaves the design without
// a Touchstone load, its complex-load table in its place, and gives a success that carries a
// message saying so, with the caption "WARNING".
FileResult ReopenTouchstoneLoad(Design& design);

}  // namespace kestrand
