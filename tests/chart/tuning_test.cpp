// tests/chart/tuning_test.cpp: the evaluation up to a slot and the search of drag tuning.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/tuning.h"
#include "golden_designs.h"
#include "golden_sweeps.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// One component in slot 0, selected, before a 50 ohm load; one sweep point at frequencyHz.
struct OnePointDesign {
  explicit OnePointDesign(Kind kind, double frequencyHz) : frequencyHz(frequencyHz) {
    testing::AppendForTest(design, kind);
    design.selectedSlot = 0;
  }
  explicit OnePointDesign(Kind kind) : OnePointDesign(kind, 100e6) {}
  Component& component() { return design.components[0]; }
  // The last sweep as it would be now: the one point, from the design's fixed load.
  const SweepResult& sweep() {
    swept.pointCount = 1;
    swept.lastSlot = design.lastSlot;
    swept.frequencyHz = {frequencyHz};
    swept.load = {Impedance(design.loadResistance, design.loadReactance)};
    return swept;
  }
  double DistanceTo(Impedance target) { return std::abs(target - EvaluateAtSlot(design, sweep(), 0, 0)); }

  Design design = testing::NewTestDesign();
  double frequencyHz;
  SweepResult swept;
};

TEST(EvaluateAtSlot, AppliesTheSlotsFromTheLoadUpToTheGivenOne) {
  OnePointDesign p(Kind::SeriesResistor);
  EXPECT_NEAR(std::abs(EvaluateAtSlot(p.design, p.sweep(), 0, 0) - Impedance(100, 0)), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(EvaluateAtSlot(p.design, p.sweep(), 0, 1) - Impedance(50, 0)), 0.0, 1e-9);
  p.design.sourceImpedance = 0.0;
  EvaluateAtSlot(p.design, p.sweep(), 0, 0);
  EXPECT_EQ(p.design.sourceImpedance, 1e-6);
}

TEST(TuneToTarget, MovesASeriesCapacitorToAReachableTarget) {
  // 50 pF at 100 MHz is -j31.83 ohm; -j20 needs 1 / (2 pi 1e8 x 20) = 79.58 pF. Found in four
  // passes (87.5, kept; 120.3 and 54.7 rejected; 79.3 pF). A search that took the distance of a
  // rejected trial as the one to beat would take 103.9 pF in the third pass and end 1.4 ohm away.
  OnePointDesign p(Kind::SeriesCapacitor);
  const Impedance target(50, -20);
  ASSERT_TRUE(TuneToTarget(p.design, p.sweep(), target, 0, 1));
  EXPECT_LE(p.DistanceTo(target), 50 * 0.005);
  EXPECT_NEAR(p.component().capacitance, 79.58, 1.1);  // 0.25 ohm is about 1 pF here
}

TEST(TuneToTarget, MovesTheLineImpedanceWithTheSecondField) {
  // A quarter-wave line on 100 ohm gives Zo^2 / 100: 50 ohm needs Zo = 70.71 ohm.
  OnePointDesign p(Kind::SeriesLine, 1e6);
  p.design.loadResistance = 100;
  const Impedance target(50, 0);
  ASSERT_TRUE(TuneToTarget(p.design, p.sweep(), target, 0, 2));
  EXPECT_LE(p.DistanceTo(target), 0.25);
  EXPECT_NEAR(p.component().lineImpedance, 70.71, 0.2);
  EXPECT_EQ(p.component().lineLength, 90.0);
}

TEST(TuneToTarget, StopsAfterThePassThatComesWithinTolerance) {
  // 50 ohm in series with 50: the first trial, 1.75 x 50, lands exactly on 137.5.
  OnePointDesign p(Kind::SeriesResistor);
  int passes = 0;
  ASSERT_TRUE(TuneToTarget(p.design, p.sweep(), {137.5, 0}, 0, 1, &passes));
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(p.component().resistance, 87.5);
}

