// tests/app/command_line_test.cpp: what each command line asks for.
#include <gtest/gtest.h>

#include "app/batch/command_line.h"

namespace kestrand {
namespace {

using Mode = CommandLine::Mode;

TEST(ParseCommandLine, ReadsEveryFormAndRefusesTheWrongOnes) {
  struct Case { std::vector<std::string> arguments; Mode mode; std::string output, design; };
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
      {{"--optimise", "d.KD$", "o.KD$"}, Mode::Optimise, "o.KD$", "d.KD$"},
      {{"--optimise", "d", "o", "--band", "1.5:2e3"}, Mode::Optimise, "o", "d"},
      {{"--optimise", "d"}, Mode::Invalid, "", ""},
      {{"--optimise", "d", "o", "x"}, Mode::Invalid, "", ""},
      {{"--optimise", "d", "o", "--band", "2:1"}, Mode::Invalid, "", ""},
      {{"--optimise", "d", "o", "--band", "1:"}, Mode::Invalid, "", ""},
      {{"--optimise", "d", "o", "--band", "1,5:2"}, Mode::Invalid, "", ""},
      {{"--export-table", "o", "d", "--band", "1:2"}, Mode::Invalid, "", ""},
      {{"--export-table", "o", "--optimise", "d", "p"}, Mode::Invalid, "", ""},
      {{"--optimise", "d", "o", "--load", "a.s1p"}, Mode::Optimise, "o", "d"},
      {{"--standard-values", "--optimise", "d", "o"}, Mode::Optimise, "o", "d"},
      {{"--yield", "d", "--standard-values"}, Mode::Invalid, "", ""},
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
    std::string joined;
    for (const std::string& a : c.arguments) joined += a + " ";
    EXPECT_EQ(line.mode, c.mode) << joined;
    if (c.mode == Mode::Invalid) {
      EXPECT_FALSE(line.error.empty()) << joined;
      continue;
    }
    EXPECT_EQ(line.outputPath, c.output) << joined;
    EXPECT_EQ(line.designPath, c.design) << joined;
  }
  const CommandLine banded = ParseCommandLine({"--optimise", "d", "o", "--band", "1.5:2e3"});
  EXPECT_TRUE(banded.bandGiven);
  EXPECT_EQ(banded.bandLow, 1.5);
  EXPECT_EQ(banded.bandHigh, 2000.0);
  EXPECT_FALSE(ParseCommandLine({"--optimise", "d", "o"}).bandGiven);
  EXPECT_TRUE(ParseCommandLine({"--optimise", "d", "o", "--standard-values"}).standardValues);
  EXPECT_FALSE(ParseCommandLine({"--optimise", "d", "o"}).standardValues);
  EXPECT_EQ(ParseCommandLine({"--export-table", "o", "d", "--load", "a.s1p"}).loadPath, "a.s1p");
  const CommandLine sized = ParseCommandLine({"--export-chart", "c.svg", "d", "--size", "640x480"});
  EXPECT_EQ(sized.width, 640);
  EXPECT_EQ(sized.height, 480);
  // A plot is wider than high unless told otherwise.
  const CommandLine plot = ParseCommandLine({"--export-plot", "p.png", "d"});
  EXPECT_EQ(plot.width, 800);
  EXPECT_EQ(plot.height, 500);
  const CommandLine sizedPlot = ParseCommandLine({"--export-plot", "p.png", "d", "--size", "300x200"});
  EXPECT_EQ(sizedPlot.width, 300);
  EXPECT_EQ(sizedPlot.height, 200);
}

TEST(ParseCommandLine, ReadsTheYieldAndItsSampleCount) {
  const CommandLine plain = ParseCommandLine({"--yield", "d.KD$"});
  EXPECT_EQ(plain.mode, Mode::Yield);
  EXPECT_EQ(plain.designPath, "d.KD$");
  EXPECT_EQ(plain.samples, 0);
  const CommandLine counted = ParseCommandLine({"--samples", "250", "--yield", "d"});
  EXPECT_EQ(counted.mode, Mode::Yield);
  EXPECT_EQ(counted.samples, 250);
  const CommandLine measured = ParseCommandLine({"--yield", "d", "--load", "antenna.s1p"});
  EXPECT_EQ(measured.mode, Mode::Yield);
  EXPECT_EQ(measured.loadPath, "antenna.s1p");
  const std::vector<std::string> wrong[] = {
      {"--yield"}, {"--yield", "a", "b"}, {"--yield", "d", "--samples"}, {"--yield", "d", "--samples", "0"},
      {"--yield", "d", "--samples", "12x"}, {"--yield", "d", "--samples", "100001"},
      {"--export-table", "o", "d", "--samples", "5"}, {"--yield", "--export-table", "o", "d"}};
  for (const std::vector<std::string>& arguments : wrong) {
    const CommandLine line = ParseCommandLine(arguments);
    EXPECT_EQ(line.mode, Mode::Invalid) << arguments.size();
    EXPECT_FALSE(line.error.empty());
  }
  EXPECT_NE(UsageText().find("--yield DESIGN.KD$ [--samples N]"), std::string::npos);
}

TEST(ParseCommandLine, NamesTheVersion) {
  EXPECT_EQ(VersionText(), "kestrand 2.0\n");
  EXPECT_NE(UsageText().find("kestrand --version"), std::string::npos);
}

// A picture is drawn in memory at four bytes a pixel: 16000 x 16000 would take a gigabyte.
TEST(ParseCommandLine, KeepsTheChartSizeWithinWhatFitsInMemory) {
  const CommandLine largest = ParseCommandLine({"--export-chart", "c.png", "d", "--size", "8192x8192"});
  EXPECT_EQ(largest.mode, Mode::ExportChart);
  EXPECT_EQ(largest.width, 8192);
  for (const char* size : {"8193x100", "100x8193", "16000x16000", "15x100"}) {
    const CommandLine line = ParseCommandLine({"--export-chart", "c.png", "d", "--size", size});
    EXPECT_EQ(line.mode, Mode::Invalid) << size;
    EXPECT_EQ(line.error, "--size takes WIDTHxHEIGHT, each 16 to 8192 pixels") << size;
  }
  EXPECT_NE(UsageText().find("each side 16 to 8192 pixels"), std::string::npos);
}

}  // namespace
}  // namespace kestrand
