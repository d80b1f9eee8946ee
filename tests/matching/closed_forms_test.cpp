// tests/matching/closed_forms_test.cpp: the L sections, Pi and T networks, stubs and quarter-wave
// transformers against textbook examples and the closed forms they come from.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "design/transform.h"
#include "matching/element_components.h"
#include "matching/line_match.h"
#include "matching/lumped_match.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Complex = std::complex<double>;
using Kind = ComponentKind;
using EK = ElementKind;

std::vector<EK> KindsOf(const ElementNetwork& network) {
  std::vector<EK> kinds;
  for (const MatchElement& e : network) kinds.push_back(e.kind);
  return kinds;
}

// The textbook's L-section example: ZL = 200 - j100 ohm on 100 ohm at 500 MHz. The load lies
// outside the 1 + jx circle, so only the shunt element at the load works: b = 0.29, x = 1.22
// (C = 0.92 pF, L = 38.98 nH) and b = -0.69, x = -1.22 (L = 46.1 nH, C = 2.599 pF). The book
// prints 38.8 nH and 2.61 pF from x rounded to 1.22 first.
TEST(LSections, TheTextbookExample) {
  const double z0 = 100.0;
  const FormNetworks form = LSections(Complex(200.0, -100.0), z0);
  ASSERT_EQ(form.networks.size(), 2u);
  ASSERT_EQ(form.notes.size(), 1u);
  EXPECT_NE(form.notes[0].find("series element at the load"), std::string::npos);
  const double expectedB[] = {0.29, -0.69}, expectedX[] = {1.22, -1.22};
  for (std::size_t i = 0; i < 2; ++i) {
    const ElementNetwork& n = form.networks[i];
    ASSERT_EQ(KindsOf(n), (std::vector<EK>{EK::SeriesReactance, EK::ShuntSusceptance}));
    EXPECT_NEAR(n[1].value * z0, expectedB[i], 0.005);
    EXPECT_NEAR(n[0].value / z0, expectedX[i], 0.005);
  }
  Design design = testing::NewTestDesign();  // pF and nH
  const std::vector<Component> first = ElementComponents(design, form.networks[0], 500e6);
  const std::vector<Component> second = ElementComponents(design, form.networks[1], 500e6);
  EXPECT_EQ(first[0].kind, Kind::SeriesInductor);
  EXPECT_NEAR(first[0].inductance, 38.98, 0.005);
  EXPECT_EQ(first[1].kind, Kind::ShuntCapacitor);
  EXPECT_NEAR(first[1].capacitance, 0.92, 0.005);
  EXPECT_EQ(second[0].kind, Kind::SeriesCapacitor);
  EXPECT_NEAR(second[0].capacitance, 2.599, 0.0005);
  EXPECT_EQ(second[1].kind, Kind::ShuntInductor);
  EXPECT_NEAR(second[1].inductance, 46.1, 0.05);
}

// For a real load the two topologies are the textbook's: Q = sqrt(Rh / Rl - 1) and the
// reactances Q Rl in series, Q / Rh in shunt.
TEST(LSections, RealLoadsFollowTheQFormula) {
  const double z0 = 50.0;
  for (double r : {10.0, 250.0}) {
    SCOPED_TRACE(r);
    const FormNetworks form = LSections(Complex(r, 0.0), z0);
    ASSERT_EQ(form.networks.size(), 2u);
    const double rh = std::max(r, z0), rl = std::min(r, z0), q = std::sqrt(rh / rl - 1.0);
    for (const ElementNetwork& n : form.networks) {
      ASSERT_EQ(n.size(), 2u);
      const MatchElement& series = n[0].kind == EK::SeriesReactance ? n[0] : n[1];
      const MatchElement& shunt = n[0].kind == EK::ShuntSusceptance ? n[0] : n[1];
      EXPECT_NEAR(std::abs(series.value), q * rl, 1e-9);
      EXPECT_NEAR(std::abs(shunt.value), q / rh, 1e-12);
      // A real load gives the low-pass (series L, shunt C) and the high-pass form.
      EXPECT_GT(series.value * shunt.value, 0.0);
    }
    // The shunt element sits on the side of the larger resistance.
    EXPECT_EQ(form.networks[0][r > z0 ? 1 : 0].kind, EK::ShuntSusceptance);
  }
}

