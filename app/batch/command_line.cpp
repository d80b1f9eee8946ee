// app/batch/command_line.cpp: parsing of the program's arguments.
#include "app/batch/command_line.h"

#include <cstddef>
#include <string>

#include "design/c_format.h"
#include "files/touchstone_writer.h"

namespace kestrand {
namespace {

// A chart export is drawn in memory at four bytes a pixel: 8192 x 8192 takes 256 MiB.
constexpr int kSmallestSide = 16, kLargestSide = 8192;

// "WxH" with both between kSmallestSide and kLargestSide pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  std::size_t position = 0;
  const auto w = ScanInt(text, position);
  if (!w || position >= text.size() || (text[position] != 'x' && text[position] != 'X')) return false;
  ++position;
  const auto h = ScanInt(text, position);
  if (!h || position != text.size()) return false;
  if (*w < kSmallestSide || *h < kSmallestSide || *w > kLargestSide || *h > kLargestSide) return false;
  width = *w;
  height = *h;
  return true;
}

constexpr int kPlotWidth = 800, kPlotHeight = 500;  // pixels, a plot is wider than high

bool IsPicture(CommandLine::Mode mode) {
  return mode == CommandLine::Mode::ExportChart || mode == CommandLine::Mode::ExportPlot;
}

CommandLine Invalid(std::string why) {
  CommandLine line;
  line.mode = CommandLine::Mode::Invalid;
  line.error = std::move(why);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> positional;
  bool sizeGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.mode = CommandLine::Mode::Help;
      return line;
    }
    if (argument == "--version") {
      line.mode = CommandLine::Mode::Version;
      return line;
    }
    if (argument == "--export-table" || argument == "--export-chart" || argument == "--export-plot" ||
        argument == "--export-touchstone") {
      if (line.mode != CommandLine::Mode::Windows) return Invalid("only one export at a time");
      if (i + 1 >= arguments.size()) return Invalid(argument + " needs an output file");
      line.mode = argument == "--export-table"   ? CommandLine::Mode::ExportTable
                  : argument == "--export-chart" ? CommandLine::Mode::ExportChart
                  : argument == "--export-plot"  ? CommandLine::Mode::ExportPlot
                                                 : CommandLine::Mode::ExportTouchstone;
      line.outputPath = arguments[++i];
      continue;
    }
    if (argument == "--load") {
      if (i + 1 >= arguments.size()) return Invalid("--load needs a Touchstone file");
      line.loadPath = arguments[++i];
      continue;
    }
    if (argument == "--size") {
      if (i + 1 >= arguments.size() || !ParseSize(arguments[i + 1], line.width, line.height))
        return Invalid("--size takes WIDTHxHEIGHT, each " + std::to_string(kSmallestSide) + " to " +
                       std::to_string(kLargestSide) + " pixels");
      sizeGiven = true;
      ++i;
      continue;
    }
    if (argument.size() > 1 && argument[0] == '-' && argument != "-")
      return Invalid("unknown option " + argument);
    positional.push_back(argument);
  }
  if (sizeGiven && !IsPicture(line.mode)) return Invalid("--size goes with --export-chart or --export-plot");
  if (!sizeGiven && line.mode == CommandLine::Mode::ExportPlot) {
    line.width = kPlotWidth;
    line.height = kPlotHeight;
  }
  if (!line.loadPath.empty() && line.mode == CommandLine::Mode::Windows)
    return Invalid("--load goes with an export");
  if (line.mode == CommandLine::Mode::Windows) {
    if (!positional.empty()) line.designPath = positional.back();
    return line;
  }
  if (positional.size() != 1) return Invalid("an export needs exactly one design file");
  if (IsPicture(line.mode) && line.outputPath == "-")
    return Invalid(line.mode == CommandLine::Mode::ExportChart
                       ? "the chart export needs a file name ending in .png or .svg"
                       : "the plot export needs a file name ending in .png or .svg");
  if (line.mode == CommandLine::Mode::ExportTouchstone && !IsTouchstoneExportName(line.outputPath))
    return Invalid("the Touchstone export needs a file name ending in .s1p or .s2p");
  line.designPath = positional.front();
  return line;
}

std::string UsageText() {
  return "Usage:\n"
         "  kestrand [DESIGN.KD$]\n"
         "      open the program's windows, with DESIGN or the default settings file\n"
         "  kestrand --export-table OUT.TXT DESIGN.KD$\n"
         "      run the sweep of DESIGN and write its data table as text to OUT.TXT\n"
         "      (- for standard output)\n"
         "  kestrand --export-chart OUT.png|OUT.svg DESIGN.KD$ [--size WxH]\n"
         "      draw the Smith chart of DESIGN into an image (800x800 when --size is absent,\n"
         "      each side " + std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
         " pixels)\n"
         "  kestrand --export-plot OUT.png|OUT.svg DESIGN.KD$ [--size WxH]\n"
         "      draw the return loss of DESIGN against frequency, with its band, limit and\n"
         "      Bode-Fano limit, into an image (800x500 when --size is absent)\n"
         "  kestrand --export-touchstone OUT.s1p|OUT.s2p DESIGN.KD$\n"
         "      run the sweep of DESIGN and write its input reflection (.s1p), or the matching\n"
         "      network itself between the source and the load port (.s2p), as a Touchstone file\n"
         "  --load FILE.s1p\n"
         "      with an export: the Touchstone file FILE (.s1p, .z1p, .y1p, .ts) is the load\n"
         "      instead of the design's own\n"
         "  kestrand --help\n"
         "      show this text\n"
         "  kestrand --version\n"
         "      show the program's version\n"
         "A design name without a dot is read with .KD$ appended.\n";
}

std::string ProgramVersion() { return KESTRAND_VERSION; }

std::string VersionText() { return "kestrand " + ProgramVersion() + "\n"; }

}  // namespace kestrand
