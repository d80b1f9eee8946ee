// app/batch/command_line.h: what the command line asks for: the windows, a batch export, the
// tolerance yield, the band optimiser, or help.
#pragma once
#include <string>
#include <vector>

namespace kestrand {

struct CommandLine {
  enum class Mode {
    Windows, ExportTable, ExportChart, ExportPlot, ExportTouchstone, Yield, Optimise, Help, Version, Invalid
  };
  Mode mode = Mode::Windows;
  // Exports: the file to write, "-" for standard output (table only); the optimiser: the settings
  // file to write the optimised design to.
  std::string outputPath;
  std::string designPath;   // the settings file to read; empty for the default one (windows only)
  int width = 800, height = 800;  // --size of the chart export; the plot's is 800 x 500 unless given
  int samples = 0;          // --samples of the yield; 0 for the design's own count
  // --load: a Touchstone file that replaces the design's load (exports, the yield, the optimiser).
  std::string loadPath;
  // --band LOW:HIGH of the optimiser, in the design's frequency unit.
  bool bandGiven = false;
  double bandLow = 0.0, bandHigh = 0.0;
  bool standardValues = false;  // --standard-values: the optimiser's result kept to standard values
  std::string error;        // why the line is invalid
};

// Parses the arguments after the program name. "--export-table OUT DESIGN", "--export-chart OUT
// DESIGN [--size WxH]", "--export-plot OUT DESIGN [--size WxH]", "--export-touchstone
// OUT.s1p|OUT.s2p DESIGN", "--yield DESIGN [--samples N]", "--optimise DESIGN OUT [--band
// LOW:HIGH] [--standard-values]", each export, the yield and the optimiser with an optional "--load FILE" (a Touchstone
// file), "--help", "--version"; anything else not starting with "--" is the design to open in the
// windows (the last such argument counts).
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The usage text that --help prints and a wrong command line shows on standard error.
std::string UsageText();

// The program's version, "2.0", as the build names it.
std::string ProgramVersion();

// The line that --version prints: "kestrand 2.0".
std::string VersionText();

}  // namespace kestrand
