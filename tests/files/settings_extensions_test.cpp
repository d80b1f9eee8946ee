// tests/files/settings_extensions_test.cpp: the extension section after the settings layout: absent
// for plain designs, unknown lines kept through a save, and its value and number texts.
#include "files/settings_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

TEST(SettingsExtensions, APlainDesignWritesNoSection) {
  EXPECT_EQ(ExtensionText(Design{}), "");
  EXPECT_FALSE(SettingsText(Design{}).ends_with("\n"));
}

// known_design_extensions.KD$ is known_design.KD$ with a section of lines no feature of this
// program owns, one of them ending in CR LF.
TEST(SettingsExtensions, UnknownLinesSurviveReadAndSave) {
  Design plain;
  ASSERT_TRUE(ReadSettings(plain, TestDataPath("known_design.KD$"), false).ok);
  Design extended;
  ASSERT_TRUE(ReadSettings(extended, TestDataPath("known_design_extensions.KD$"), false).ok);

  EXPECT_EQ(SettingsText(extended).substr(0, SettingsText(plain).size()), SettingsText(plain));
  const std::vector<std::string> kept = {"future.path=C:\\\\loads\\nnew=1", "future.flag=on"};
  EXPECT_EQ(extended.unknownExtensionLines, kept);
  EXPECT_EQ(SettingsText(extended),
            ReadFileBytes(TestDataPath("known_design.KD$")) +
                "\n[Kestrand extensions]\nfuture.path=C:\\\\loads\\nnew=1\nfuture.flag=on\n");

  // Reading a file without a section forgets the lines of the design read before.
  ASSERT_TRUE(ReadSettings(extended, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_TRUE(extended.unknownExtensionLines.empty());
}

// The display options and the design point are written only while away from their defaults, and
// read back as written.
TEST(SettingsExtensions, ViewOptionsAndTheDesignPointReadAndSaveAsWritten) {
  const std::string golden = ReadFileBytes(TestDataPath("known_design_view_options.KD$"));
  Design design;
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design_view_options.KD$"), false).ok);
  EXPECT_FALSE(design.showStripValues);
  EXPECT_TRUE(design.smoothChart);
  EXPECT_EQ(design.designFrequencyHz, 146.25e6);
  EXPECT_TRUE(design.unknownExtensionLines.empty());
  EXPECT_EQ(SettingsText(design), golden);

  // A file without the entries brings every default back.
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_TRUE(design.showStripValues);
  EXPECT_FALSE(design.smoothChart);
  EXPECT_FALSE(design.designFrequencyHz);
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));
}

TEST(SettingsExtensions, ViewEntriesThatMakeNoSenseLeaveTheDefaults) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/odd.KD$";
  std::ofstream(path, std::ios::binary)
      << ReadFileBytes(TestDataPath("known_design.KD$"))
      << "\n[Kestrand extensions]\nstrip.values=off\nchart.smooth=2\ndesignPoint.frequencyHz=-5\n";
  Design design;
  ASSERT_TRUE(ReadSettings(design, path, false).ok);
  EXPECT_TRUE(design.showStripValues);
  EXPECT_FALSE(design.smoothChart);
  EXPECT_FALSE(design.designFrequencyHz);
  // Known keys, so not kept as unknown lines: a save writes the defaults, that is nothing.
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));
  std::filesystem::remove_all(directory);
}

TEST(SettingsExtensions, TextAfterTheLayoutThatIsNoSectionIsIgnored) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/trailing.KD$";
  std::ofstream(path, std::ios::binary) << ReadFileBytes(TestDataPath("known_design.KD$"))
                                        << "\nfuture.flag=on\n[Kestrand extensions]\nx=1\n";
  Design design;
  ASSERT_TRUE(ReadSettings(design, path, false).ok);
  EXPECT_TRUE(design.unknownExtensionLines.empty());
  std::filesystem::remove_all(directory);
}

TEST(SettingsExtensions, AnUnknownLineEndingInSeveralCarriageReturnsIsSavedTheSameEveryTime) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/returns.KD$";
  std::ofstream(path, std::ios::binary) << ReadFileBytes(TestDataPath("known_design.KD$"))
                                        << "\n[Kestrand extensions]\nfuture.flag=on\r\r\n";
  Design first;
  ASSERT_TRUE(ReadSettings(first, path, false).ok);
  EXPECT_EQ(first.unknownExtensionLines, std::vector<std::string>{"future.flag=on"});
  ASSERT_TRUE(WriteSettings(first, path, false).ok);
  Design second;
  ASSERT_TRUE(ReadSettings(second, path, false).ok);
  EXPECT_EQ(SettingsText(second), SettingsText(first));
  std::filesystem::remove_all(directory);
}

TEST(SettingsExtensions, ValuesKeepEveryByteOnOneLine) {
  for (const std::string value : {"", "plain", "a\\b", "two\nlines\r\n", "\\n", "trailing\\"}) {
    const std::string escaped = EscapeExtensionValue(value);
    EXPECT_EQ(escaped.find('\n'), std::string::npos) << value;
    EXPECT_EQ(UnescapeExtensionValue(escaped), value) << value;
  }
}

TEST(SettingsExtensions, NumbersReadBackExactly) {
  for (const double value : {0.0, -0.0, 1.0, 0.1, 146e6, 1e-20, 5e-324, 1.7976931348623157e308,
                             -2.5, 1.0 / 3.0}) {
    const std::optional<double> back = ReadExactNumber(ExactNumberText(value));
    ASSERT_TRUE(back.has_value()) << value;
    EXPECT_EQ(*back, value);
    EXPECT_EQ(std::signbit(*back), std::signbit(value));
  }
  EXPECT_EQ(ExactNumberText(146e6), "1.46e+08");
  for (const char* text : {"", "1x", " 1", "nan", "inf", "1e999", "0x10", "1,5"}) {
    EXPECT_FALSE(ReadExactNumber(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace kestrand
