// tests/design/real_parts_test.cpp: the real inductor and capacitor against hand-worked cases, the
// evaluation in the real-parts mode, and the evaluation unchanged to the bit with the mode off.
#include "design/real_parts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/constants.h"
#include "design/evaluation.h"
#include "design/point_figures.h"
#include "golden_sweeps.h"
#include "test_support.h"

namespace kestrand {
namespace {

constexpr double kF0 = 100e6;
const double kOmega0 = 2.0 * kPi * kF0;

PartModel Model(double q, QLaw law = QLaw::Constant, double srf = 0.0) {
  return PartModel{q, kF0, law, srf};
}

void ExpectNear(Impedance actual, Impedance expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual.real(), expected.real(), tolerance) << what;
  EXPECT_NEAR(actual.imag(), expected.imag(), tolerance) << what;
}

// An inductor at its self-resonant frequency: with X = omega L and R = X / Q the winding (R + jX)
// in parallel with Cp = 1 / (omega^2 L) gives (R^2 + X^2) / (R + j R^2 / X) = X^2 / R - jX.
TEST(RealParts, InductorAtItsSelfResonance) {
  const double henries = 100e-9;
  const double x = kOmega0 * henries;  // 62.83 ohm
  const Impedance z = RealInductorImpedance(henries, Model(50, QLaw::Constant, kF0), kF0);
  ExpectNear(z, Impedance(50.0 * x, -x), 1e-6, "inductor at 100 MHz");
  // Far below the resonance it is the winding: R + jX with R = X / Q.
  const Impedance low = RealInductorImpedance(henries, Model(50, QLaw::Constant, 1e12), kF0);
  ExpectNear(low, Impedance(x / 50.0, x), 1e-6, "inductor far below resonance");
}

// A capacitor at its self-resonance: the lead inductance cancels the reactance, leaving the ESR
// |X_C| / Q.
TEST(RealParts, CapacitorAtItsSelfResonance) {
  const double farads = 10e-12;
  const double xc = 1.0 / (kOmega0 * farads);  // 159.15 ohm
  ExpectNear(RealCapacitorImpedance(farads, Model(400, QLaw::Constant, kF0), kF0, true),
             Impedance(xc / 400.0, 0.0), 1e-9, "capacitor at 100 MHz");
  ExpectNear(RealCapacitorImpedance(farads, Model(0), kF0, true), Impedance(0.0, -xc), 1e-9,
             "lossless capacitor without self-resonance");
}

TEST(RealParts, QFollowsItsLaw) {
  EXPECT_DOUBLE_EQ(QAt(Model(40), 4 * kF0), 40);
  EXPECT_DOUBLE_EQ(QAt(Model(40, QLaw::SquareRoot), 4 * kF0), 80);
  EXPECT_DOUBLE_EQ(QAt(Model(40, QLaw::SquareRoot), kF0 / 4), 20);
  EXPECT_EQ(QAt(Model(0), kF0), 0.0);
  // Under the square-root law the loss resistance omega L / Q grows as the root of the frequency.
  const double henries = 1e-6;
  const double r1 = RealInductorImpedance(henries, Model(40, QLaw::SquareRoot), kF0).real();
  const double r4 = RealInductorImpedance(henries, Model(40, QLaw::SquareRoot), 4 * kF0).real();
  EXPECT_NEAR(r4 / r1, 2.0, 1e-12);
  // At 0 Hz the inductor is a short circuit and the capacitor as open as the floors allow.
  EXPECT_EQ(RealInductorImpedance(henries, Model(40, QLaw::SquareRoot, 1e9), 0.0), Impedance(0, 0));
  ExpectNear(RealCapacitorImpedance(1e-12, Model(40, QLaw::SquareRoot, 1e9), 0.0, true),
             Impedance(0, -1e6), 1e-9, "capacitor at 0 Hz");
}

// A series resonant circuit on a 50 ohm load, evaluated with the real-parts mode: L = 100 nH and C
// resonating with it at 100 MHz, Q_L = 50 and Q_C = 200, no self-resonance. At resonance the
// reactances cancel and the input is 50 + X / 50 + X / 200 ohm, X = omega0 L.
TEST(RealParts, SeriesResonantCircuitAtResonance) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesInductor);
  testing::AppendForTest(design, ComponentKind::SeriesCapacitor);
  design.components[0].inductance = 100;                                     // nH
  design.components[1].capacitance = 1e12 / (kOmega0 * kOmega0 * 100e-9);  // pF
  design.lowFrequency = design.highFrequency = 100;
  design.pointCount = 1;
  design.parts.realParts = true;
  FamilyOf(design.parts, PartFamily::Inductor).model = Model(50);
  FamilyOf(design.parts, PartFamily::Capacitor).model = Model(200);
  const SweepResult result = EvaluateSweep(design);
  const double x = kOmega0 * 100e-9;
  ExpectNear(result.Input(0), Impedance(50.0 + x / 50.0 + x / 200.0, 0.0), 1e-9, "series RLC");

  // A component's own model takes the place of its family's.
  design.components[0].parts[0].model = Model(25);
  ExpectNear(EvaluateSweep(design).Input(0), Impedance(50.0 + x / 25.0 + x / 200.0, 0.0), 1e-9,
             "series RLC with the inductor's own Q");
}