TEST(LSections, OnTheUnitCirclesOneElementIsLeft) {
  // R = Z0: a series element alone cancels the reactance; G = 1/Z0: a shunt element alone.
  const FormNetworks seriesOnly = LSections(Complex(50.0, 30.0), 50.0);
  bool sawSingle = false;
  for (const ElementNetwork& n : seriesOnly.networks) {
    if (n.size() == 1) {
      sawSingle = true;
      EXPECT_EQ(n[0].kind, EK::SeriesReactance);
      EXPECT_NEAR(n[0].value, -30.0, 1e-9);
    }
  }
  EXPECT_TRUE(sawSingle);
  const Complex onConductanceCircle = 1.0 / Complex(1.0 / 50.0, 0.01);
  const FormNetworks shuntOnly = LSections(onConductanceCircle, 50.0);
  ASSERT_FALSE(shuntOnly.networks.empty());
  EXPECT_EQ(KindsOf(shuntOnly.networks[0]), std::vector<EK>{EK::ShuntSusceptance});
  EXPECT_NEAR(shuntOnly.networks[0][0].value, -0.01, 1e-12);
}

TEST(LSections, LoadsNoLosslessNetworkMatchesSayWhy) {
  struct Case { Complex load; const char* words; };
  for (const Case& c : {Case{{-5.0, 10.0}, "no positive resistance"},
                        Case{{0.0, 10.0}, "no positive resistance"},
                        Case{{NAN, 0.0}, "no positive resistance"},
                        Case{{50.0, 0.0}, "already matched"}}) {
    SCOPED_TRACE(c.words);
    const FormNetworks form = LSections(c.load, 50.0);
    EXPECT_TRUE(form.networks.empty());
    ASSERT_EQ(form.notes.size(), 1u);
    EXPECT_NE(form.notes[0].find(c.words), std::string::npos);
  }
}

// Pi for Rs = 100, RL = 1000 ohm, Q = 15: Rv = RL / (1 + Q^2) = 4.425 ohm; the load side has
// |B| = Q / RL = 0.015 S, the source side |B| = Q1 / Rs with Q1 = sqrt(Rs / Rv - 1) = 4.648, and
// the series reactance of the low-pass form is Rv (Q + Q1) = 86.94 ohm.
TEST(PiNetworks, TheClosedFormForRealEnds) {
  const double z0 = 100.0, rl = 1000.0, q = 15.0;
  const FormNetworks form = PiNetworks(Complex(rl, 0.0), z0, q);
  ASSERT_EQ(form.networks.size(), 4u);
  const double rv = rl / (1.0 + q * q), q1 = std::sqrt(z0 / rv - 1.0);
  bool sawLowPass = false;
  for (const ElementNetwork& n : form.networks) {
    ASSERT_EQ(KindsOf(n),
              (std::vector<EK>{EK::ShuntSusceptance, EK::SeriesReactance, EK::ShuntSusceptance}));
    EXPECT_NEAR(std::abs(n[0].value), q1 / z0, 1e-12);
    EXPECT_NEAR(std::abs(n[2].value), q / rl, 1e-12);
    if (n[0].value > 0 && n[2].value > 0) {
      sawLowPass = true;
      EXPECT_NEAR(n[1].value, rv * (q + q1), 1e-9);
      EXPECT_NEAR(n[1].value, 86.94, 0.005);
    }
  }
  EXPECT_TRUE(sawLowPass);
}

// T for Rs = 10, RL = 50 ohm, Q = 10: Rv = Rs (1 + Q^2) = 1010 ohm; the series reactances are
// Q Rs = 100 ohm and QL RL with QL = sqrt(Rv / RL - 1); the shunt susceptance of the low-pass form
// (Q + QL) / Rv.
TEST(TeeNetworks, TheClosedFormForRealEnds) {
  const double z0 = 10.0, rl = 50.0, q = 10.0;
  const FormNetworks form = TeeNetworks(Complex(rl, 0.0), z0, q);
  ASSERT_EQ(form.networks.size(), 4u);
  const double rv = z0 * (1.0 + q * q), ql = std::sqrt(rv / rl - 1.0);
  for (const ElementNetwork& n : form.networks) {
    ASSERT_EQ(KindsOf(n),
              (std::vector<EK>{EK::SeriesReactance, EK::ShuntSusceptance, EK::SeriesReactance}));
    EXPECT_NEAR(std::abs(n[0].value), q * z0, 1e-9);
    EXPECT_NEAR(std::abs(n[2].value), ql * rl, 1e-9);
    if (n[0].value > 0 && n[2].value > 0) {
      EXPECT_NEAR(n[1].value, (q + ql) / rv, 1e-12);
    }
  }
}

