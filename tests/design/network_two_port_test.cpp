// tests/design/network_two_port_test.cpp: the network as a two-port: single elements against their
// textbook S-parameters, and every kind together loaded with the design's load against the sweep.
#include <gtest/gtest.h>

#include <cmath>

#include "design/evaluation.h"
#include "design/network_two_port.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using testing::AppendForTest;
using testing::NewTestDesign;

void ExpectNear(Impedance actual, Impedance expected, double tolerance, const char* what) {
  EXPECT_NEAR(std::abs(actual - expected), 0.0, tolerance) << what << ": " << actual.real() << " "
                                                           << actual.imag();
}

Design OneComponent(Kind kind) {
  Design design = NewTestDesign();  // Z0 50 ohm; units MHz, pF, nH
  AppendForTest(design, kind);
  return design;
}

TEST(NetworkScattering, AnEmptyNetworkIsAThroughConnection) {
  const ScatteringMatrix s = NetworkScattering(NewTestDesign(), 1e6);
  EXPECT_EQ(s.s11, Impedance(0, 0));
  EXPECT_EQ(s.s21, Impedance(1, 0));
  EXPECT_EQ(s.s12, Impedance(1, 0));
  EXPECT_EQ(s.s22, Impedance(0, 0));
}

TEST(NetworkScattering, SingleElementsGiveTheirTextbookValues) {
  // A 50 ohm resistor against 50 ohm: in series S11 = 1/3, S21 = 2/3; in shunt S11 = -1/3.
  ScatteringMatrix s = NetworkScattering(OneComponent(Kind::SeriesResistor), 1e6);
  ExpectNear(s.s11, 1.0 / 3, 1e-15, "series R S11");
  ExpectNear(s.s22, 1.0 / 3, 1e-15, "series R S22");
  ExpectNear(s.s21, 2.0 / 3, 1e-15, "series R S21");
  s = NetworkScattering(OneComponent(Kind::ShuntResistor), 1e6);
  ExpectNear(s.s11, -1.0 / 3, 1e-15, "shunt R S11");
  ExpectNear(s.s21, 2.0 / 3, 1e-15, "shunt R S21");

  // A 2:1 transformer shows 200 ohm at port 1 for 50 at port 2.
  Design transformer = OneComponent(Kind::Transformer);
  transformer.components[0].primaryTurns = 2;
  s = NetworkScattering(transformer, 1e6);
  ExpectNear(s.s11, 0.6, 1e-15, "transformer S11");
  ExpectNear(s.s22, -0.6, 1e-15, "transformer S22");
  ExpectNear(s.s21, 0.8, 1e-15, "transformer S21");

  // A lossless 100 ohm line a quarter wave long: S11 = (100^2 - 50^2) / (100^2 + 50^2), S21 = -j0.8.
  Design line = OneComponent(Kind::SeriesLine);
  line.components[0].lineImpedance = 100;
  s = NetworkScattering(line, 1e6);
  ExpectNear(s.s11, 0.6, 1e-8, "quarter wave S11");
  ExpectNear(s.s21, Impedance(0, -0.8), 1e-8, "quarter wave S21");
  EXPECT_EQ(s.s12, s.s21);
}

TEST(NetworkScattering, AnEnormousLossPassesNothingAndOverflowsNothing) {
  Design line = OneComponent(Kind::SeriesLine);
  line.components[0].attenuation = 1e5;  // dB, far past where cosh overflows
  const ScatteringMatrix s = NetworkScattering(line, 1e6);
  EXPECT_EQ(s.s21, Impedance(0, 0));
  ExpectNear(s.s11, 0.0, 1e-15, "matched line of 50 ohm");
}

