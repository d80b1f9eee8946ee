// tests/design/measured_load_test.cpp: interpolation in a measured load, the table that stands in
// for it, and the load in force in every sweep of a design that holds one.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "design/evaluation.h"
#include "design/measured_load.h"
#include "test_support.h"

namespace kestrand {
namespace {

MeasuredLoad ThreePoints() {
  return MeasuredLoad{{100e6, 150e6, 200e6}, {{50, 0}, {100, 50}, {20, -10}}};
}

struct SampleCase {
  double frequencyHz;
  Impedance expected;
  bool outside;
};

class MeasuredLoadSampling : public ::testing::TestWithParam<SampleCase> {};

TEST_P(MeasuredLoadSampling, IsLinearInsideAndHeldOutside) {
  const SampleCase& c = GetParam();
  const MeasuredLoadSample sample = MeasuredLoadAt(ThreePoints(), c.frequencyHz);
  EXPECT_EQ(sample.impedance, c.expected) << c.frequencyHz;
  EXPECT_EQ(sample.outsideRange, c.outside) << c.frequencyHz;
}

INSTANTIATE_TEST_SUITE_P(
    Frequencies, MeasuredLoadSampling,
    ::testing::Values(SampleCase{100e6, {50, 0}, false}, SampleCase{125e6, {75, 25}, false},
                      SampleCase{150e6, {100, 50}, false}, SampleCase{175e6, {60, 20}, false},
                      SampleCase{200e6, {20, -10}, false}, SampleCase{99.999e6, {50, 0}, true},
                      SampleCase{1e12, {20, -10}, true}, SampleCase{0, {50, 0}, true},
                      SampleCase{std::numeric_limits<double>::quiet_NaN(), {50, 0}, true}));

// Many points taken in one pass, rising, falling, repeated and outside, as a sweep may ask.
TEST(MeasuredLoad, ManyAtOnceAreEachAsOneAtATime) {
  MeasuredLoad load;
  for (int i = 0; i < 1000; ++i) {
    load.frequencyHz.push_back(1e6 * i + 0.5 * i * i);
    load.impedance.emplace_back(50 + std::sin(i), std::cos(0.1 * i));
  }
  const std::vector<double> frequencies = {-1,    0,     3.3e6, 3.3e6, 4e6,  2e8,  1.9e8, 5e5,
                                           1e9,   1.4e9, 1.5e9, 7e8,   7e8,  1e8,  std::nan(""), 1.2e8};
  std::vector<Impedance> loads(frequencies.size());
  MeasuredLoadsAt(load, frequencies, loads);
  for (std::size_t k = 0; k < frequencies.size(); ++k) {
    const Impedance one = MeasuredLoadAt(load, frequencies[k]).impedance;
    using Bits = std::array<std::uint64_t, 2>;
    EXPECT_EQ(std::bit_cast<Bits>(loads[k]), std::bit_cast<Bits>(one)) << frequencies[k];
  }
}

TEST(MeasuredLoad, InterpolatesInDoublePrecision) {
  // Single-precision brackets, as the 15-row table uses, would lose the last digits here.
  const MeasuredLoad load{{1e9, 1e9 + 2}, {{50.000000001, 0}, {50.000000003, 1e-9}}};
  const Impedance z = MeasuredLoadAt(load, 1e9 + 1).impedance;
  EXPECT_NEAR(z.real(), 50.000000002, 1e-12);
  EXPECT_NEAR(z.imag(), 0.5e-9, 1e-18);
}

TEST(MeasuredLoad, OnePointOrNoneHoldEverywhere) {
  const MeasuredLoad one{{1e6}, {{30, 40}}};
  EXPECT_EQ(MeasuredLoadAt(one, 1e6).impedance, Impedance(30, 40));
  EXPECT_FALSE(MeasuredLoadAt(one, 1e6).outsideRange);
  EXPECT_TRUE(MeasuredLoadAt(one, 2e6).outsideRange);
  EXPECT_EQ(MeasuredLoadAt(MeasuredLoad{}, 1e6).impedance, Impedance(0, 0));
  EXPECT_TRUE(MeasuredLoadAt(MeasuredLoad{}, 1e6).outsideRange);
}

TEST(ResampledLoadTable, SpreadsFifteenRowsOverTheRange) {
  const ComplexLoadTable table = ResampledLoadTable(ThreePoints());
  for (int i = 0; i < kComplexLoadRows; ++i) {
    const ComplexLoadRow& row = table[static_cast<std::size_t>(i)];
    const double f = 100.0 + 100.0 * i / 14.0;
    EXPECT_NEAR(row.frequencyMHz, f, 1e-12) << i;
    const Impedance z = MeasuredLoadAt(ThreePoints(), row.frequencyMHz * 1e6).impedance;
    EXPECT_NEAR(std::abs(Impedance(row.resistance, row.reactance) - z), 0.0, 1e-12) << i;
  }
  EXPECT_EQ(table[0], (ComplexLoadRow{100, 50, 0}));
  EXPECT_EQ(table[7], (ComplexLoadRow{150, 100, 50}));
  EXPECT_EQ(table[14], (ComplexLoadRow{200, 20, -10}));
}

TEST(ResampledLoadTable, StartsAboveZeroAndFillsOneRowForOnePoint) {
  const ComplexLoadTable fromZero = ResampledLoadTable(MeasuredLoad{{0, 1e6, 15e6}, {{1, 0}, {2, 0}, {16, 0}}});
  EXPECT_EQ(fromZero[0], (ComplexLoadRow{1, 2, 0}));
  EXPECT_EQ(fromZero[14], (ComplexLoadRow{15, 16, 0}));

  const ComplexLoadTable one = ResampledLoadTable(MeasuredLoad{{5e6}, {{30, 40}}});
  EXPECT_EQ(one[0], (ComplexLoadRow{5, 30, 40}));
  EXPECT_EQ(one[1], ComplexLoadRow{});
  const ComplexLoadTable dcOnly = ResampledLoadTable(MeasuredLoad{{0}, {{30, 40}}});
  EXPECT_EQ(dcOnly[0], (ComplexLoadRow{0, 30, 40}));
}

std::shared_ptr<const TouchstoneLoad> ImportedThreePoints() {
  return std::make_shared<const TouchstoneLoad>(TouchstoneLoad{ThreePoints(), "/data/three.s1p", {}});
}

// 9 points from 90 to 210 MHz through a series capacitor and a shunt inductor; the typed table
// and the fixed load differ from the measured load everywhere.
Design MatchedDesign() {
  Design design = testing::NewTestDesign();
  design.lowFrequency = 90;
  design.highFrequency = 210;
  design.pointCount = 9;
  design.loadResistance = 10;
  design.loadReactance = 5;
  design.complexLoad[0] = {50, 1, 1};
  design.complexLoad[1] = {300, 2, 2};
  testing::AppendForTest(design, ComponentKind::SeriesCapacitor);
  testing::AppendForTest(design, ComponentKind::ShuntInductor);
  return design;
}

TEST(UseTouchstoneLoad, PutsTheLoadInForceWithItsRowsInTheTable) {
  Design design = MatchedDesign();
  UseTouchstoneLoad(design, ImportedThreePoints());
  EXPECT_EQ(design.useComplexLoad, 1);
  EXPECT_EQ(design.complexLoad, ResampledLoadTable(ThreePoints()));
  ASSERT_NE(TouchstoneLoadInForce(design), nullptr);
  EXPECT_EQ(TouchstoneLoadInForce(design)->path, "/data/three.s1p");
  // A copy of the design shares the points.
  const Design copy = design;
  EXPECT_EQ(copy.touchstoneLoad.get(), design.touchstoneLoad.get());
  design.useComplexLoad = 0;
  EXPECT_EQ(TouchstoneLoadInForce(design), nullptr);
  UseTouchstoneLoad(design, nullptr);
  EXPECT_EQ(design.useComplexLoad, 0);
}

// Every sweep of the design takes the measured load at its own frequencies, held at its ends
// outside them, and the same network evaluated with those loads given gives the same bits.
TEST(EvaluateSweep, TakesTheTouchstoneLoadAtEveryPointWhileItIsInForce) {
  Design design = MatchedDesign();
  UseTouchstoneLoad(design, ImportedThreePoints());
  const SweepResult measured = EvaluateSweep(design);
  ASSERT_EQ(measured.pointCount, 9);
  std::vector<Impedance> loads;
  for (int k = 0; k < 9; ++k) {
    const double f = measured.frequencyHz[static_cast<std::size_t>(k)];
    loads.push_back(MeasuredLoadAt(ThreePoints(), f).impedance);
    EXPECT_EQ(measured.load[static_cast<std::size_t>(k)], loads.back()) << k;
  }
  EXPECT_EQ(measured.load[0], Impedance(50, 0));  // 90 MHz, below the range
  EXPECT_EQ(measured.load[8], Impedance(20, -10));  // 210 MHz, above it
  EXPECT_EQ(measured.load[4], Impedance(100, 50));  // 150 MHz, a measured point
  SweepResult given;
  EvaluateSweep(design, loads, given);
  for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(measured.gamma[k], given.gamma[k]) << k;

  // Without the complex load the fixed load is in force again, the Touchstone load kept.
  design.useComplexLoad = 0;
  EXPECT_EQ(EvaluateSweep(design).load[4], Impedance(10, 5));
  design.useComplexLoad = 1;
  design.touchstoneLoad.reset();
  const SweepResult typed = EvaluateSweep(design);
  std::vector<Impedance> table(9);
  InterpolateComplexLoad(design, 90, 210, std::span<Impedance>(table));
  EXPECT_EQ(typed.load[4], table[4]);
}

}  // namespace
}  // namespace kestrand
