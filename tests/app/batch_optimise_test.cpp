// tests/app/batch_optimise_test.cpp: the band optimiser in batch mode as a user runs it, through
// the program.
#include <gtest/gtest.h>

#include <string>

#include "design/measured_load.h"
#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::BatchRun;
using testing::Quoted;
using testing::RunBatch;

// 90 to 110 MHz in 21 points; 200 - j100 ohm behind a series L and a shunt C that are twice what
// would match it at 100 MHz (38.98 nH and 0.9228 pF on 100 ohm).
std::string WriteDetunedDesign(const std::string& directory) {
  // Slot 0 holds the inductor and slot 1 the capacitor; the tests below index the components by
  // that order.
  Design design = testing::NewTestDesign();
  design.sourceImpedance = 100;
  design.loadResistance = 200;
  design.loadReactance = -100;
  design.lowFrequency = 90;
  design.highFrequency = 110;
  // 21 points over 20 MHz lie 1 MHz apart. The point counts expected in the tests below follow
  // from this spacing.
  design.pointCount = 21;
  testing::AppendForTest(design, ComponentKind::SeriesInductor);
  testing::AppendForTest(design, ComponentKind::ShuntCapacitor);
  design.components[0].inductance = 2 * 38.98 * 5;  // the match scales as 1/f from 500 MHz
  // 0.9228 * 5 = 4.614 pF is the match at 100 MHz, and the design starts from 9.228 pF; likewise
  // 194.9 nH and 389.8 nH for the inductor.
  design.components[1].capacitance = 2 * 0.9228 * 5;
  const std::string path = directory + "/detuned.KD$";
  // EXPECT and not ASSERT, because the fatal form needs a function that returns void.
  EXPECT_TRUE(WriteSettings(design, path, false).ok);
  return path;
}

TEST(BatchOptimise, PrintsTheWorstReturnLossBeforeAndAfterAndWritesTheResult) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string input = WriteDetunedDesign(directory);
  // Kept to show further down that the optimiser leaves its input file as it was.
  const std::string before = testing::ReadFileBytes(input);
  const std::string output = directory + "/OUT.KD$";
  // With points 1 MHz apart, only the one at 100 MHz falls between 99.5 and 100.5.
  const BatchRun run = RunBatch("--optimise " + Quoted(input) + " " + Quoted(output) + " --band 99.5:100.5");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Band 99.5 to 100.5 MHz: 1 points, 2 values varied, "), std::string::npos) << run.out;
  // Zin = 52.08 + j143.4 ohm at 100 MHz: |gamma| = 0.7234.
  EXPECT_NE(run.out.find("Worst return loss before: 2.81 dB\n"), std::string::npos) << run.out;
  // One point and an L section: a match to the digits the file keeps.
  const std::size_t after = run.out.find("Worst return loss after:  ");
  // Must stop the test when the text is absent, since the next line computes a position from it.
  ASSERT_NE(after, std::string::npos);
  // 26 is the length of the text searched for, its two trailing blanks included; stod reads the
  // number there and ignores what follows. 80 dB means a reflection of at most 0.0001.
  EXPECT_GT(std::stod(run.out.substr(after + 26)), 80.0) << run.out;
  EXPECT_EQ(testing::ReadFileBytes(input), before);
  Design optimised;
  ASSERT_TRUE(ReadSettings(optimised, output, false).ok);
  // The values return to half of where they started: 194.9 and 4.614.
  EXPECT_NEAR(optimised.components[0].inductance, 38.98 * 5, 0.05);
  EXPECT_NEAR(optimised.components[1].capacitance, 0.9228 * 5, 0.0005);
  EXPECT_EQ(optimised.loadResistance, 200);

  // Without --band the design's own band counts.
  Design banded;
  ASSERT_TRUE(ReadSettings(banded, input, false).ok);
  // The target band is given in Hz, while the sweep limits of the design are in MHz. Both ends
  // count, so 95 to 105 MHz holds 11 points.
  banded.targetBand = TargetBand{95e6, 105e6};
  const std::string bandedInput = directory + "/banded.KD$";
  ASSERT_TRUE(WriteSettings(banded, bandedInput, false).ok);
  const BatchRun own = RunBatch("--optimise " + Quoted(bandedInput) + " " + Quoted(output));
  ASSERT_EQ(own.exitCode, 0) << own.out;
  EXPECT_NE(own.out.find("Band 95 to 105 MHz: 11 points, 2 values varied, "), std::string::npos) << own.out;

  // Without a band at all the whole sweep counts, and the same run gives the same file.
  const BatchRun whole = RunBatch("--optimise " + Quoted(input) + " " + Quoted(output));
  ASSERT_EQ(whole.exitCode, 0) << whole.out;
  EXPECT_NE(whole.out.find("The whole sweep: 21 points"), std::string::npos) << whole.out;
  // Read before the next run, which writes to the same path.
  const std::string first = testing::ReadFileBytes(output);
  ASSERT_EQ(RunBatch("--optimise " + Quoted(input) + " " + Quoted(output)).exitCode, 0);
  EXPECT_EQ(testing::ReadFileBytes(output), first);
}