TEST(PiAndTee, AQAtOrBelowTheLSectionsIsRefusedWithTheLeastQ) {
  const Complex load(200.0, 0.0);
  const double least = std::sqrt(200.0 / 50.0 - 1.0);  // 1.732
  EXPECT_NEAR(LeastPiQ(load, 50.0), least, 1e-12);
  EXPECT_NEAR(LeastTeeQ(load, 50.0), least, 1e-12);
  for (const FormNetworks& form : {PiNetworks(load, 50.0, 1.5), TeeNetworks(load, 50.0, least),
                                   PiNetworks(load, 50.0, NAN)}) {
    EXPECT_TRUE(form.networks.empty());
    ASSERT_EQ(form.notes.size(), 1u);
    EXPECT_NE(form.notes[0].find("needs a Q above 1.73"), std::string::npos) << form.notes[0];
  }
  // A complex load: the Pi works against its parallel resistance, the T against its series one.
  const Complex complexLoad(20.0, 40.0);  // parallel resistance 100 ohm
  EXPECT_NEAR(LeastPiQ(complexLoad, 50.0), 1.0, 1e-12);
  EXPECT_NEAR(LeastTeeQ(complexLoad, 50.0), std::sqrt(50.0 / 20.0 - 1.0), 1e-12);
}

// The textbook's single-stub example: ZL = 60 - j80 ohm on 50 ohm at 2 GHz. The stub sits
// d = 0.110 wavelength or 0.259 wavelength from the load; the book's short-circuited stubs there
// are 0.095 and 0.405 wavelength long; the open stubs that do the same are a quarter wave longer
// or shorter, 0.345 and 0.155 wavelength.
TEST(StubMatches, TheTextbookExample) {
  const FormNetworks form = StubMatches(Complex(60.0, -80.0), 50.0);
  ASSERT_EQ(form.networks.size(), 4u);
  struct Expected { EK stub; double stubLength, position; };
  const Expected expected[] = {{EK::OpenStub, 0.345, 0.110}, {EK::ShortedStub, 0.095, 0.110},
                               {EK::OpenStub, 0.155, 0.259}, {EK::ShortedStub, 0.405, 0.259}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ElementNetwork& n = form.networks[i];
    ASSERT_EQ(KindsOf(n), (std::vector<EK>{expected[i].stub, EK::SeriesLine}));
    EXPECT_NEAR(n[0].value, expected[i].stubLength, 0.0005);
    EXPECT_NEAR(n[1].value, expected[i].position, 0.0005);
    EXPECT_EQ(n[0].zo, 50.0);
    EXPECT_EQ(n[1].zo, 50.0);
  }
}

TEST(StubMatches, AResistanceOfZ0PutsOneStubAQuarterWaveOut) {
  const FormNetworks form = StubMatches(Complex(50.0, 40.0), 50.0);
  ASSERT_EQ(form.networks.size(), 4u);
  // t = -X / (2 Z0) for one, the infinite root (a quarter wave) for the other.
  EXPECT_NEAR(form.networks[0][1].value, (std::numbers::pi + std::atan(-0.4)) / (2 * std::numbers::pi), 1e-12);
  EXPECT_NEAR(form.networks[2][1].value, 0.25, 1e-12);
}

// A load of conductance 1/Z0 needs no line: the stub alone, at the load.
TEST(StubMatches, NoLineWhereTheConductanceIsRightAlready) {
  const Complex load = 1.0 / Complex(1.0 / 50.0, -0.01);
  const FormNetworks form = StubMatches(load, 50.0);
  bool sawStubAlone = false;
  for (const ElementNetwork& n : form.networks) {
    if (n.size() == 1) {
      sawStubAlone = true;
      EXPECT_NE(n[0].kind, EK::SeriesLine);
    }
  }
  EXPECT_TRUE(sawStubAlone);
}

