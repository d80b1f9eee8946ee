// files/touchstone_reader.h: Touchstone files of one port read as a measured load: the .s1p, .z1p
// and .y1p files of version 1 and the files of version 2.0 (and 2.1) that describe one port.
//
// Version 1: comment lines and comments after data begin with '!'; the option line
// "# <Hz|kHz|MHz|GHz> <S|Y|Z> <DB|MA|RI> R <n>" comes before the data, its tokens in any case and
// any order, a missing one taking its default (GHz, S, MA, R 50); a second option line is ignored
// with a warning. Each data line holds the frequency and one pair of values: real and imaginary
// part (RI), magnitude and angle in degrees (MA), or 20 log10 of the magnitude and the angle (DB).
// Z and Y data are normalised to R; S data are reflection coefficients against R.
// Version 2: "[Version] 2.0" first, then the option line and the keywords [Number of Ports] (1),
// [Number of Frequencies], [Reference] (on its line or the next), [Matrix Format], an information
// block, [Network Data] with the data lines, and [End]. Z and Y data are in ohms and siemens.
// Both: blank lines, tabs, CR LF or CR line ends and a UTF-8 byte-order mark are accepted, and
// numbers in any C-locale form ("1", "-.5", "1.5E+09"), whatever the user's locale.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "design/measured_load.h"
#include "design/file_identity.h"
#include "files/file_result.h"

namespace kestrand {

inline constexpr std::size_t kTouchstoneSizeLimit = 16u << 20;  // 16 MiB

struct TouchstoneContents {
  MeasuredLoad load;                  // the file's points as impedances in ohms
  std::vector<std::string> warnings;  // each "<file>, line <n>: <what>."
  FileIdentity identity;              // of the bytes that were read
};

// Parses the bytes of a Touchstone file; path names the file in messages (its last component) and
// gives, for version 1, the port count of a ".sNp" name. A rejected file gives
// "<file>, line <n>: <what is wrong>." with the caption "ERROR" and leaves contents unchanged. The
// file is rejected for a token that is not an option or not a number, a data line without exactly
// three numbers, a frequency below 0 or not above the one before, a number that is not finite, an
// R of 0 or less, more than one port, a declared frequency count that the data do not match, and
// no data. A reflection coefficient of exactly 1 or an admittance of exactly 0 is an open circuit,
// kept as 1e20 ohm. Declared counts are checked, never trusted to size anything.
FileResult ParseTouchstone(std::string_view bytes, std::string_view path, TouchstoneContents& contents);

// Reads the file and parses it. A file that cannot be opened gives "<file>: the file cannot be
// opened."; one above 16 MiB "<file>: the file is larger than 16 MiB." without being read; both
// with "ERROR", contents unchanged.
FileResult ReadTouchstone(std::string_view path, TouchstoneContents& contents);

}  // namespace kestrand
