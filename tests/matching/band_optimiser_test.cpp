// tests/matching/band_optimiser_test.cpp: the band optimiser reaches known optima, keeps to its
// bounds, gives the same result every time, stops when asked, and refuses bad requests.
#include <gtest/gtest.h>

#include <cmath>

#include "bench/matching_designs.h"
#include "design/evaluation.h"
#include "matching/band_optimiser.h"
#include "matching/network_edit.h"
#include "matching/synthesis.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

double WorstAfter(const Design& design, std::span<const VariableValue> variables,
                  const OptimiseResult& result) {
  Design optimised = design;
  ApplyVariableValues(optimised, variables, result.values);
  return WorstMagnitude(EvaluateSweep(optimised));
}

struct KnownCase {
  const char* name;
  Impedance load;
  double factor;  // how far off the values start
};

class ExactAtOneFrequency : public ::testing::TestWithParam<KnownCase> {};

// An L section matches exactly at one frequency: from values up to three times off, the optimiser
// finds |gamma| = 0 to far below what any readout prints.
TEST_P(ExactAtOneFrequency, ReachesAPerfectMatch) {
  const KnownCase& c = GetParam();
  const Design design = bench::DetunedLSection(c.load, c.factor);
  const std::vector<VariableValue> variables = DefaultVariables(design);
  ASSERT_EQ(variables.size(), 2u);
  const OptimiseResult result = OptimiseBand(design, variables, AllSweepPoints(EvaluateSweep(design)));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_GT(result.startWorstMagnitude, 0.05);
  EXPECT_LT(result.bestWorstMagnitude, 1e-6);
  EXPECT_NEAR(WorstAfter(design, variables, result), result.bestWorstMagnitude, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Loads, ExactAtOneFrequency, ::testing::Values(
    KnownCase{"pozar", {200, -100}, 2.0}, KnownCase{"low", {10, 5}, 0.5},
    KnownCase{"high_real", {1000, 0}, 3.0}, KnownCase{"capacitive", {20, -60}, 1.7}),
    [](const auto& info) { return std::string(info.param.name); });

// A low-pass ladder in front of 50 ohm parallel 31.83 pF over 1 to 100 MHz.
Design LadderDesign() {
  Design design = testing::NewTestDesign();
  design.lowFrequency = 1;
  design.highFrequency = 100;
  design.pointCount = 30;
  std::vector<Component> network;
  for (Kind kind : {Kind::SeriesInductor, Kind::ShuntCapacitor, Kind::SeriesInductor, Kind::ShuntCapacitor}) {
    Component c;
    c.kind = kind;
    c.inductance = 79.6;
    c.capacitance = 31.8;
    network.push_back(c);
  }
  ReplaceNetwork(design, network);
  return design;
}

TEST(OptimiseBand, ImprovesABandWithinTheBoundsAndTheSameEveryTime) {
  const Design design = LadderDesign();
  const std::vector<VariableValue> variables = DefaultVariables(design);
  ASSERT_EQ(variables.size(), 4u);
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  OptimiseOptions options;
  options.starts = 3;
  const OptimiseResult first = OptimiseBand(design, variables, points, options);
  const OptimiseResult second = OptimiseBand(design, variables, points, options);
  ASSERT_TRUE(first.ok());
  EXPECT_LT(first.bestWorstMagnitude, 0.5 * first.startWorstMagnitude);
  EXPECT_EQ(first.values, second.values);
  EXPECT_EQ(first.evaluations, second.evaluations);
  for (std::size_t i = 0; i < variables.size(); ++i) {
    EXPECT_GE(first.values[i], variables[i].lower);
    EXPECT_LE(first.values[i], variables[i].upper);
  }
  EXPECT_NEAR(WorstAfter(design, variables, first), first.bestWorstMagnitude, 1e-12);
  // Another seed draws other starts; the first start is the same.
  options.seed = 7;
  const OptimiseResult reseeded = OptimiseBand(design, variables, points, options);
  EXPECT_TRUE(reseeded.ok());
}

TEST(OptimiseBand, TightBoundsHoldAndPinnedValuesStay) {
  const Design design = LadderDesign();
  std::vector<VariableValue> variables = DefaultVariables(design);
  variables[0].lower = variables[0].upper = design.components[0].inductance;  // pinned
  variables[1].lower = 30.0;
  variables[1].upper = 33.0;
  const OptimiseResult result =
      OptimiseBand(design, variables, AllSweepPoints(EvaluateSweep(design)));
  ASSERT_TRUE(result.ok());
  EXPECT_DOUBLE_EQ(result.values[0], design.components[0].inductance);
  EXPECT_GE(result.values[1], 30.0);
  EXPECT_LE(result.values[1], 33.0);
}

TEST(OptimiseBand, AWeightedBandIsMatchedBetterAtTheOthersExpense) {
  Design design = LadderDesign();
  design.pointCount = 40;
  const SweepResult sweep = EvaluateSweep(design);
  const std::vector<VariableValue> variables = DefaultVariables(design);
  auto worstIn = [&](const OptimiseResult& r, double lowHz, double highHz) {
    Design optimised = design;
    ApplyVariableValues(optimised, variables, r.values);
    const SweepResult s = EvaluateSweep(optimised);
    double worst = 0;
    for (int k = 0; k < s.pointCount; ++k) {
      if (s.frequencyHz[k] >= lowHz && s.frequencyHz[k] <= highHz) worst = std::max(worst, std::abs(s.gamma[k]));
    }
    return worst;
  };
  OptimiseOptions options;
  options.starts = 2;
  const WeightedBand even[] = {{1e6, 30e6, 1.0}, {70e6, 100e6, 1.0}};
  const WeightedBand favoured[] = {{1e6, 30e6, 1.0}, {70e6, 100e6, 10.0}};
  const OptimiseResult plain = OptimiseBand(design, variables, PointsInBands(sweep, even, 2).points, options);
  const OptimiseResult weighted =
      OptimiseBand(design, variables, PointsInBands(sweep, favoured, 2).points, options);
  ASSERT_TRUE(plain.ok() && weighted.ok());
  EXPECT_LT(worstIn(weighted, 70e6, 100e6), worstIn(plain, 70e6, 100e6));
  EXPECT_GT(worstIn(weighted, 1e6, 30e6), worstIn(plain, 1e6, 30e6));
}

TEST(OptimiseBand, CancelKeepsTheBestFoundSoFar) {
  const Design design = LadderDesign();
  const std::vector<VariableValue> variables = DefaultVariables(design);
  int calls = 0;
  double lastBest = 2.0;
  bool monotonic = true;
  const OptimiseResult result = OptimiseBand(
      design, variables, AllSweepPoints(EvaluateSweep(design)), {},
      [&](const OptimiseProgress& p) {
        monotonic = monotonic && p.bestWorstMagnitude <= lastBest;
        lastBest = p.bestWorstMagnitude;
        EXPECT_LE(p.evaluations, p.evaluationLimit);
        return ++calls < 3;
      });
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.cancelled);
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(calls, 3);
  EXPECT_LT(result.evaluations, 3 * 64 + 64);
  EXPECT_LE(result.bestWorstMagnitude, result.startWorstMagnitude);
  EXPECT_NEAR(WorstAfter(design, variables, result), result.bestWorstMagnitude, 1e-12);
}

