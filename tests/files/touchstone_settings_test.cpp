// tests/files/touchstone_settings_test.cpp: a design's Touchstone load through its settings file:
// the entries byte for byte, the import, and reopening the design with its file in place, gone
// and changed.
#include "files/touchstone_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "design/c_format.h"
#include "design/evaluation.h"
#include "files/settings_extensions.h"
#include "files/settings_file.h"
#include "files/touchstone_reader.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

const char* const kAntenna = "touchstone/antenna_100_200MHz.s1p";
const char* const kStandIn = "The complex-load table's 15 rows, saved with the design, stand in for it.";

Design KnownDesign() {
  Design design;
  EXPECT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  return design;
}

// The table as a settings file keeps it: every value to the six digits of "%lg".
ComplexLoadTable AsSaved(ComplexLoadTable table) {
  for (ComplexLoadRow& row : table) {
    for (double* value : {&row.frequencyMHz, &row.resistance, &row.reactance}) {
      *value = std::stod(CFormat("%lg", *value));
    }
  }
  return table;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// known_design_touchstone.KD$ is known_design.KD$ with the entries of the antenna, as if imported
// from /data, and the locus shown.
TEST(TouchstoneSettings, WritesItsEntriesAfterTheLayout) {
  Design design = KnownDesign();
  const std::string bytes = ReadFileBytes(TestDataPath(kAntenna));
  design.touchstoneLoad = std::make_shared<const TouchstoneLoad>(
      TouchstoneLoad{{}, "/data/antenna_100_200MHz.s1p", IdentityOf(bytes)});
  design.showLoadLocus = 1;
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design_touchstone.KD$")));

  // Without the load and the locus, not a byte of the section.
  design.touchstoneLoad.reset();
  design.showLoadLocus = 0;
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));
}

TEST(TouchstoneSettings, AFileThatIsNotThereLeavesTheTableWithAMessage) {
  Design design;
  const FileResult read = ReadSettings(design, TestDataPath("known_design_touchstone.KD$"), false);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.message, std::string("The Touchstone file\n/data/antenna_100_200MHz.s1p\nis missing or cannot be read. ") + kStandIn);
  EXPECT_EQ(read.caption, "WARNING");
  EXPECT_EQ(design.touchstoneLoad, nullptr);
  EXPECT_EQ(design.showLoadLocus, 1);
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")) +
                                      "\n[Kestrand extensions]\ntouchstone.locus=1\n");
}

class TouchstoneReopening : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = testing::MakeTempDirectory();
    antenna_ = directory_ + "/antenna.s1p";
    WriteBytes(antenna_, ReadFileBytes(TestDataPath(kAntenna)));
    std::vector<std::string> warnings;
    ASSERT_TRUE(ImportTouchstoneLoad(antenna_, imported_, warnings).ok);
    EXPECT_TRUE(warnings.empty());
    design_ = KnownDesign();
    UseTouchstoneLoad(design_, imported_);
    design_.useComplexLoad = 1;
    settings_ = directory_ + "/match.KD$";
    ASSERT_TRUE(WriteSettings(design_, settings_, false).ok);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string directory_, antenna_, settings_;
  std::shared_ptr<const TouchstoneLoad> imported_;
  Design design_;
};

TEST_F(TouchstoneReopening, TheSameBytesGiveTheSameLoad) {
  EXPECT_EQ(imported_->path, antenna_);
  EXPECT_EQ(imported_->load.frequencyHz.size(), 201u);
  Design reopened;
  const FileResult read = ReadSettings(reopened, settings_, false);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.message, "");
  ASSERT_NE(reopened.touchstoneLoad, nullptr);
  EXPECT_EQ(reopened.touchstoneLoad->load, imported_->load);
  EXPECT_EQ(reopened.touchstoneLoad->path, antenna_);
  EXPECT_EQ(reopened.touchstoneLoad->identity, imported_->identity);
  EXPECT_EQ(reopened.complexLoad, AsSaved(ResampledLoadTable(imported_->load)));
  EXPECT_EQ(SettingsText(reopened), ReadFileBytes(settings_));
}

