// files/touchstone_writer.h: the sweep's results as Touchstone files of version 1: the input
// reflection as a one-port (.s1p) and the matching network itself as a two-port (.s2p), both
// "# Hz S RI R <z0>" after a comment header, one line per sweep point, every number in the
// shortest C-locale form that reads back to the same double (up to 17 significant digits).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "design/component.h"
#include "design/design.h"
#include "design/network_two_port.h"
#include "design/evaluation.h"
#include "files/file_result.h"

namespace kestrand {

// What the comment header says besides the program: the design's name and the date of writing.
// Characters that would end a comment line are written as '?'.
struct TouchstoneHeader {
  std::string designName;
  std::string date;
};

// "! Kestrand 2.0 ..." comment lines, "# Hz S RI R <z0>", then per point the frequency in hertz
// and the real and imaginary part of gamma. Points past the shorter vector are not written.
std::string OnePortTouchstoneText(const TouchstoneHeader& header, double z0,
                                  const std::vector<double>& frequencyHz,
                                  const std::vector<Impedance>& gamma);

// The same header for the network between the source port (1) and the load port (2), reference
// z0 on both, then per point the frequency and S11 S21 S12 S22 as real and imaginary parts.
std::string TwoPortTouchstoneText(const TouchstoneHeader& header, double z0,
                                  const std::vector<double>& frequencyHz,
                                  const std::vector<ScatteringMatrix>& network);

// The export of an evaluated sweep (its points k < pointCount, as far as it filled them),
// reference the source impedance: its input reflection, or for twoPort the network itself at the
// same frequencies.
std::string TouchstoneExportText(const Design& design, const SweepResult& sweep,
                                 const TouchstoneHeader& header, bool twoPort);

// Whether a file name asks for the two-port: it ends in ".s2p", in any case.
bool IsTwoPortName(std::string_view path);

// Whether a file name is one the export can write: it ends in ".s1p" or ".s2p", in any case.
bool IsTouchstoneExportName(std::string_view path);

// The design's name for the header: the last component of its settings file's path, or
// "(unsaved)" for none.
std::string DesignNameForHeader(std::string_view settingsPath);

// The current date and time in UTC as "YYYY-MM-DD HH:MM:SS UTC".
std::string CurrentDateText();

}  // namespace kestrand