TEST(OptimiseBand, BadRequestsSayWhyAndRunNothing) {
  Design design = LadderDesign();
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  std::vector<VariableValue> variables = DefaultVariables(design);
  struct Case { std::vector<VariableValue> variables; BandPoints points; std::string error; };
  std::vector<Case> cases;
  cases.push_back({{}, points, "No value is marked to vary."});
  cases.push_back({variables, BandPoints{}, "The band holds no point."});
  {
    std::vector<VariableValue> v = variables;
    v[1].lower = 40;
    v[1].upper = 60;
    cases.push_back({v, points, "The bounds of C1 (40 to 60 pF) exclude its value, 31.8 pF."});
  }
  {
    std::vector<VariableValue> v = variables;
    v[0].lower = 0;
    cases.push_back({v, points, "The bounds of L1 (0 to 796 nH) must be positive and in order."});
  }
  {
    std::vector<VariableValue> v = variables;
    v.push_back(v[2]);
    cases.push_back({v, points, "L2 is marked twice."});
  }
  cases.push_back({{VariableValue{4, 1, 1, 2}}, points, "Slot 5 holds no component with a value 1 to vary."});
  cases.push_back({{VariableValue{0, 2, 1, 2}}, points, "Slot 1 holds no component with a value 2 to vary."});
  for (const Case& c : cases) {
    int progressCalls = 0;
    const OptimiseResult result = OptimiseBand(design, c.variables, c.points, {},
                                               [&](const OptimiseProgress&) { return ++progressCalls > 0; });
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.evaluations, 0);
    EXPECT_EQ(progressCalls, 0);
    EXPECT_TRUE(result.values.empty());
  }
  design.components[1].capacitance = 0;
  EXPECT_EQ(CheckVariables(design, std::vector<VariableValue>{{1, 1, 1, 2}}),
            "C1 is 0 pF: only a positive value can vary.");
}

