// tests/design/part_elements_test.cpp: the parts of each kind, their names, and snapping a network
// to its families' standard values.
#include "design/part_elements.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

Design Ladder() {
  Design design = testing::NewTestDesign();
  for (const Kind kind : {Kind::SeriesInductor, Kind::ShuntCapacitor, Kind::SeriesLine,
                          Kind::ShuntSeriesLC, Kind::SeriesResistor, Kind::Transformer})
    testing::AppendForTest(design, kind);
  design.components[0].inductance = 79.577;
  design.components[1].capacitance = 31.83;
  design.components[3].inductance = 130;
  design.components[3].capacitance = 5.1;
  design.components[4].resistance = 12.7;
  design.components[7].inductance = 33.3;  // beyond the network: left alone
  return design;
}

TEST(PartElements, ListsEveryPartWithItsName) {
  const Design design = Ladder();
  const std::vector<PartRef> expected = {{0, PartFamily::Inductor}, {1, PartFamily::Capacitor},
                                         {3, PartFamily::Inductor}, {3, PartFamily::Capacitor},
                                         {4, PartFamily::Resistor}};
  EXPECT_EQ(NetworkParts(design), expected);
  std::vector<std::string> names;
  for (const PartRef& part : expected)
    names.push_back(PartName(design.components[static_cast<std::size_t>(part.slot)], part.family));
  EXPECT_EQ(names, (std::vector<std::string>{"L1", "C1", "L2", "C2", "R1"}));
  EXPECT_EQ(FamilyOfField(Kind::ShuntSeriesLC, 2), PartFamily::Capacitor);
  EXPECT_FALSE(FamilyOfField(Kind::SeriesLine, 1));
  EXPECT_FALSE(FamilyOfField(Kind::SeriesInductor, 2));
}

TEST(PartElements, SnapsEveryFamilyToItsOwnSeries) {
  Design design = Ladder();
  FamilyOf(design.parts, PartFamily::Inductor).series = StandardSeries::E24;
  FamilyOf(design.parts, PartFamily::Capacitor).series = StandardSeries::E6;
  EXPECT_EQ(SnapToStandardValues(design), 3);
  EXPECT_EQ(design.components[0].inductance, 82);
  EXPECT_EQ(design.components[1].capacitance, 33);
  EXPECT_EQ(design.components[3].inductance, 130);  // already E24
  EXPECT_EQ(design.components[3].capacitance, 4.7);
  EXPECT_EQ(design.components[4].resistance, 12.7);  // resistors keep no series here
  EXPECT_EQ(design.components[7].inductance, 33.3);
  EXPECT_EQ(SnapToStandardValues(design), 0);
}

}  // namespace
}  // namespace kestrand
