// app/batch/command_line.h: what the command line asks for: the windows, a batch export, or help.
#pragma once
#include <string>
#include <vector>

namespace kestrand {

struct CommandLine {
  enum class Mode { Windows, ExportTable, ExportChart, ExportPlot, ExportTouchstone, Help, Version, Invalid };
  Mode mode = Mode::Windows;
  std::string outputPath;   // exports: the file to write, "-" for standard output (table only)
  std::string designPath;   // the settings file to read; empty for the default one (windows only)
  int width = 800, height = 800;  // --size of the chart export; the plot's is 800 x 500 unless given
  std::string loadPath;     // --load: a Touchstone file that replaces the design's load (exports)
  std::string error;        // why the line is invalid
};

// Parses the arguments after the program name. "--export-table OUT DESIGN", "--export-chart OUT
// DESIGN [--size WxH]", "--export-plot OUT DESIGN [--size WxH]", "--export-touchstone
// OUT.s1p|OUT.s2p DESIGN", each export with an optional "--load FILE" (a Touchstone file),
// "--help", "--version"; anything else not starting with "--" is the design to open in the windows
// (the last such argument counts).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text that --help prints and a wrong command line shows on standard error.
std::string UsageText();

// The program's version, "2.0", as the build names it.
std::string ProgramVersion();

// The line that --version prints: "kestrand 2.0".
std::string VersionText();

}  // namespace kestrand
