// tests/matching/standard_value_optimum_test.cpp: the band optimiser kept to standard values: every
// part on its series, never worse than rounding the continuous optimum, the other values left at
// the optimum, and a standard start kept when nothing near the optimum beats it.
#include "matching/standard_value_optimum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bench/heaviest_design.h"
#include "bench/matching_designs.h"
#include "design/evaluation.h"
#include "design/part_elements.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// The network's worst |gamma| over its whole sweep with values put in.
double WorstWith(const Design& design, std::span<const VariableValue> variables, std::span<const double> values) {
  Design applied = design;
  ApplyVariableValues(applied, variables, values);
  return WorstMagnitude(EvaluateSweep(applied));
}

// The value of variable of design as a part's, or nothing for a line's or a transformer's.
std::optional<PartFamily> FamilyOfVariable(const Design& design, const VariableValue& variable) {
  return FamilyOfField(design.components[static_cast<std::size_t>(variable.slot)].kind, variable.field);
}

// The optimiser's result over the whole sweep from starts starts, as it is and kept to standard
// values.
struct BothResults {
  OptimiseResult continuous, standard;
};
BothResults OptimiseBoth(const Design& design, std::span<const VariableValue> variables, int starts) {
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  OptimiseOptions options;
  options.starts = starts;
  BothResults both{OptimiseBand(design, variables, points, options), {}};
  options.standardValuesOnly = true;
  both.standard = OptimiseBand(design, variables, points, options);
  return both;
}

// Four elements of a low-pass ladder in front of the load's own shunt capacitor, which stays.
TEST(StandardValuesOnly, EveryPartOnItsSeriesAndNoWorseThanRoundingTheOptimum) {
  for (const StandardSeries series : {StandardSeries::E6, StandardSeries::E12, StandardSeries::E24}) {
    Design design = bench::LowPassLadder(4);
    for (FamilyOptions& family : design.parts.families) family.series = series;
    std::vector<VariableValue> variables = DefaultVariables(design);
    variables.pop_back();
    const auto [continuous, standard] = OptimiseBoth(design, variables, 2);
    ASSERT_TRUE(continuous.ok() && standard.ok());
    EXPECT_EQ(standard.continuousWorstMagnitude, continuous.bestWorstMagnitude);
    EXPECT_GT(standard.evaluations, continuous.evaluations);
    for (const double value : standard.values) EXPECT_TRUE(IsStandardValue(value, series)) << value;
    // The continuous optimum, each value rounded to its nearest standard value (the load's
    // capacitor is put back).
    Design rounded = design;
    ApplyVariableValues(rounded, variables, continuous.values);
    SnapToStandardValues(rounded);
    rounded.components[4].capacitance = design.components[4].capacitance;
    const double naive = WorstMagnitude(EvaluateSweep(rounded));
    EXPECT_LE(standard.bestWorstMagnitude, naive) << StandardSeriesName(series);
    EXPECT_NEAR(WorstWith(design, variables, standard.values), standard.bestWorstMagnitude, 1e-12);
    // In E24 rounding alone ends at |gamma| 0.127, the search at 0.113.
    if (series == StandardSeries::E24) EXPECT_LT(standard.bestWorstMagnitude, naive - 0.01);
  }
}

// Only the inductors keep a series: lines, stubs, the transformer, the resistor and every
// capacitor keep the continuous optimum, the inductors of the pairs go onto E12 too.
TEST(StandardValuesOnly, LeavesWhatIsNoPartOfASeriesAtTheOptimum) {
  Design design = bench::HeaviestDesign();
  FamilyOf(design.parts, PartFamily::Inductor).series = StandardSeries::E12;
  const std::vector<VariableValue> variables = DefaultVariables(design);
  const auto [continuous, standard] = OptimiseBoth(design, variables, 1);
  ASSERT_TRUE(standard.ok());
  int inductors = 0;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    if (FamilyOfVariable(design, variables[i]) == PartFamily::Inductor) {
      ++inductors;
      EXPECT_TRUE(IsStandardValue(standard.values[i], StandardSeries::E12)) << standard.values[i];
      EXPECT_FALSE(IsStandardValue(continuous.values[i], StandardSeries::E12)) << continuous.values[i];
    } else {
      EXPECT_EQ(standard.values[i], continuous.values[i]) << VariableName(design, variables[i]);
    }
  }
  EXPECT_EQ(inductors, 3);
}

// An optimum far from a standard start whose neighbours all match worse: the start stays. From
// a start off the series the standard values near the optimum are taken, worse or not.
TEST(StandardValuesOnly, KeepsAStandardStartThatNothingNearTheOptimumBeats) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, Kind::ShuntCapacitor);
  testing::AppendForTest(design, Kind::SeriesInductor);
  design.loadResistance = 25;
  design.loadReactance = -20;
  design.lowFrequency = design.highFrequency = 100;
  design.pointCount = 1;
  for (FamilyOptions& family : design.parts.families) family.series = StandardSeries::E24;
  // 25 - j20 ohm at 100 MHz: C = 31.8 pF, L = 71.6 nH match it; 33 pF and 68 nH are near.
  design.components[0].capacitance = 33;
  design.components[1].inductance = 68;
  const std::vector<VariableValue> variables = DefaultVariables(design);
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  const std::vector<double> start = {33, 68};
  const std::vector<double> far = {100, 200};
  for (const double offset : {1.0, 1.03}) {
    Design from = design;
    from.components[0].capacitance *= offset;
    OptimiseResult result;
    result.values = far;
    result.startWorstMagnitude = WorstMagnitudeAt(from, points);
    result.bestWorstMagnitude = WorstWith(from, variables, far);
    KeepToStandardValues(from, variables, points, result);
    if (offset == 1.0) {
      EXPECT_EQ(result.values, start);
      EXPECT_EQ(result.bestWorstMagnitude, result.startWorstMagnitude);
    } else {
      EXPECT_NEAR(result.values[0], 100, 10);
      EXPECT_NEAR(result.values[1], 200, 20);
      for (const double value : result.values) EXPECT_TRUE(IsStandardValue(value, StandardSeries::E24));
      EXPECT_GT(result.bestWorstMagnitude, result.startWorstMagnitude);
    }
    EXPECT_EQ(result.continuousWorstMagnitude, WorstWith(from, variables, far));
  }
}

}  // namespace
}  // namespace kestrand
