// tests/app/command_line_test.cpp: what each command line asks for.
#include <gtest/gtest.h>

#include "app/batch/command_line.h"

namespace kestrand {
namespace {

using Mode = CommandLine::Mode;

TEST(ParseCommandLine, ReadsEveryFormAndRefusesTheWrongOnes) {
  // The output and design of an Invalid row are placeholders; the loop does not compare them.
  struct Case { std::vector<std::string> arguments; Mode mode; std::string output, design; };
  // Rows that differ little show the rules. Without an export the last of two designs counts, but
  // an export refuses a second one. "-" is an output for the table, not for a plot or a Touchstone
  // file. --size must follow the picture export it belongs to, while --load may stand before or
  // after its export, but not without one.
  const Case cases[] = {
      {{}, Mode::Windows, "", ""},
      {{"a.KD$", "b"}, Mode::Windows, "", "b"},
      {{"--help"}, Mode::Help, "", ""},
      {{"--version"}, Mode::Version, "", ""},
      {{"d.KD$", "--version"}, Mode::Version, "", ""},
      {{"--export-table", "out.txt", "d.KD$"}, Mode::ExportTable, "out.txt", "d.KD$"},
      {{"--export-table", "-", "d"}, Mode::ExportTable, "-", "d"},
      {{"--export-chart", "c.png", "d", "--size", "640x480"}, Mode::ExportChart, "c.png", "d"},
      {{"--export-plot", "p.svg", "d.KD$"}, Mode::ExportPlot, "p.svg", "d.KD$"},
      {{"--export-plot", "-", "d"}, Mode::Invalid, "", ""},
      {{"--export-plot", "p.png", "--export-chart", "c.png", "d"}, Mode::Invalid, "", ""},
      {{"--export-table", "out.txt"}, Mode::Invalid, "", ""},
      {{"--export-table"}, Mode::Invalid, "", ""},
      {{"--export-table", "o", "a", "b"}, Mode::Invalid, "", ""},
      {{"--size", "10x10", "--export-chart", "c.png", "d"}, Mode::Invalid, "", ""},
      {{"--export-chart", "c.png", "d", "--size", "800"}, Mode::Invalid, "", ""},
      {{"--export-table", "o", "d", "--size", "800x800"}, Mode::Invalid, "", ""},
      {{"--frobnicate"}, Mode::Invalid, "", ""},
      {{"--export-touchstone", "o.s1p", "d"}, Mode::ExportTouchstone, "o.s1p", "d"},
      {{"--export-touchstone", "o.S2P", "d"}, Mode::ExportTouchstone, "o.S2P", "d"},
      {{"--export-touchstone", "o.txt", "d"}, Mode::Invalid, "", ""},
      {{"--export-touchstone", "-", "d"}, Mode::Invalid, "", ""},
      {{"--export-touchstone", "o.s1p", "--export-table", "t", "d"}, Mode::Invalid, "", ""},
      {{"--load", "a.s1p", "--export-table", "o", "d"}, Mode::ExportTable, "o", "d"},
      {{"--export-touchstone", "o.s2p", "d", "--load", "a.ts"}, Mode::ExportTouchstone, "o.s2p", "d"},
      {{"--export-chart", "c.png", "--load", "a.s1p", "d"}, Mode::ExportChart, "c.png", "d"},
      {{"--load", "a.s1p", "d"}, Mode::Invalid, "", ""},
      {{"--export-table", "o", "d", "--load"}, Mode::Invalid, "", ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    // The arguments in one string, so that a failure shows which row it came from.
    std::string joined;
    for (const std::string& a : c.arguments) joined += a + " ";
    EXPECT_EQ(line.mode, c.mode) << joined;
    // A refused line must give a reason; its exact wording is left open here.
    if (c.mode == Mode::Invalid) {
      EXPECT_FALSE(line.error.empty()) << joined;
      continue;
    }
    EXPECT_EQ(line.outputPath, c.output) << joined;
    EXPECT_EQ(line.designPath, c.design) << joined;
  }
  // The load path and the picture size have no column in the table above and are checked one by
  // one.
  EXPECT_EQ(ParseCommandLine({"--export-table", "o", "d", "--load", "a.s1p"}).loadPath, "a.s1p");
  const CommandLine sized = ParseCommandLine({"--export-chart", "c.svg", "d", "--size", "640x480"});
  EXPECT_EQ(sized.width, 640);
  EXPECT_EQ(sized.height, 480);
  // A plot is wider than high unless told otherwise.
  const CommandLine plot = ParseCommandLine({"--export-plot", "p.png", "d"});
  EXPECT_EQ(plot.width, 800);
  EXPECT_EQ(plot.height, 500);
  // --size replaces both default sides, not just one.
  const CommandLine sizedPlot = ParseCommandLine({"--export-plot", "p.png", "d", "--size", "300x200"});
  EXPECT_EQ(sizedPlot.width, 300);
  EXPECT_EQ(sizedPlot.height, 200);
}

TEST(ParseCommandLine, NamesTheVersion) {
  // Compared in full, line end included, so a new version number has to be changed here too.
  EXPECT_EQ(VersionText(), "kestrand 2.0\n");
  EXPECT_NE(UsageText().find("kestrand --version"), std::string::npos);
}

// A picture is drawn in memory at four bytes a pixel: 16000 x 16000 would take a gigabyte.
TEST(ParseCommandLine, KeepsTheChartSizeWithinWhatFitsInMemory) {
  // The largest size allowed, 8192 x 8192 at four bytes a pixel, takes 256 MiB.
  const CommandLine largest = ParseCommandLine({"--export-chart", "c.png", "d", "--size", "8192x8192"});
  EXPECT_EQ(largest.mode, Mode::ExportChart);
  EXPECT_EQ(largest.width, 8192);
  // The sizes break the limits in turn: the width one too large, the height one too large, both
  // far too large, and the width one below the minimum of 16.
  for (const char* size : {"8193x100", "100x8193", "16000x16000", "15x100"}) {
    const CommandLine line = ParseCommandLine({"--export-chart", "c.png", "d", "--size", size});
    EXPECT_EQ(line.mode, Mode::Invalid) << size;
    // The whole message is compared, which shows that the size was the reason for the refusal. The
    // limits also appear in the usage text checked below, so a change to them touches both.
    EXPECT_EQ(line.error, "--size takes WIDTHxHEIGHT, each 16 to 8192 pixels") << size;
  }
  EXPECT_NE(UsageText().find("each side 16 to 8192 pixels"), std::string::npos);
}

}  // namespace
}  // namespace kestrand
