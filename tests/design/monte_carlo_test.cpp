// tests/design/monte_carlo_test.cpp: the tolerance samples and the yield: zero tolerance, a case
// whose yield is known in closed form, reproducibility whatever the threads, progress and
// cancellation.
#include "design/monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support.h"

namespace kestrand {
namespace {

// A series resistor r on a resistive load, one point, every tolerance zero but the resistors'.
Design ResistorOnLoad(double r, double load, double tolerancePercent) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesResistor);
  design.components[0].resistance = r;
  design.loadResistance = load;
  design.pointCount = 1;
  FamilyOf(design.parts, PartFamily::Resistor).tolerancePercent = tolerancePercent;
  return design;
}

// The yield of a series resistor R0 (1 + t u), u uniform, on a 45 ohm load against Z0 = 50 ohm:
// the input R + 45 keeps a VSWR of s while it lies between 50 / s and 50 s, so the yield is the
// share of [R0 (1 - t), R0 (1 + t)] inside [50 / s - 45, 50 s - 45].
TEST(MonteCarlo, YieldOfASeriesResistorIsTheClosedFormWithinTheSamplingError) {
  struct Case { double r0, tolerance, vswr; };
  const Case cases[] = {{15, 20, 1.22}, {15, 20, 1.2}, {2, 50, 1.1}, {10, 10, 1.3}};
  for (const Case& c : cases) {
    Design design = ResistorOnLoad(c.r0, 45, c.tolerance);
    YieldCriterion criterion = WholeSweepCriterion(design);
    criterion.limit.value = c.vswr;
    MonteCarloOptions options;
    options.samples = 20000;
    const MonteCarloResult result = RunMonteCarlo(design, criterion, options);
    const double lowest = c.r0 * (1 - c.tolerance / 100), highest = c.r0 * (1 + c.tolerance / 100);
    const double from = std::max(lowest, 50 / c.vswr - 45), to = std::min(highest, 50 * c.vswr - 45);
    const double expected = std::max(0.0, to - from) / (highest - lowest);
    const double sigma = std::sqrt(std::max(expected * (1 - expected), 1e-6) / options.samples);
    EXPECT_EQ(result.judgedPoints, 1);
    EXPECT_NEAR(result.Yield(), expected, 4 * sigma)
        << "R0 " << c.r0 << " +-" << c.tolerance << "% VSWR " << c.vswr << ": expected " << expected;
  }
}

TEST(MonteCarlo, ZeroToleranceGivesAllOrNothing) {
  for (const double r : {5.0, 60.0}) {  // a match within VSWR 2 (1.0), and one beyond it (2.1)
    Design design = ResistorOnLoad(r, 45, 0);
    const MonteCarloResult result = RunMonteCarlo(design, WholeSweepCriterion(design), {});
    EXPECT_EQ(result.sampleCount, kDefaultSampleCount);
    EXPECT_EQ(result.Yield(), r < 10 ? 1.0 : 0.0) << r;
    // Every sample is the nominal design.
    for (int s = 0; s < result.sampleCount; ++s) EXPECT_EQ(result.Input(s, 0), Impedance(r + 45, 0));
    EXPECT_EQ(result.spread[0].worst, result.spread[0].best);
  }
}

// A tolerance from a file beyond what a part can have keeps every value at or above zero.
TEST(MonteCarlo, TakesATolerancePast100PercentAs100) {
  Design design = ResistorOnLoad(15, 45, 250);
  MonteCarloOptions options;
  options.samples = 500;
  const MonteCarloResult result = RunMonteCarlo(design, WholeSweepCriterion(design), options);
  for (int s = 0; s < result.sampleCount; ++s) {
    EXPECT_GE(result.Input(s, 0).real(), 45.0) << s;
    EXPECT_LT(result.Input(s, 0).real(), 45.0 + 30.0) << s;
  }
}

TEST(MonteCarlo, SamplesAreUniformWithinTheTolerance) {
  double sum = 0, sumOfSquares = 0, lowest = 2, highest = 0;
  const int count = 100000;
  for (int s = 0; s < count; ++s) {
    const double factor = SampleFactor(kToleranceSeed, s, 3, PartFamily::Capacitor, 5.0);
    const double u = (factor - 1.0) / 0.05;
    sum += u;
    sumOfSquares += u * u;
    lowest = std::min(lowest, factor);
    highest = std::max(highest, factor);
  }
  EXPECT_GE(lowest, 0.95);
  EXPECT_LT(highest, 1.05);
  EXPECT_NEAR(sum / count, 0.0, 0.01);               // mean of u: 0
  EXPECT_NEAR(sumOfSquares / count, 1.0 / 3, 0.01);  // variance of u: 1/3
  // Different parts of one sample draw differently.
  EXPECT_NE(SampleFactor(kToleranceSeed, 7, 3, PartFamily::Capacitor, 5),
            SampleFactor(kToleranceSeed, 7, 3, PartFamily::Inductor, 5));
  EXPECT_NE(SampleFactor(kToleranceSeed, 7, 3, PartFamily::Capacitor, 5),
            SampleFactor(kToleranceSeed, 7, 4, PartFamily::Capacitor, 5));
}

