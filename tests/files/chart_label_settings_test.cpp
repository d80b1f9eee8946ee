// tests/files/chart_label_settings_test.cpp: the label options in the extension section: absent
// while off, one line each while on, read back, and any other value read as off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

// known_design_labels.KD$ is known_design.KD$ with both label options on.
TEST(ChartLabelSettings, SavedOnlyWhileOnAndReadBack) {
  Design design;
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_EQ(design.showGridLabels, 0);
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));

  design.showGridLabels = 1;
  design.showFrequencyLabels = 1;
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design_labels.KD$")));
  design.showFrequencyLabels = 0;
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")) +
                                      "\n[Kestrand extensions]\nchart.gridLabels=1\n");

  Design read;
  ASSERT_TRUE(ReadSettings(read, TestDataPath("known_design_labels.KD$"), false).ok);
  EXPECT_EQ(read.showGridLabels, 1);
  EXPECT_EQ(read.showFrequencyLabels, 1);
  EXPECT_TRUE(read.unknownExtensionLines.empty());
  // A file without the section turns them off again.
  ASSERT_TRUE(ReadSettings(read, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_EQ(read.showGridLabels, 0);
  EXPECT_EQ(read.showFrequencyLabels, 0);
}

TEST(ChartLabelSettings, AnyOtherValueIsOff) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/labels.KD$";
  std::ofstream(path, std::ios::binary) << ReadFileBytes(TestDataPath("known_design.KD$"))
                                        << "\n[Kestrand extensions]\nchart.gridLabels=yes\n"
                                           "chart.frequencyLabels=0\n";
  Design design;
  design.showGridLabels = 1;
  ASSERT_TRUE(ReadSettings(design, path, false).ok);
  EXPECT_EQ(design.showGridLabels, 0);
  EXPECT_EQ(design.showFrequencyLabels, 0);
  EXPECT_TRUE(design.unknownExtensionLines.empty());  // the keys are known, their values unusable
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
