// files/settings_file.h: the settings file (*.KD$), a whole design as text: the ten slots, the
// terminations, the sweep, the units, the display options, the tune step and the complex load.
#pragma once
#include <string>
#include <string_view>

#include "design/design.h"
#include "files/file_result.h"

namespace kestrand {

// The name a settings file is opened under. For the default file, path is cut at its last '/' or
// '\' (which goes too; a path with neither becomes empty) and "/DEFAULT.KD$" is appended, so the
// default file lies in the directory of path. A file that is not the default one and is to be
// read gets ".KD$" when its path holds no '.' anywhere. Paths are never cut to a fixed length.
std::string SettingsFileName(std::string_view path, bool defaultFile, bool forReading);

// Where the default file lives: $KESTRAND_HOME when set and not empty, else
// $XDG_DATA_HOME/Kestrand, else $HOME/.local/share/Kestrand.
std::string DefaultSettingsDirectory();

// DEFAULT.KD$ in DefaultSettingsDirectory().
std::string DefaultSettingsPath();

// The 31 lines of the file: "VERSION=200", lastSlot, the ten slot lines, terminations and sweep,
// units and options, overlays, the 15 complex-load rows and a closing "1" without a line feed;
// then the extension section of files/settings_extensions.h, which a design that uses no newer
// feature does not have. Numbers are written in the C locale; resistances keep two decimals.
std::string SettingsText(const Design& design);

// Writes the design (creating the default file's directory when it is missing). A file that
// cannot be created or written gives "Error Writing <name>." / "FILE ERROR" and the file that was
// there stays as it was.
FileResult WriteSettings(const Design& design, std::string_view path, bool defaultFile);

// Reads a settings file into design and selects slot 0. A file that cannot be read gives "Error
// Reading <name>." / "FILE ERROR"; a file of another version, or one whose slot count, kinds,
// units or colour scheme lie outside their ranges, gives the "not valid" message / "ERROR". On
// either failure design is unchanged. A file cut short or holding text where a number belongs is
// read up to there and the later fields keep their values; a number that is not finite leaves
// its field as it was, a point count above 50 is read as 50. The extension section is read when
// the whole layout before it was. A design with a Touchstone load reads its file again
// (ReopenTouchstoneLoad): where it has gone or changed, the read succeeds with that message.
FileResult ReadSettings(Design& design, std::string_view path, bool defaultFile);

}  // namespace kestrand
