// tests/files/design_identity_test.cpp: the text two designs are compared by for the modified mark.
#include "files/design_identity.h"

#include <gtest/gtest.h>

#include "design/repairs.h"
#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

Design WithValuesBelowTheirFloors() {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesCapacitor);
  testing::AppendForTest(design, ComponentKind::SeriesLine);
  design.components[0].capacitance = 0;
  design.components[1].lineImpedance = -3;
  design.pointCount = 7.6;
  return design;
}

TEST(SettledSettingsText, TakesTheSweepsRepairForNoChange) {
  const Design read = WithValuesBelowTheirFloors();
  Design swept = read;
  RepairForSweep(swept);
  ASSERT_NE(SettingsText(swept), SettingsText(read));  // the repair shows in the file's text
  EXPECT_EQ(SettledSettingsText(swept), SettledSettingsText(read));
  Design changed = swept;
  changed.components[0].capacitance = 2e-20;
  EXPECT_NE(SettledSettingsText(changed), SettledSettingsText(read));
}

// A design that needs no repair is compared by exactly the text it is saved as.
TEST(SettledSettingsText, IsTheSavedTextOfADesignThatNeedsNoRepair) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::ShuntInductor);
  EXPECT_EQ(SettledSettingsText(design), SettingsText(design));
}

}  // namespace
}  // namespace kestrand