// A design with every kind of part, some with their own tolerances.
Design LadderWithParts() {
  Design design = testing::NewTestDesign();
  for (const ComponentKind kind : {ComponentKind::SeriesInductor, ComponentKind::ShuntCapacitor,
                                   ComponentKind::SeriesLine, ComponentKind::ShuntSeriesLC,
                                   ComponentKind::SeriesResistor})
    testing::AppendForTest(design, kind);
  design.components[3].parts[1].tolerancePercent = 10;
  design.lowFrequency = 1;
  design.highFrequency = 30;
  design.pointCount = 20;
  design.loadResistance = 20;
  design.vswrValue = 3;
  return design;
}

TEST(MonteCarlo, SamplesAreTheSameWhateverTheThreadsAndTheCount) {
  const Design design = LadderWithParts();
  const YieldCriterion criterion = WholeSweepCriterion(design);
  MonteCarloOptions one;
  one.samples = 300;
  one.threads = 1;
  MonteCarloOptions many = one;
  many.threads = 5;
  const MonteCarloResult a = RunMonteCarlo(design, criterion, one);
  const MonteCarloResult b = RunMonteCarlo(design, criterion, many);
  EXPECT_EQ(a.input, b.input);
  EXPECT_EQ(a.passed, b.passed);
  EXPECT_EQ(a.passing, b.passing);
  MonteCarloOptions fewer = one;
  fewer.samples = 40;
  const MonteCarloResult c = RunMonteCarlo(design, criterion, fewer);
  EXPECT_TRUE(std::equal(c.input.begin(), c.input.end(), a.input.begin()));
  // And the samples do vary.
  EXPECT_NE(a.Input(0, 5), a.Input(1, 5));
  EXPECT_LE(a.spread[5].worst, a.spread[5].low);
  EXPECT_LE(a.spread[5].low, a.spread[5].median);
  EXPECT_LE(a.spread[5].median, a.spread[5].high);
  EXPECT_LE(a.spread[5].high, a.spread[5].best);
}

TEST(MonteCarlo, OnlyPointsInTheBandAreJudged) {
  Design design = LadderWithParts();
  YieldCriterion criterion = WholeSweepCriterion(design);
  const MonteCarloResult whole = RunMonteCarlo(design, criterion, {});
  criterion.band = TargetBand{10e6, 20e6};
  const MonteCarloResult band = RunMonteCarlo(design, criterion, {});
  int inside = 0;
  for (const double f : band.frequencyHz) inside += f >= 10e6 && f <= 20e6 ? 1 : 0;
  EXPECT_EQ(band.judgedPoints, inside);
  EXPECT_GE(band.passing, whole.passing);
  criterion.band = TargetBand{100e6, 200e6};
  const MonteCarloResult none = RunMonteCarlo(design, criterion, {});
  EXPECT_EQ(none.judgedPoints, 0);
  EXPECT_EQ(none.Yield(), 1.0);
}

// The design's band and limit where it has them; the whole sweep and the VSWR circle's value
// where it has not. A return-loss limit is judged in decibels.
TEST(MonteCarlo, JudgesTheDesignsBandAndLimit) {
  Design design = ResistorOnLoad(15, 45, 20);
  design.vswrValue = 1.22;
  YieldCriterion criterion = DesignCriterion(design);
  EXPECT_EQ(criterion.limit, (MatchLimit{LimitKind::Vswr, 1.22}));
  EXPECT_EQ(criterion.band.lowHz, -INFINITY);
  design.matchLimit = MatchLimit{LimitKind::ReturnLoss, 20.0};
  design.targetBand = TargetBand{0.5e6, 1.5e6};
  criterion = DesignCriterion(design);
  EXPECT_EQ(criterion.limit, *design.matchLimit);
  EXPECT_EQ(criterion.band, *design.targetBand);
  // A return loss of 20 dB is a VSWR of 1.222: R + 45 within 50 x 1.222, so R below 16.1 ohm.
  MonteCarloOptions options;
  options.samples = 4000;
  const MonteCarloResult result = RunMonteCarlo(design, criterion, options);
  const double top = 50 * (1 + 0.1) / (1 - 0.1) - 45;
  EXPECT_NEAR(result.Yield(), (top - 12) / 6, 0.03);
  // A band the design holds half of (a NaN edge from a file) is no band.
  design.targetBand = TargetBand{NAN, 1e6};
  EXPECT_EQ(DesignCriterion(design).band.highHz, INFINITY);
}

TEST(MonteCarlo, ReportsProgressOnTheCallingThreadAndStopsWhenAsked) {
  const Design design = LadderWithParts();
  for (const int threads : {1, 0}) {
    int calls = 0, last = -1;
    bool monotonic = true;
    MonteCarloOptions options;
    options.threads = threads;
    const MonteCarloResult done = RunMonteCarlo(design, WholeSweepCriterion(design), options,
                                                [&](int count, int total) {
                                                  monotonic = monotonic && count >= last;
                                                  last = count;
                                                  ++calls;
                                                  EXPECT_EQ(total, kDefaultSampleCount);
                                                  return true;
                                                });
    EXPECT_FALSE(done.cancelled);
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(last, kDefaultSampleCount);
    // Alone, the calling thread reports after each of its 63 chunks of 16 samples, and at the end.
    if (threads == 1) {
      EXPECT_EQ(calls, 64);
    }
  }

  const MonteCarloResult stopped = RunMonteCarlo(design, WholeSweepCriterion(design), {},
                                                 [](int, int) { return false; });
  EXPECT_TRUE(stopped.cancelled);
  EXPECT_TRUE(stopped.input.empty());
}

}  // namespace
}  // namespace kestrand