// The L-C pairs combine their parts' impedances: at resonance, with a lossy inductor, the parallel
// pair in series no longer opens but shows X^2 / R - jX, and the series pair in shunt leaves R.
TEST(RealParts, PairsUseTheirPartsImpedances) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesParallelLC);
  design.components[0].inductance = 100;
  design.components[0].capacitance = 1e12 / (kOmega0 * kOmega0 * 100e-9);
  design.lowFrequency = design.highFrequency = 100;
  design.pointCount = 1;
  design.parts.realParts = true;
  FamilyOf(design.parts, PartFamily::Inductor).model = Model(50);
  FamilyOf(design.parts, PartFamily::Capacitor).model = Model(0);
  // L with R = X / Q in parallel with a lossless C of -jX at resonance: (R + jX)(-jX) / R.
  const double x = kOmega0 * 100e-9;
  const double r = x / 50.0;
  const Impedance pair = Impedance(r, x) * Impedance(0, -x) / r;
  ExpectNear(EvaluateSweep(design).Input(0), Impedance(50, 0) + pair, 1e-6, "parallel pair");

  design.components[0].kind = ComponentKind::ShuntSeriesLC;
  // The series pair in shunt leaves only its loss resistance R across the load.
  const Impedance shunt = Impedance(r, 0) * Impedance(50, 0) / Impedance(r + 50, 0);
  ExpectNear(EvaluateSweep(design).Input(0), shunt, 1e-9, "series pair in shunt");
}

// Lossless parts without self-resonance, evaluated through the real-parts step, agree with the
// ideal evaluation of every lumped kind to rounding.
TEST(RealParts, LosslessRealPartsAreTheIdealOnes) {
  for (const golden::NamedDesign& named : golden::GoldenDesigns()) {
    Design real = named.design;
    real.parts.realParts = true;
    for (const PartFamily family : {PartFamily::Inductor, PartFamily::Capacitor})
      FamilyOf(real.parts, family).model = Model(0);
    const SweepResult ideal = EvaluateSweep(named.design);
    const SweepResult modelled = EvaluateSweep(real);
    ASSERT_EQ(ideal.pointCount, modelled.pointCount) << named.name;
    for (int k = 0; k < ideal.pointCount; ++k) {
      const Impedance expected = ideal.gamma[static_cast<std::size_t>(k)];
      const Impedance actual = modelled.gamma[static_cast<std::size_t>(k)];
      // A design of values beyond any part (a NaN inductance) is NaN either way.
      if (std::isnan(expected.real())) {
        EXPECT_TRUE(std::isnan(actual.real())) << named.name << " point " << k;
        continue;
      }
      EXPECT_NEAR(std::abs(actual - expected) / std::max(1.0, std::abs(expected)), 0.0, 1e-9)
          << named.name << " point " << k;
    }
  }
}

// With the mode off, models, tolerances, ratings and overrides change nothing, to the bit.
TEST(RealParts, ModeOffLeavesTheEvaluationAsItWas) {
  for (const golden::NamedDesign& named : golden::GoldenDesigns()) {
    Design options = named.design;
    FamilyOf(options.parts, PartFamily::Inductor).model = Model(3, QLaw::SquareRoot, 1e6);
    FamilyOf(options.parts, PartFamily::Capacitor).tolerancePercent = 20;
    options.components[0].parts[1].model = Model(7, QLaw::Constant, 2e6);
    options.parts.families[0].series = StandardSeries::E6;
    const SweepResult plain = EvaluateSweep(named.design);
    const SweepResult with = EvaluateSweep(options);
    for (int k = 0; k < plain.pointCount; ++k) {
      for (int slot = 0; slot <= plain.lastSlot; ++slot) {
        EXPECT_TRUE(golden::SameBits(plain.SourceSide(k, slot), with.SourceSide(k, slot)))
            << named.name << " point " << k << " slot " << slot;
        EXPECT_EQ(plain.Effect(k, slot), with.Effect(k, slot));
      }
    }
  }
}

}  // namespace
}  // namespace kestrand
