// tests/design/component_stress_test.cpp: voltages, currents and losses against a hand-worked L
// section, the power balance of a lossy ladder, and the marks for parts over their ratings.
#include "design/component_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "bench/heaviest_design.h"
#include "design/constants.h"
#include "test_support.h"

namespace kestrand {
namespace {

const double kOmega = 2.0 * kPi * 100e6;

// A 12.5 ohm load matched to 50 ohm at 100 MHz by an L section: a shunt capacitor at the source
// side (X_C = -Z0 / Q) and a series inductor next to the load (X_L = Q R_L), Q = sqrt(50 / 12.5 - 1).
Design LSection() {
  const double q = std::sqrt(3.0);
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::ShuntCapacitor);
  testing::AppendForTest(design, ComponentKind::SeriesInductor);
  design.components[0].capacitance = 1e12 / (kOmega * 50.0 / q);  // pF
  design.components[1].inductance = 1e9 * q * 12.5 / kOmega;      // nH
  design.loadResistance = 12.5;
  design.lowFrequency = design.highFrequency = 100;
  design.pointCount = 1;
  return design;
}

// Matched, 1 W goes in and, the section being lossless, 1 W reaches the load: 0.4 A peak through
// the load and the series inductor (0.283 A rms), 10 V peak across the input and the capacitor,
// which takes 10 / 28.87 A peak; the inductor has 0.4 x 21.65 = 8.66 V across it.
TEST(ComponentStress, HandWorkedLSection) {
  const Design design = LSection();
  const StressReport report = ComputeStress(design, EvaluateSweep(design));
  ASSERT_EQ(report.components.size(), 2u);
  const ComponentStress& c1 = report.components[0];
  const ComponentStress& l1 = report.components[1];
  EXPECT_EQ(c1.name, "C1");
  EXPECT_EQ(l1.name, "L1");
  EXPECT_NEAR(report.sourceVoltage, 20.0, 1e-12);  // sqrt(8 x 50 x 1)
  EXPECT_NEAR(report.inputPower[0], 1.0, 1e-9);
  EXPECT_NEAR(report.loadPower[0], 1.0, 1e-9);
  const double loadCurrentRms = std::sqrt(2.0 * 1.0 / 12.5) / std::sqrt(2.0);
  EXPECT_NEAR(l1.current[0], loadCurrentRms, 1e-9);
  EXPECT_NEAR(l1.voltage[0], 0.4 * std::sqrt(3.0) * 12.5, 1e-9);
  EXPECT_NEAR(c1.voltage[0], 10.0, 1e-9);
  EXPECT_NEAR(c1.current[0], 10.0 / (50.0 / std::sqrt(3.0)) / std::sqrt(2.0), 1e-9);
  EXPECT_EQ(c1.power[0], 0.0);
  EXPECT_EQ(l1.power[0], 0.0);
  EXPECT_EQ(l1.peakCurrentHz, 100e6);

  // Twice the drive: currents and voltages by root two, powers double.
  Design doubled = design;
  doubled.parts.drivePower = 2.0;
  const StressReport twice = ComputeStress(doubled, EvaluateSweep(doubled));
  EXPECT_NEAR(twice.components[1].current[0], loadCurrentRms * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(twice.loadPower[0], 2.0, 1e-9);
}

// The heaviest design with real parts: what goes in is what the load takes plus what every part,
// line and stub dissipates, at every point; and the series resistor next to the load carries the
// load's current, so the load's power is I^2 R_load.
TEST(ComponentStress, PowerIntoTheNetworkIsTheLoadsAndTheLosses) {
  Design design = bench::HeaviestDesign();
  design.parts.realParts = true;
  const SweepResult result = EvaluateSweep(design);
  const StressReport report = ComputeStress(design, result);
  ASSERT_EQ(report.components.back().name, "R1");
  for (int k = 0; k < report.pointCount; ++k) {
    const auto point = static_cast<std::size_t>(k);
    double losses = 0;
    for (const ComponentStress& row : report.components) {
      losses += row.power[point];
      EXPECT_GE(row.power[point], -1e-12) << row.name;
    }
    EXPECT_NEAR(report.inputPower[point], report.loadPower[point] + losses, 1e-9) << k;
    const double loadCurrent = report.components.back().current[point];
    EXPECT_NEAR(report.loadPower[point], loadCurrent * loadCurrent * design.loadResistance, 1e-9) << k;
    EXPECT_GT(report.components[0].power[point], 0.0);  // the real inductor L1 loses something
  }
}

TEST(ComponentStress, MarksPartsOverTheirRatings) {
  Design design = LSection();
  FamilyOf(design.parts, PartFamily::Inductor).currentRating = 0.25;  // A rms; L1 carries 0.283
  FamilyOf(design.parts, PartFamily::Capacitor).voltageRating = 50;   // C1 sees 10 V
  StressReport report = ComputeStress(design, EvaluateSweep(design));
  EXPECT_TRUE(report.components[1].overCurrent);
  EXPECT_FALSE(report.components[1].overVoltage);
  EXPECT_FALSE(report.components[0].overVoltage);
  EXPECT_EQ(report.OverRatingCount(), 1);
  // The capacitor's own rating takes the place of its family's.
  design.components[0].parts[1].voltageRating = 6.3;
  report = ComputeStress(design, EvaluateSweep(design));
  EXPECT_TRUE(report.components[0].overVoltage);
  EXPECT_EQ(report.components[0].voltageRating, 6.3);
  EXPECT_EQ(report.OverRatingCount(), 2);
}

}  // namespace
}  // namespace kestrand
