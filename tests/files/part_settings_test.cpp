// tests/files/part_settings_test.cpp: the part options in the settings file's extension section,
// against a hand-written golden file; defaults write nothing; values that cannot be used.
#include "files/part_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::ReadFileBytes;
using testing::TestDataPath;

// known_design.KD$ with the options of known_design_parts.KD$.
Design WithParts() {
  Design design;
  EXPECT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  PartOptions& parts = design.parts;
  parts.realParts = true;
  FamilyOf(parts, PartFamily::Inductor).series = StandardSeries::E24;
  FamilyOf(parts, PartFamily::Inductor).model.q = 35;
  FamilyOf(parts, PartFamily::Inductor).model.law = QLaw::Constant;
  FamilyOf(parts, PartFamily::Capacitor).series = StandardSeries::E12;
  FamilyOf(parts, PartFamily::Capacitor).model.selfResonanceHz = 1.5e9;
  FamilyOf(parts, PartFamily::Capacitor).voltageRating = 50;
  FamilyOf(parts, PartFamily::Resistor).tolerancePercent = 2;
  parts.drivePower = 0.5;
  parts.sampleCount = 2000;
  design.components[0].parts[1].model = PartModel{800, 5e8, QLaw::SquareRoot, 3e9};
  design.components[1].parts[0].tolerancePercent = 2;
  design.components[3].parts[2].currentRating = 0.1;
  return design;
}

TEST(PartSettings, WritesOnlyWhatDiffersFromTheDefaultsAsTheGoldenFileHasIt) {
  const Design design = WithParts();
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design_parts.KD$")));

  Design read;
  ASSERT_TRUE(ReadSettings(read, TestDataPath("known_design_parts.KD$"), false).ok);
  EXPECT_EQ(read.parts, design.parts);
  for (std::size_t slot = 0; slot < design.components.size(); ++slot)
    EXPECT_EQ(read.components[slot].parts, design.components[slot].parts) << slot;
  EXPECT_TRUE(read.unknownExtensionLines.empty());

  // A file without the entries puts every option back to its default.
  ASSERT_TRUE(ReadSettings(read, TestDataPath("known_design.KD$"), false).ok);
  EXPECT_EQ(read.parts, PartOptions{});
  EXPECT_EQ(read.components[0].parts, ComponentParts{});
}

TEST(PartSettings, ADesignAtTheDefaultsWritesNoSection) {
  Design design;
  ASSERT_TRUE(ReadSettings(design, TestDataPath("known_design.KD$"), false).ok);
  // Options set back to their defaults by hand count as unused too.
  FamilyOf(design.parts, PartFamily::Capacitor).tolerancePercent = 5.0;
  design.parts.drivePower = 1.0;
  EXPECT_EQ(SettingsText(design), ReadFileBytes(TestDataPath("known_design.KD$")));
}

TEST(PartSettings, KeepsFieldsWhoseValuesCannotBeUsedAndLinesOfOtherKeys) {
  const std::string directory = testing::MakeTempDirectory();
  const std::string path = directory + "/odd.KD$";
  std::ofstream(path, std::ios::binary)
      << ReadFileBytes(TestDataPath("known_design.KD$"))
      << "\n[Kestrand extensions]\nparts.real=yes\nparts.inductor.series=E25\nparts.inductor.q=abc\n"
         "parts.capacitor.q-law=cubic\nparts.samples=2.5\nparts.slot3.inductor.q=80\n"
         "parts.future=1\nparts.slotX.inductor.q=1\n";
  Design design;
  ASSERT_TRUE(ReadSettings(design, path, false).ok);
  const PartOptions defaults;
  EXPECT_FALSE(design.parts.realParts);
  EXPECT_EQ(design.parts.families, defaults.families);
  EXPECT_EQ(design.parts.sampleCount, kDefaultSampleCount);
  // A slot's model read in part takes the rest from its family.
  PartModel expected = FamilyOf(defaults, PartFamily::Inductor).model;
  expected.q = 80;
  EXPECT_EQ(design.components[3].parts[0].model, expected);
  const std::vector<std::string> kept = {"parts.future=1", "parts.slotX.inductor.q=1"};
  EXPECT_EQ(design.unknownExtensionLines, kept);
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace kestrand