TEST_F(TouchstoneReopening, AFileMovedAwayOrChangedGivesTheTableAndSaysSo) {
  const std::string named = "The Touchstone file\n" + antenna_ + "\n";
  std::filesystem::rename(antenna_, directory_ + "/elsewhere.s1p");
  Design moved;
  FileResult read = ReadSettings(moved, settings_, false);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.message, named + "is missing or cannot be read. " + kStandIn);
  EXPECT_EQ(moved.touchstoneLoad, nullptr);
  EXPECT_EQ(moved.useComplexLoad, 1);
  EXPECT_EQ(moved.complexLoad, AsSaved(ResampledLoadTable(imported_->load)));
  // The sweep takes the table now.
  const SweepResult sweep = EvaluateSweep(moved);
  std::vector<Impedance> table(static_cast<std::size_t>(sweep.pointCount));
  InterpolateComplexLoad(moved, moved.lowFrequency, moved.highFrequency, std::span<Impedance>(table));
  for (std::size_t k = 0; k < table.size(); ++k) EXPECT_EQ(sweep.load[k], table[k]) << k;

  // One byte of a comment changed is a changed file, even though its numbers are the same.
  std::string bytes = ReadFileBytes(TestDataPath(kAntenna));
  bytes[2] = 'n';
  WriteBytes(antenna_, bytes);
  Design changed;
  read = ReadSettings(changed, settings_, false);
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.message, named + "has changed since it was imported. " + kStandIn +
                              " Import the file again to use it as it is now.");
  EXPECT_EQ(read.caption, "WARNING");
  EXPECT_EQ(changed.touchstoneLoad, nullptr);
}

TEST(TouchstoneSettings, EntriesThatCannotBeUsedAreDropped) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string known = ReadFileBytes(TestDataPath("known_design.KD$"));
  struct Case {
    std::string entries;
    bool message;  // else dropped without a word
  };
  for (const Case& c : {Case{"touchstone.size=5\ntouchstone.hash=ab\n", false},
                        Case{"touchstone.path=/nonexistent/x.s1p\n", true},
                        Case{"touchstone.path=" + std::string(KESTRAND_TEST_DATA) + "/" + kAntenna +
                                 "\ntouchstone.size=5648\ntouchstone.hash=not hex\n",
                             true}}) {
    const std::string path = directory + "/entries.KD$";
    WriteBytes(path, known + "\n[Kestrand extensions]\n" + c.entries);
    Design design;
    const FileResult read = ReadSettings(design, path, false);
    ASSERT_TRUE(read.ok) << c.entries;
    EXPECT_EQ(!read.message.empty(), c.message) << c.entries << read.message;
    EXPECT_EQ(design.touchstoneLoad, nullptr) << c.entries;
    EXPECT_EQ(SettingsText(design), known) << c.entries;
  }
  std::filesystem::remove_all(directory);
}

TEST(ImportTouchstoneLoad, ARejectedFileChangesNothingAndNamesItsLine) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/bad.s1p";
  WriteBytes(path, "# MHz S RI R 50\n100 0.1 0.2\n150 0.1\n");
  std::shared_ptr<const TouchstoneLoad> load;
  std::vector<std::string> warnings{"kept"};
  const FileResult result = ImportTouchstoneLoad(path, load, warnings);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "bad.s1p, line 3: a one-port data line holds 3 numbers (the frequency and two values), this one 2.");
  EXPECT_EQ(result.caption, "ERROR");
  EXPECT_EQ(load, nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{"kept"});

  // A relative name is kept as the absolute path of the file.
  WriteBytes(path, "# MHz S RI R 50\n100 0.1 0.2\n# GHz\n150 0.1 0\n");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  ASSERT_TRUE(ImportTouchstoneLoad("./bad.s1p", load, warnings).ok);
  std::filesystem::current_path(before);
  EXPECT_EQ(load->path, path);
  EXPECT_EQ(warnings, std::vector<std::string>{"bad.s1p, line 3: a second option line is ignored."});
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
