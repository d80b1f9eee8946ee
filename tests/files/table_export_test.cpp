// tests/files/table_export_test.cpp: the text of the table export against a golden file, its
// point count and unit, and its file.
#include "files/table_export.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

// Two points on 50 ohm: 1 MHz matched, 2 MHz at Z = 100 + j50 (gamma 0.4 + j0.2).
void TwoPoints(Design& design, SweepResult& sweep) {
  design = testing::NewTestDesign();
  design.sourceImpedance = 50;
  design.pointCount = 2;
  sweep.frequencyHz = {1e6, 2e6};
  sweep.gamma = {{0.0, 0.0}, {0.4, 0.2}};
  sweep.pointCount = 2;
}

std::string Lines(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? '|' : c;
  return out;
}

TEST(TableExport, MatchesTheGoldenFile) {
  Design design;
  SweepResult sweep;
  TwoPoints(design, sweep);
  EXPECT_EQ(TableExportText(design, sweep), ReadFileBytes(TestDataPath("two_points.TXT")));
}

TEST(TableExport, PointLinesFollowPointCountWithinTheSweep) {
  Design design;
  SweepResult sweep;
  TwoPoints(design, sweep);
  const std::string header = TableExportText(design, SweepResult{});
  struct Case { double pointCount; int sweepPointCount; int lines; };
  const Case cases[] = {{2, 2, 2}, {1, 2, 1}, {2.5, 2, 2}, {3, 2, 2}, {0, 2, 0}, {-1, 2, 0}};
  for (const Case& c : cases) {
    design.pointCount = c.pointCount;
    sweep.pointCount = c.sweepPointCount;
    const std::string text = TableExportText(design, sweep);
    int lines = 0;
    for (std::size_t at = header.size(); at < text.size(); ++at) lines += text[at] == '\n';
    EXPECT_EQ(lines, c.lines) << c.pointCount;
    EXPECT_EQ(text.substr(0, header.size()), header);
  }
}

TEST(TableExport, KilohertzHeaderAndFrequencies) {
  Design design;
  SweepResult sweep;
  TwoPoints(design, sweep);
  design.frequencyUnit = 1;
  const std::string text = TableExportText(design, sweep);
  EXPECT_EQ(text.substr(0, 15), "  FREQ (kHz)  |");
  EXPECT_NE(Lines(text).find("||1000.00000\t(50.00000,0.00000)"), std::string::npos) << Lines(text);
  EXPECT_NE(Lines(text).find("|2000.00000\t(100.00000,50.00000)"), std::string::npos);
}

TEST(TableExport, DecimalCommaLocaleChangesNothing) {
  if (!testing::UseDecimalCommaLocale()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  Design design;
  SweepResult sweep;
  TwoPoints(design, sweep);
  const std::string text = TableExportText(design, sweep);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(text, ReadFileBytes(TestDataPath("two_points.TXT")));
}

TEST(TableExport, WritesTheFileOrReportsTheFailure) {
  const std::string directory = testing::MakeTempDirectory();
  ASSERT_FALSE(directory.empty());
  ASSERT_TRUE(WriteTableExport("text\n", directory + "/table.TXT").ok);
  EXPECT_EQ(ReadFileBytes(directory + "/table.TXT"), "text\n");
  for (const std::string& path : {directory + "/no/such/table.TXT", directory}) {
    const FileResult result = WriteTableExport("text\n", path);
    EXPECT_FALSE(result.ok) << path;
    EXPECT_EQ(result.message, "There was an error creating the file.");
    EXPECT_EQ(result.caption, "ERROR");
  }
  EXPECT_EQ(ReadFileBytes(directory + "/table.TXT"), "text\n");
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