TEST(QuarterWaveMatches, ARealLoadTakesTheGeometricMean) {
  const FormNetworks form = QuarterWaveMatches(Complex(100.0, 0.0), 50.0);
  ASSERT_EQ(form.networks.size(), 1u);
  ASSERT_EQ(form.networks[0].size(), 1u);
  EXPECT_EQ(form.networks[0][0].kind, EK::SeriesLine);
  EXPECT_DOUBLE_EQ(form.networks[0][0].value, 0.25);
  EXPECT_NEAR(form.networks[0][0].zo, 70.7107, 0.0001);
}

// ZL = 100 + j50 on 50 ohm: |gamma| = 0.4472, angle 26.57 degrees, VSWR 2.618. The voltage
// maximum lies 26.57 / 720 = 0.0369 wavelength from the load (R = 130.9 ohm, transformer 80.9
// ohm), the minimum a quarter wave further (R = 19.1 ohm, transformer 30.9 ohm).
TEST(QuarterWaveMatches, AComplexLoadIsMadeRealFirst) {
  const FormNetworks form = QuarterWaveMatches(Complex(100.0, 50.0), 50.0);
  ASSERT_EQ(form.networks.size(), 2u);
  const double vswr = (1 + std::sqrt(0.2)) / (1 - std::sqrt(0.2));
  const double atMaximum = std::atan2(1.0, 2.0) / (4 * std::numbers::pi);
  struct Expected { double position, zo; };
  const Expected expected[] = {{atMaximum, 50.0 * std::sqrt(vswr)}, {atMaximum + 0.25, 50.0 / std::sqrt(vswr)}};
  for (std::size_t i = 0; i < 2; ++i) {
    const ElementNetwork& n = form.networks[i];
    ASSERT_EQ(KindsOf(n), (std::vector<EK>{EK::SeriesLine, EK::SeriesLine}));
    EXPECT_DOUBLE_EQ(n[0].value, 0.25);
    EXPECT_NEAR(n[0].zo, expected[i].zo, 1e-9);
    EXPECT_NEAR(n[1].value, expected[i].position, 1e-12);
    EXPECT_EQ(n[1].zo, 50.0);
  }
  EXPECT_NEAR(expected[0].zo, 80.9, 0.05);
  EXPECT_NEAR(expected[1].zo, 30.9, 0.05);
}

// The components state each element in the design's units, at the match frequency.
TEST(ElementComponents, ValuesInTheDesignsUnits) {
  Design design = testing::NewTestDesign();
  design.frequencyUnit = 1;     // kHz
  design.capacitanceUnit = 1;   // nF
  design.inductanceUnit = 1;    // uH
  const double f = 1e6, omega = AngularFrequency(f);
  const ElementNetwork network = {{EK::SeriesReactance, 100.0, 0}, {EK::SeriesReactance, -100.0, 0},
                                  {EK::ShuntSusceptance, 0.01, 0}, {EK::ShuntSusceptance, -0.01, 0},
                                  {EK::OpenStub, 0.125, 75.0}};
  const std::vector<Component> c = ElementComponents(design, network, f);
  EXPECT_EQ(c[0].kind, Kind::SeriesInductor);
  EXPECT_NEAR(c[0].inductance, 100.0 / omega * 1e6, 1e-9);
  EXPECT_EQ(c[1].kind, Kind::SeriesCapacitor);
  EXPECT_NEAR(c[1].capacitance, 1.0 / (omega * 100.0) * 1e9, 1e-12);
  EXPECT_EQ(c[2].kind, Kind::ShuntCapacitor);
  EXPECT_NEAR(c[2].capacitance, 0.01 / omega * 1e9, 1e-12);
  EXPECT_EQ(c[3].kind, Kind::ShuntInductor);
  EXPECT_NEAR(c[3].inductance, 1.0 / (omega * 0.01) * 1e6, 1e-9);
  EXPECT_EQ(c[4].kind, Kind::OpenStub);
  EXPECT_NEAR(c[4].lineLength, 45.0, 1e-6);  // 45 degrees in the program's degrees
  EXPECT_EQ(c[4].lineImpedance, 75.0);
  EXPECT_DOUBLE_EQ(c[4].attenuationFrequency, 1000.0);  // kHz
  EXPECT_EQ(c[4].attenuation, 0.0);
}

}  // namespace
}  // namespace kestrand
