// tests/files/band_settings_test.cpp: the target band and the limit in the settings file's
// extension section, byte for byte, and what the reader does with entries it cannot use.
#include "files/band_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

Design ReadKnown(const std::string& name) {
  Design design;
  EXPECT_TRUE(ReadSettings(design, TestDataPath(name), false).ok) << name;
  return design;
}

TEST(BandSettings, TheBandAndTheLimitFollowTheLayout) {
  Design design = ReadKnown("known_design.KD$");
  design.targetBand = TargetBand{140e6, 152e6};
  design.matchLimit = MatchLimit{LimitKind::ReturnLoss, 15.5};
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design_band.KD$")));

  const Design back = ReadKnown("known_design_band.KD$");
  EXPECT_EQ(back.targetBand, (TargetBand{140e6, 152e6}));
  EXPECT_EQ(back.matchLimit, (MatchLimit{LimitKind::ReturnLoss, 15.5}));
  EXPECT_TRUE(back.unknownExtensionLines.empty());
  EXPECT_EQ(SettingsText(back), ReadFileBytes(TestDataPath("known_design_band.KD$")));
}

TEST(BandSettings, ADesignWithoutThemIsSavedAsBefore) {
  Design design = ReadKnown("known_design_band.KD$");
  design.targetBand.reset();
  design.matchLimit.reset();
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));

  // Reading a plain file forgets the band of the design read before.
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design_band.KD$"), false).ok);
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_FALSE(design.targetBand.has_value());
  EXPECT_FALSE(design.matchLimit.has_value());
}

// Each section is read into a design and written back; what the program cannot use is dropped.
TEST(BandSettings, EntriesThatCannotBeUsedAreNeitherUsedNorWrittenBack) {
  struct Case {
    const char* section;
    std::optional<TargetBand> band;
    std::optional<MatchLimit> limit;
    const char* written;  // the section as written back
  };
  const Case cases[] = {
      {"band.high=2e6\nband.low=1e6\n", TargetBand{1e6, 2e6}, std::nullopt,
       "band.low=1e+06\nband.high=2e+06\n"},
      {"band.low=2e6\nband.high=1e6\nlimit.kind=vswr\nlimit.value=1.5\n", std::nullopt,
       MatchLimit{LimitKind::Vswr, 1.5}, "limit.kind=vswr\nlimit.value=1.5\n"},
      {"band.low=x\nband.high=1e6\nlimit.kind=ohms\nlimit.value=2\n", std::nullopt, std::nullopt, ""},
      {"limit.value=2\nlimit.kind=vswr\n", std::nullopt, std::nullopt, ""},
      {"limit.kind=vswr\nlimit.value=0.5\nfuture=1\n", std::nullopt, std::nullopt, "future=1\n"},
  };
  const std::string plain = ReadFileBytes(TestDataPath("known_design.KD$"));
  const std::string directory = testing::MakeTempDirectory();
  for (const Case& c : cases) {
    const std::string path = directory + "/case.KD$";
    std::ofstream(path, std::ios::binary) << plain << "\n[Kestrand extensions]\n" << c.section;
    Design design;
    ASSERT_TRUE(ReadSettings(design, path, false).ok);
    const bool bandUsable = design.targetBand && IsUsableBand(*design.targetBand);
    EXPECT_EQ(bandUsable ? design.targetBand : std::nullopt, c.band) << c.section;
    const bool limitUsable = design.matchLimit && IsUsableLimit(*design.matchLimit);
    EXPECT_EQ(limitUsable ? design.matchLimit : std::nullopt, c.limit) << c.section;
    const std::string written = *c.written ? plain + "\n[Kestrand extensions]\n" + c.written : plain;
    EXPECT_EQ(SettingsText(design), written) << c.section;
  }
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
