// tests/app/batch_export_test.cpp: the batch table export as a user runs it, through the program.
#include <gtest/gtest.h>

#include <string>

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