// The match of 38.98 * 5 nH and 0.9228 * 5 pF in E12: 180 nH and 4.7 pF or a neighbour, written so.
TEST(BatchOptimise, KeepsToStandardValuesWhenAsked) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string plain = WriteDetunedDesign(directory);
  const std::string input = directory + "/series.KD$";
  const std::string output = directory + "/OUT.KD$";
  // No family in this design has a series yet, so the request is refused. This run has to come
  // before the successful one, as the check for an empty output relies on nothing having been
  // written to the path.
  const BatchRun refused = RunBatch("--optimise " + Quoted(plain) + " " + Quoted(output) + " --standard-values");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.out.find("--stderr--\nNo family of parts keeps to a series of standard values."),
            std::string::npos) << refused.out;
  EXPECT_TRUE(testing::ReadFileBytes(output).empty());
  Design design;
  ASSERT_TRUE(ReadSettings(design, plain, false).ok);
  // The series is set on every family, which covers both the inductor and the capacitor.
  for (FamilyOptions& family : design.parts.families) family.series = StandardSeries::E12;
  ASSERT_TRUE(WriteSettings(design, input, false).ok);
  const BatchRun run = RunBatch("--optimise " + Quoted(input) + " " + Quoted(output) + " --band 99.5:100.5 --standard-values");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("On standard values; off them the best is "), std::string::npos) << run.out;
  Design optimised;
  ASSERT_TRUE(ReadSettings(optimised, output, false).ok);
  // Tested on the values read back from the file, so the digits written there must still be
  // standard ones.
  EXPECT_TRUE(IsStandardValue(optimised.components[0].inductance, StandardSeries::E12));
  EXPECT_TRUE(IsStandardValue(optimised.components[1].capacitance, StandardSeries::E12));
  // The tolerances leave room for one E12 value each: 169.9 to 219.9 holds 180, and 4.014 to 5.214
  // holds 4.7.
  EXPECT_NEAR(optimised.components[0].inductance, 38.98 * 5, 25);
  EXPECT_NEAR(optimised.components[1].capacitance, 0.9228 * 5, 0.6);
}

TEST(BatchOptimise, TakesTheTouchstoneLoadOfLoad) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string input = WriteDetunedDesign(directory);
  const std::string output = directory + "/OUT.KD$";
  const std::string antenna = testing::TestDataPath("touchstone/antenna_100_200MHz.s1p");
  // The design sweeps 90 to 110 MHz; the antenna is measured from 100 MHz.
  const BatchRun run = RunBatch("--optimise " + Quoted(input) + " " + Quoted(output) + " --band 100:110 --load " +
                                Quoted(antenna));
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("Band 100 to 110 MHz: 11 points, 2 values varied, "), std::string::npos) << run.out;
  Design optimised;
  ASSERT_TRUE(ReadSettings(optimised, output, false).ok);
  // Stops the test when no load is in force, because the next line dereferences the result.
  ASSERT_TRUE(TouchstoneLoadInForce(optimised));
  // The optimised design carries the whole measurement of 201 frequencies, not just the 11 points
  // of the band.
  EXPECT_EQ(TouchstoneLoadInForce(optimised)->load.frequencyHz.size(), 201u);
}

TEST(BatchOptimise, ABadRequestSaysWhyAndWritesNothing) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string input = WriteDetunedDesign(directory);
  const std::string output = directory + "/OUT.KD$";
  // Code 2 stands for a command line that is refused as such, code 1 for a well-formed request
  // that cannot be carried out.
  struct Case { std::string arguments, message; int code; };
  const Case cases[] = {
      {"--optimise " + Quoted(input) + " " + Quoted(output) + " --band 300:400",
       "The band 300 to 400 MHz holds no point of the sweep (90 to 110 MHz).", 1},
      {"--optimise " + Quoted(std::string(KESTRAND_RESOURCES) + "/NEW.KD$") + " " + Quoted(output),
       "No value is marked to vary.", 1},
      {"--optimise /nonexistent/x " + Quoted(output), "Error Reading /nonexistent/x.KD$.", 1},
      {"--optimise " + Quoted(input) + " " + Quoted(output) + " --band 400:300", "--band takes LOW:HIGH", 2},
      {"--optimise " + Quoted(input), "--optimise needs a design file and an output file", 2},
  };
  for (const Case& c : cases) {
    const BatchRun run = RunBatch(c.arguments);
    EXPECT_EQ(run.exitCode, c.code) << c.arguments;
    EXPECT_NE(run.out.find("--stderr--\n"), std::string::npos);
    // The search starts at the marker, so the message counts only if it went to standard error.
    EXPECT_NE(run.out.find(c.message, run.out.find("--stderr--")), std::string::npos) << run.out;
    // All cases share one output path, so a case that succeeds cannot be added to this list
    // without breaking the check for those after it.
    EXPECT_TRUE(testing::ReadFileBytes(output).empty()) << c.arguments;
  }
}

}  // namespace
}  // namespace kestrand
