// tests/app/batch_export_test.cpp: the batch table export as a user runs it, through the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/monte_carlo.h"
#include "files/settings_file.h"
#include "files/table_export.h"
#include "files/touchstone_settings.h"
#include "files/touchstone_writer.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::BatchRun;
using testing::Quoted;
using testing::RunBatch;

TEST(BatchExport, WritesTheTableOfTheSampleDesignAsAnIndependentSimulationGives) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string output = directory + "/OUT.TXT";
  const BatchRun run = RunBatch("--export-table " + Quoted(output) + " " +
                             Quoted(std::string(KESTRAND_RESOURCES) + "/sample.KD$"));
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(testing::ReadFileBytes(output), testing::ReadFileBytes(testing::TestDataPath("sample_table.TXT")));
}

TEST(BatchExport, WritesToStandardOutputAndAppendsTheExtension) {
  const BatchRun run = RunBatch("--export-table - " + Quoted(std::string(KESTRAND_RESOURCES) + "/sample"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, testing::ReadFileBytes(testing::TestDataPath("sample_table.TXT")) + "--stderr--\n");
}

TEST(BatchExport, ReportsAnUnreadableDesignAndAWrongCommandLine) {
  const BatchRun missing = RunBatch("--export-table - /nonexistent/x");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.out.find("--stderr--\nError Reading /nonexistent/x.KD$."), std::string::npos) << missing.out;

  const BatchRun wrong = RunBatch("--export-table");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_NE(wrong.out.find("Usage:"), std::string::npos);

  const BatchRun help = RunBatch("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--export-table"), std::string::npos);
}

TEST(BatchExport, ReportsAnOutputThatCannotBeWritten) {
  const BatchRun run = RunBatch("--export-table /nonexistent/dir/OUT.TXT " +
                             Quoted(std::string(KESTRAND_RESOURCES) + "/sample.KD$"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("There was an error creating the file."), std::string::npos) << run.out;
}

// A series resistor of 15 ohm +-20 % on a 45 ohm load against VSWR 1.22: two thirds of the samples
// keep it. The program prints what the analysis in this process finds for the same design, the
// percentage on its last line.
TEST(BatchYield, PrintsTheYieldOnItsLastLine) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesResistor);
  design.components[0].resistance = 15;
  design.loadResistance = 45;
  design.pointCount = 1;
  design.vswrValue = 1.22;
  FamilyOf(design.parts, PartFamily::Resistor).tolerancePercent = 20;
  const std::string path = testing::MakeTempDirectory() + "/resistor.KD$";
  ASSERT_TRUE(WriteSettings(design, path, false).ok);
  Design read;
  ASSERT_TRUE(ReadSettings(read, path, false).ok);
  MonteCarloOptions options;
  options.samples = 4000;
  const MonteCarloResult result = RunMonteCarlo(read, DesignCriterion(read), options);

  const BatchRun run = RunBatch("--yield " + Quoted(path) + " --samples 4000");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  const std::string expected = CFormat("yield: %.1f%%\n--stderr--\n", 100.0 * result.Yield());
  EXPECT_TRUE(run.out.ends_with(expected)) << run.out;
  EXPECT_NEAR(result.Yield(), 2.0 / 3.0, 0.03);
  EXPECT_NE(run.out.find("samples: 4000"), std::string::npos) << run.out;

  // The design's own count when --samples is absent; nothing to judge without a usable limit.
  EXPECT_NE(RunBatch("--yield " + Quoted(path)).out.find("samples: 1000"), std::string::npos);
  design.vswrValue = 0.5;
  ASSERT_TRUE(WriteSettings(design, path, false).ok);
  const BatchRun refused = RunBatch("--yield " + Quoted(path));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.out.find("below 1"), std::string::npos) << refused.out;
}