TEST(PointsInBands, ThePointsOfTheBandsWithTheirWeights) {
  Design design = LadderDesign();
  design.lowFrequency = 10;
  design.highFrequency = 20;
  design.pointCount = 11;  // 10, 11, ... 20 MHz
  const SweepResult sweep = EvaluateSweep(design);
  const WeightedBand bands[] = {{12e6, 14e6, 2.0}, {13.5e6, 15.5e6, 3.0}};
  const BandPointsResult in = PointsInBands(sweep, bands, 2);
  ASSERT_TRUE(in.error.empty()) << in.error;
  ASSERT_EQ(in.points.size(), 4);  // 12, 13, 14, 15
  EXPECT_EQ(in.points.weight, (std::vector<double>{2.0, 2.0, 3.0, 3.0}));
  EXPECT_NEAR(in.points.frequencyHz[0], 12e6, 1e-3);
  EXPECT_EQ(in.points.load[0], sweep.load[2]);

  const WeightedBand outside[] = {{30e6, 40e6, 1.0}};
  EXPECT_EQ(PointsInBands(sweep, outside, 2).error,
            "The band 30 to 40 MHz holds no point of the sweep (10 to 20 MHz).");
  const WeightedBand reversed[] = {{14e6, 12e6, 1.0}};
  EXPECT_EQ(PointsInBands(sweep, reversed, 2).error, "A band needs a lower edge below its upper edge.");
  const WeightedBand unweighted[] = {{12e6, 14e6, 0.0}};
  EXPECT_EQ(PointsInBands(sweep, unweighted, 2).error, "The weight of the band 12 to 14 MHz must be above 0.");
  EXPECT_EQ(PointsInBands(sweep, {}, 2).error, "No band is given.");
}

TEST(DefaultVariables, EveryValueThatShapesTheMatchWithinAFactorOfTen) {
  Design design = testing::NewTestDesign();
  for (Kind kind : {Kind::SeriesLine, Kind::Transformer, Kind::ShuntSeriesLC, Kind::SeriesResistor})
    testing::AppendForTest(design, kind);
  design.components[1].primaryTurns = 2;
  const std::vector<VariableValue> variables = DefaultVariables(design);
  std::vector<std::string> names;
  for (const VariableValue& v : variables) names.push_back(VariableName(design, v));
  EXPECT_EQ(names, (std::vector<std::string>{"TL1 length", "TL1 Zo", "T1 primary turns", "L1", "C1", "R1"}));
  EXPECT_EQ(variables[2].lower, 0.2);
  EXPECT_EQ(variables[2].upper, 20.0);
  EXPECT_EQ(VariableUnit(design, variables[0]), "deg");
  EXPECT_EQ(VariableUnit(design, variables[4]), "pF");
}

}  // namespace
}  // namespace kestrand