TEST(TuneToTarget, OnAZoomedChartComesAsCloseInPixels) {
  // 50 ohm in series with 50, towards 100.2: 0.2 ohm off is within 0.5 % of Z0 on the whole chart,
  // but eight times zoomed in only 0.03125 ohm is.
  for (const double zoom : {1.0, 8.0}) {
    OnePointDesign p(Kind::SeriesResistor);
    ASSERT_TRUE(TuneToTarget(p.design, p.sweep(), {100.2, 0}, 0, 1, nullptr, zoom));
    const double off = p.DistanceTo({100.2, 0});
    if (zoom == 1.0) {
      EXPECT_GT(off, 0.03125) << "the search ends within 0.25 ohm, not closer";
    }
    EXPECT_LE(off, 50 * 0.005 / zoom) << zoom;
  }
}

TEST(TuneToTarget, GivesUpOnAnUnreachableTargetWithinSeventeenPasses) {
  // No series resistance brings a 50 ohm load down to 20 ohm: every pass shrinks the value until
  // the step falls below 1e-5, and 50 x 0.25 x 0.625 x 0.8125 x ... ends near 5.2 ohm.
  OnePointDesign p(Kind::SeriesResistor);
  int passes = 0;
  ASSERT_TRUE(TuneToTarget(p.design, p.sweep(), {20, 0}, 0, 1, &passes));
  EXPECT_EQ(passes, 17);
  EXPECT_GT(p.component().resistance, 5.0);
  EXPECT_LT(p.component().resistance, 5.5);
}

TEST(TuneToTarget, RefusesWithoutAFieldOfTheKindOrASweptPoint) {
  struct Case {
    const char* name;
    int k, field, selected;
  };
  const Case cases[] = {
      {"no focused field", 0, 0, 0},
      {"a field the capacitor does not have", 0, 2, 0},
      {"a point the sweep did not fill", 1, 1, 0},
      {"a negative point", -1, 1, 0},
      {"the network end selected", 0, 1, 1},
  };
  for (const Case& c : cases) {
    OnePointDesign p(Kind::SeriesCapacitor);
    p.design.selectedSlot = static_cast<std::int16_t>(c.selected);
    p.design.sourceImpedance = 0.0;  // would be raised by any evaluation
    EXPECT_FALSE(TuneToTarget(p.design, p.sweep(), {50, -20}, c.k, c.field)) << c.name;
    EXPECT_EQ(p.component().capacitance, 50.0) << c.name;
    EXPECT_EQ(p.design.sourceImpedance, 0.0) << c.name;
  }
}

// The search on slot 0's first value of every golden design, run on the design as its sweep left
// it, ends on the very value, after the same passes, as before the evaluation was apart from the
// drawing.
TEST(TuneToTarget, SearchesTheGoldenDesignsAsBefore) {
  int searched = 0;
  for (const golden::GoldenSweep& pair : golden::GoldenSweeps()) {
    const golden::SweepRecord& r = pair.record;
    if (!r.tuned) continue;
    SCOPED_TRACE(r.name);
    Design design = pair.design.design;
    SweepResult sweep;
    RunSweep(design, sweep);
    design.selectedSlot = 0;
    const Impedance target = sweep.SourceSide(0, 0) + Impedance(10, 10);
    int passes = 0;
    EXPECT_EQ(TuneToTarget(design, sweep, target, 0, 1, &passes), r.tuningRan);
    EXPECT_EQ(passes, r.tuningPasses);
    EXPECT_TRUE(golden::SameBits(golden::ValuesOf(design.components[0]), r.tunedValues));
    EXPECT_TRUE(golden::SameBits(EvaluateAtSlot(design, sweep, sweep.pointCount - 1, 0),
                                 r.tunedEvaluation));
    ++searched;
  }
  EXPECT_EQ(searched, 10);
}

}  // namespace
}  // namespace kestrand