// The text without its "! Written" line, which holds the time of the run.
std::string WithoutDate(const std::string& text) {
  const std::size_t at = text.find("! Written ");
  if (at == std::string::npos) return text;
  return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

TEST(BatchExport, WritesTheTouchstoneFilesOfTheSampleDesign) {
  const std::string design = std::string(KESTRAND_RESOURCES) + "/sample.KD$";
  Design d;
  ASSERT_TRUE(ReadSettings(d, design, false).ok);
  SweepResult sweep;
  RunSweep(d, sweep);
  const std::string directory = testing::MakeTempDirectory();
  for (const char* name : {"OUT.s1p", "OUT.S2P"}) {
    const std::string output = directory + "/" + name;
    const BatchRun run = RunBatch("--export-touchstone " + Quoted(output) + " " + Quoted(design));
    EXPECT_EQ(run.exitCode, 0) << run.out;
    const std::string written = testing::ReadFileBytes(output);
    EXPECT_EQ(WithoutDate(written),
              WithoutDate(TouchstoneExportText(d, sweep, {"sample.KD$", ""}, IsTwoPortName(name))))
        << name;
    EXPECT_NE(written.find("\n! Written 20"), std::string::npos) << written;
  }
  const BatchRun wrongName = RunBatch("--export-touchstone OUT.txt " + Quoted(design));
  EXPECT_EQ(wrongName.exitCode, 2);
  const BatchRun cannot = RunBatch("--export-touchstone /nonexistent/OUT.s1p " + Quoted(design));
  EXPECT_EQ(cannot.exitCode, 1);
  EXPECT_NE(cannot.out.find("There was an error creating the file."), std::string::npos) << cannot.out;
}

// --load puts a Touchstone file in force for one export: the table, the reflection and, for the
// same frequencies, the network (which the load does not enter) are those of the design with it.
TEST(BatchExport, TakesTheLoadOfATouchstoneFile) {
  const std::string design = std::string(KESTRAND_RESOURCES) + "/sample.KD$";
  const std::string antenna = testing::TestDataPath("touchstone/antenna_100_200MHz.s1p");
  Design d;
  ASSERT_TRUE(ReadSettings(d, design, false).ok);
  std::shared_ptr<const TouchstoneLoad> load;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ImportTouchstoneLoad(antenna, load, warnings).ok);
  UseTouchstoneLoad(d, load);
  SweepResult sweep;
  RunSweep(d, sweep);
  const BatchRun table = RunBatch("--export-table - " + Quoted(design) + " --load " + Quoted(antenna));
  EXPECT_EQ(table.exitCode, 0) << table.out;
  EXPECT_EQ(table.out, TableExportText(d, sweep) + "--stderr--\n");
  const std::string directory = testing::MakeTempDirectory();
  const std::string output = directory + "/OUT.s1p";
  const BatchRun touchstone =
      RunBatch("--export-touchstone " + Quoted(output) + " --load " + Quoted(antenna) + " " + Quoted(design));
  EXPECT_EQ(touchstone.exitCode, 0) << touchstone.out;
  EXPECT_EQ(WithoutDate(testing::ReadFileBytes(output)),
            WithoutDate(TouchstoneExportText(d, sweep, {"sample.KD$", ""}, false)));

  // A file the reader rejects stops the export with the reader's message, line and all.
  const std::string bad = directory + "/bad.s1p";
  std::ofstream(bad, std::ios::binary) << "# MHz S RI\n100 0.1 0.2\n90 0.1 0.2\n";
  const BatchRun refused = RunBatch("--export-table - " + Quoted(design) + " --load " + Quoted(bad));
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "--stderr--\nbad.s1p, line 3: the frequency \"90\" does not rise above \"100\" on line 2.\n");
}

// The desktop may end the program with a signal instead of closing its window; the design in force
// is written all the same.
TEST(Windows, WriteTheDefaultSettingsWhenTerminated) {
  if (!KESTRAND_BINARY_HAS_WINDOWS) GTEST_SKIP() << "this build has no windows";
  const std::string home = testing::MakeTempDirectory();
  const std::string design = std::string(KESTRAND_RESOURCES) + "/sample.KD$";
  const std::string script =
      "export KESTRAND_HOME=" + Quoted(home) + " QT_QPA_PLATFORM=offscreen; " + Quoted(KESTRAND_BINARY) +
      " " + Quoted(design) + " >/dev/null 2>&1 & pid=$!; "
      "for i in $(seq 100); do [ -e " + Quoted(home + "/kestrand.lock") + " ] && break; sleep 0.1; done; "
      "sleep 1; kill -TERM $pid; wait $pid";
  const std::string scriptPath = home + "/terminate.sh";
  std::FILE* file = std::fopen(scriptPath.c_str(), "w");
  ASSERT_NE(file, nullptr);
  std::fputs(script.c_str(), file);
  std::fclose(file);
  EXPECT_EQ(std::system(("bash " + Quoted(scriptPath)).c_str()), 0);
  // The sample's own bytes: the design read at start-up, written back unchanged.
  EXPECT_EQ(testing::ReadFileBytes(home + "/DEFAULT.KD$"), testing::ReadFileBytes(design));
}

}  // namespace
}  // namespace kestrand