// Every kind in one chain, values chosen so that no floor of the sweep's steps applies.
Design EveryKind() {
  Design d = NewTestDesign();
  d.lowFrequency = 50;
  d.highFrequency = 450;
  d.pointCount = 9;
  d.loadResistance = 30;
  d.loadReactance = -20;
  const Kind kinds[] = {Kind::SeriesInductor, Kind::ShuntCapacitor, Kind::SeriesLine,
                        Kind::ShuntInductor,  Kind::SeriesCapacitor, Kind::ShortedStub,
                        Kind::OpenStub,       Kind::Transformer,     Kind::SeriesParallelLC};
  for (const Kind kind : kinds) AppendForTest(d, kind);
  Component* c = d.components.data();
  c[0].inductance = 27;
  c[1].capacitance = 6.8;
  c[2].lineLength = 35;
  c[2].lineImpedance = 75;
  c[2].attenuationFrequency = 100;
  c[2].attenuation = 0.4;
  c[3].inductance = 120;
  c[4].capacitance = 15;
  c[5].lineLength = 60;
  c[5].attenuationFrequency = 200;
  c[5].attenuation = 0.2;
  c[6].lineLength = 25;
  c[6].lineImpedance = 35;
  c[6].attenuationFrequency = 300;
  c[6].attenuation = 0.1;
  c[7].primaryTurns = 1.4;
  c[8].inductance = 33;
  c[8].capacitance = 22;
  return d;
}

TEST(NetworkScattering, LoadedWithTheDesignsLoadGivesTheSweep) {
  for (const bool withShuntPair : {false, true}) {
    Design design = EveryKind();
    if (withShuntPair) {  // the kinds that did not fit in nine slots, in place of three others
      design.components[1].kind = Kind::ShuntResistor;
      design.components[1].resistance = 200;
      design.components[4].kind = Kind::SeriesResistor;
      design.components[4].resistance = 12;
      design.components[8].kind = Kind::ShuntSeriesLC;
    }
    const SweepResult sweep = EvaluateSweep(design);
    ASSERT_EQ(sweep.pointCount, 9);
    for (std::size_t k = 0; k < 9; ++k) {
      const ScatteringMatrix s = NetworkScattering(design, sweep.frequencyHz[k]);
      const Impedance gamma = LoadedReflection(s, 50.0, Impedance(30, -20));
      ExpectNear(gamma, sweep.gamma[k], 1e-12, withShuntPair ? "with the shunt pair" : "every kind");
    }
  }
}

// In the real-parts mode the two-port is built of the real parts the sweep evaluates.
TEST(NetworkScattering, InTheRealPartsModeLoadedGivesTheSweep) {
  for (const bool withShuntPair : {false, true}) {
    Design design = EveryKind();
    if (withShuntPair) design.components[8].kind = Kind::ShuntSeriesLC;
    design.parts.realParts = true;
    FamilyOf(design.parts, PartFamily::Inductor).model = PartModel{20, 100e6, QLaw::SquareRoot, 400e6};
    const SweepResult sweep = EvaluateSweep(design);
    for (std::size_t k = 0; k < static_cast<std::size_t>(sweep.pointCount); ++k) {
      const ScatteringMatrix s = NetworkScattering(design, sweep.frequencyHz[k]);
      ExpectNear(LoadedReflection(s, 50.0, Impedance(30, -20)), sweep.gamma[k], 1e-12, "real parts");
    }
    design.parts.realParts = false;
    EXPECT_GT(std::abs(LoadedReflection(NetworkScattering(design, sweep.frequencyHz[4]), 50.0, Impedance(30, -20)) -
                       sweep.gamma[4]),
              1e-3);
  }
}

TEST(NetworkScattering, LeavesTheDesignAsItWas) {
  Design design = OneComponent(Kind::SeriesResistor);
  design.components[0].resistance = 0;
  const ScatteringMatrix s = NetworkScattering(design, 1e6);
  EXPECT_EQ(design.components[0].resistance, 0.0);
  ExpectNear(s.s21, 1.0, 1e-15, "a resistor of 1e-20 ohm");
}

}  // namespace
}  // namespace kestrand
