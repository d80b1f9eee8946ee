// tests/files/touchstone_writer_test.cpp: the Touchstone exports byte for byte against
// hand-written files, and a round trip of a real sweep through the writer and the reader.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <sstream>

#include "design/evaluation.h"
#include "files/touchstone_reader.h"
#include "files/touchstone_writer.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

const TouchstoneHeader kHeader{"match.KD$", "2024-01-02 03:04:05 UTC"};

std::string OnePortGolden() {
  return OnePortTouchstoneText(kHeader, 50, {1e8, 1.5e8, 123456789.25},
                               {{0.25, -0.5}, {0.1, 0}, {-1.0 / 3, 1e-20}});
}

std::string TwoPortGolden() {
  const ScatteringMatrix s{{0.1, -0.2}, {0.9, 0.05}, {0.9, 0.05}, {-0.3, 0.125}};
  const ScatteringMatrix through{{0, 0}, {1, 0}, {1, 0}, {0, 0}};
  return TwoPortTouchstoneText(kHeader, 75, {1e8, 2e9}, {s, through});
}

TEST(TouchstoneWriter, WritesTheHandWrittenFiles) {
  EXPECT_EQ(OnePortGolden(), ReadFileBytes(TestDataPath("touchstone/export_one_port.s1p")));
  EXPECT_EQ(TwoPortGolden(), ReadFileBytes(TestDataPath("touchstone/export_two_port.s2p")));
}

TEST(TouchstoneWriter, KeepsTheHeaderOnItsCommentLines) {
  const std::string text = OnePortTouchstoneText({"two\nlines\r.KD$", "now\n# MHz"}, 50, {}, {});
  EXPECT_EQ(text.substr(0, text.find("# Hz")),
            "! Kestrand 2.0: input reflection of the design two?lines?.KD$\n! Written now?# MHz\n"
            "! Port 1: the source end of the network, with its load\n");
  EXPECT_EQ(DesignNameForHeader("/home/me/antenna match.KD$"), "antenna match.KD$");
  EXPECT_EQ(DesignNameForHeader(""), "(unsaved)");
}

TEST(TouchstoneWriter, KnowsItsFileNamesInAnyCase) {
  EXPECT_TRUE(IsTwoPortName("a/b.S2P"));
  EXPECT_FALSE(IsTwoPortName("b.s1p"));
  EXPECT_TRUE(IsTouchstoneExportName("b.s1P"));
  EXPECT_TRUE(IsTouchstoneExportName("b.s2p"));
  EXPECT_FALSE(IsTouchstoneExportName("b.s3p"));
  EXPECT_FALSE(IsTouchstoneExportName("s1p"));
}

// A sweep of four components at 50 points over 100 to 200 MHz, on a 75 ohm source.
Design SweptDesign(SweepResult& sweep) {
  Design design = testing::NewTestDesign();
  design.sourceImpedance = 75;
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 50;
  design.loadResistance = 20;
  design.loadReactance = 35;
  for (const ComponentKind kind : {ComponentKind::SeriesCapacitor, ComponentKind::ShuntInductor,
                                   ComponentKind::SeriesLine, ComponentKind::ShuntCapacitor}) {
    testing::AppendForTest(design, kind);
  }
  design.components[2].attenuationFrequency = 150;
  RunSweep(design, sweep);
  return design;
}

TEST(TouchstoneWriter, RoundTripsTheSweepThroughTheReader) {
  SweepResult sweep;
  const Design design = SweptDesign(sweep);
  const std::string text = TouchstoneExportText(design, sweep, kHeader, false);
  TouchstoneContents read;
  ASSERT_TRUE(ParseTouchstone(text, "out.s1p", read).ok);
  EXPECT_TRUE(read.warnings.empty());
  ASSERT_EQ(read.load.frequencyHz.size(), 50u);
  for (std::size_t k = 0; k < 50; ++k) {
    EXPECT_EQ(read.load.frequencyHz[k], sweep.frequencyHz[k]) << k;  // every bit
    const Impedance z = 75.0 * (1.0 + sweep.gamma[k]) / (1.0 - sweep.gamma[k]);
    EXPECT_NEAR(std::abs(read.load.impedance[k] - z), 0.0, 1e-12 * std::abs(z)) << k;
  }
}

TEST(TouchstoneWriter, WritesEveryDigitOfTheNetwork) {
  SweepResult sweep;
  const Design design = SweptDesign(sweep);
  std::istringstream lines(TouchstoneExportText(design, sweep, kHeader, true));
  std::string line;
  int points = 0;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '!' || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<double> values;
    for (std::string field; fields >> field;) {
      double value = 0;
      std::from_chars(field.data(), field.data() + field.size(), value);
      values.push_back(value);
    }
    ASSERT_EQ(values.size(), 9u);
    const double frequencyHz = sweep.frequencyHz[static_cast<std::size_t>(points)];
    const ScatteringMatrix s = NetworkScattering(design, frequencyHz);
    EXPECT_EQ(values[0], frequencyHz);
    EXPECT_EQ(Impedance(values[1], values[2]), s.s11);
    EXPECT_EQ(Impedance(values[3], values[4]), s.s21);
    EXPECT_EQ(Impedance(values[5], values[6]), s.s12);
    EXPECT_EQ(Impedance(values[7], values[8]), s.s22);
    ++points;
  }
  EXPECT_EQ(points, 50);
}

TEST(TouchstoneWriter, WritesTheSameBytesInADecimalCommaLocale) {
  if (!testing::UseDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  const std::string one = OnePortGolden();
  const std::string two = TwoPortGolden();
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(one, ReadFileBytes(TestDataPath("touchstone/export_one_port.s1p")));
  EXPECT_EQ(two, ReadFileBytes(TestDataPath("touchstone/export_two_port.s2p")));
}

}  // namespace
}  // namespace kestrand
