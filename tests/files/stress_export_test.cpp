// tests/files/stress_export_test.cpp: the stress export of a matched L section against its golden
// text.
#include "files/stress_export.h"

#include <gtest/gtest.h>

#include "design/evaluation.h"
#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

TEST(StressExport, WritesTheLSectionAsTheGoldenTextHasIt) {
  Design design;
  ASSERT_TRUE(ReadSettings(design, TestDataPath("l_section.KD$"), false).ok);
  SweepResult sweep;
  RunSweep(design, sweep);
  EXPECT_EQ(StressExportText(design, ComputeStress(design, sweep)),
            ReadFileBytes(TestDataPath("l_section_stress.TXT")));
}

}  // namespace
}  // namespace kestrand
