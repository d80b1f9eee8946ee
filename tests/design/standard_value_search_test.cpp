// tests/design/standard_value_search_test.cpp: the search over neighbouring standard values: the
// best combination of them, which independent rounding can miss, and the part-by-part search of
// a larger network.
#include "design/standard_value_search.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/constants.h"
#include "design/evaluation.h"
#include "test_support.h"

namespace kestrand {
namespace {

// The worst |gamma| over the sweep.
double WorstReflection(const Design& design) {
  const SweepResult sweep = EvaluateSweep(design);
  double worst = 0;
  for (int k = 0; k < sweep.pointCount; ++k) worst = std::max(worst, std::abs(sweep.gamma[static_cast<std::size_t>(k)]));
  return worst;
}

// A load r + jx (r below 50 ohm) matched exactly at 146 MHz by a shunt capacitor and a series
// inductor: X_L = sqrt(50 r - r^2) - x, B_C = sqrt(50 r - r^2) / (50 r).
Design LSection(double r = 20, double x = -30) {
  Design d = testing::NewTestDesign();
  testing::AppendForTest(d, ComponentKind::ShuntCapacitor);
  testing::AppendForTest(d, ComponentKind::SeriesInductor);
  const double omega = 2 * kPi * 146e6;
  const double q = std::sqrt(50 * r - r * r);
  d.components[0].capacitance = q / (50 * r) / omega * 1e12;
  d.components[1].inductance = (q - x) / omega * 1e9;
  d.loadResistance = r;
  d.loadReactance = x;
  d.lowFrequency = d.highFrequency = 146;
  d.pointCount = 1;
  return d;
}

TEST(SearchStandardValues, FindsTheBestOfTheNeighbouringCombinations) {
  for (const StandardSeries series : {StandardSeries::E6, StandardSeries::E12, StandardSeries::E24}) {
    Design design = LSection();
    for (FamilyOptions& family : design.parts.families) family.series = series;
    const Design start = design;
    const StandardSearchResult result = SearchStandardValues(design, NetworkParts(design), WorstReflection);
    EXPECT_EQ(result.evaluations, 4);
    EXPECT_EQ(result.objective, WorstReflection(design));
    // No pair of the neighbours does better; every value is standard.
    for (const bool upC : {false, true}) {
      for (const bool upL : {false, true}) {
        Design other = start;
        other.components[0].capacitance = StepStandardValue(start.components[0].capacitance, series, upC);
        other.components[1].inductance = StepStandardValue(start.components[1].inductance, series, upL);
        EXPECT_LE(result.objective, WorstReflection(other)) << StandardSeriesName(series);
      }
    }
    EXPECT_TRUE(IsStandardValue(design.components[0].capacitance, series));
    EXPECT_TRUE(IsStandardValue(design.components[1].inductance, series));
    // Never worse than rounding each part to its nearest standard value.
    Design rounded = start;
    SnapToStandardValues(rounded);
    EXPECT_LE(result.objective, WorstReflection(rounded)) << StandardSeriesName(series);
  }
}

// For 10 - j40 ohm the exact 43.6 pF and 65.4 nH round in E12 to 47 pF and 68 nH, |gamma| 0.18;
// the search takes 39 pF with 68 nH, |gamma| 0.10.
TEST(SearchStandardValues, BeatsRoundingEachPartAlone) {
  Design design = LSection(10, -40);
  for (FamilyOptions& family : design.parts.families) family.series = StandardSeries::E12;
  Design rounded = design;
  SnapToStandardValues(rounded);
  EXPECT_EQ(rounded.components[0].capacitance, 47);
  EXPECT_EQ(rounded.components[1].inductance, 68);
  SearchStandardValues(design, NetworkParts(design), WorstReflection);
  EXPECT_EQ(design.components[0].capacitance, 39);
  EXPECT_EQ(design.components[1].inductance, 68);
  EXPECT_NEAR(WorstReflection(rounded), 0.182, 0.001);
  EXPECT_NEAR(WorstReflection(design), 0.100, 0.001);
}

// Families without a series keep their values; a part not asked about keeps its own.
TEST(SearchStandardValues, LeavesWhatKeepsNoSeries) {
  Design design = LSection();
  FamilyOf(design.parts, PartFamily::Inductor).series = StandardSeries::E24;
  const double capacitance = design.components[0].capacitance;
  SearchStandardValues(design, NetworkParts(design), WorstReflection);
  EXPECT_EQ(design.components[0].capacitance, capacitance);
  EXPECT_TRUE(IsStandardValue(design.components[1].inductance, StandardSeries::E24));
}

// Twelve parts of three neighbours each are too many to try all: part by part, every value ends
// standard and the objective is no worse than the nearest values give.
TEST(SearchStandardValues, SearchesPartByPartWhenThereAreTooManyCombinations) {
  Design design = testing::NewTestDesign();
  for (int i = 0; i < 6; ++i) testing::AppendForTest(design, i % 2 ? ComponentKind::ShuntSeriesLC : ComponentKind::SeriesParallelLC);
  for (int slot = 0; slot < 6; ++slot) {
    design.components[static_cast<std::size_t>(slot)].inductance = 47 + 7.3 * slot;
    design.components[static_cast<std::size_t>(slot)].capacitance = 10 + 3.1 * slot;
  }
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 11;
  for (FamilyOptions& family : design.parts.families) family.series = StandardSeries::E12;
  Design rounded = design;
  SnapToStandardValues(rounded);
  const StandardSearchResult result = SearchStandardValues(design, NetworkParts(design), WorstReflection);
  EXPECT_GT(result.evaluations, 12);
  EXPECT_LE(result.objective, WorstReflection(rounded));
  for (const PartRef& part : NetworkParts(design))
    EXPECT_TRUE(IsStandardValue(PartValue(design.components[static_cast<std::size_t>(part.slot)], part.family),
                                StandardSeries::E12));
}

}  // namespace
}  // namespace kestrand
