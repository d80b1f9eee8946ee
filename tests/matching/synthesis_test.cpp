// tests/matching/synthesis_test.cpp: every proposed network matches by the program's own
// evaluation, in the design's units, with the loaded Q asked for; what cannot be matched says why.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/point_figures.h"
#include "matching/network_edit.h"
#include "matching/synthesis.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

struct LoadCase {
  const char* name;
  Impedance load;
  double frequencyHz;
  // Solutions expected per form: L, Pi, T, stub, quarter wave.
  std::array<int, 5> counts;
};

class EveryForm : public ::testing::TestWithParam<LoadCase> {};

// The loads of the textbook examples and one from each region of the chart, at frequencies from
// a few megahertz to gigahertz, with the units of a new design (MHz, pF, nH) and Z0 = 50 ohm.
TEST_P(EveryForm, MatchesByTheProgramsEvaluation) {
  const LoadCase& c = GetParam();
  Design design = testing::NewTestDesign();
  MatchRequest request;
  request.frequencyHz = c.frequencyHz;
  request.load = c.load;
  request.loadedQ = 8.0;
  const SynthesisResult result = SynthesiseMatches(design, request, BandPoints{});
  std::map<MatchForm, int> counts;
  for (const MatchSolution& s : result.solutions) {
    SCOPED_TRACE(std::string(MatchFormName(s.form)) + ": " + s.name);
    ++counts[s.form];
    // Evaluated again here, from the design as "Use" would leave it.
    Design used = design;
    ASSERT_TRUE(ReplaceNetwork(used, s.components));
    SweepResult evaluated;
    const double f[] = {c.frequencyHz};
    const Impedance load[] = {c.load};
    EvaluateAt(used, f, load, evaluated);
    const double m = std::abs(evaluated.gamma[0]);
    EXPECT_LT(m, 1e-6);
    EXPECT_EQ(s.matchMagnitude, m);
    EXPECT_EQ(CFormat("%3.2f", Vswr(m)), "1.00");
    EXPECT_FALSE(s.worstVswr.has_value());
    if (s.form == MatchForm::PiNetwork || s.form == MatchForm::TeeNetwork) {
      EXPECT_NEAR(s.loadedQ, 8.0, 1e-9);
    }
    for (const Component& component : s.components) {
      EXPECT_TRUE(IsElementKind(component.kind));
      for (double v : {component.inductance, component.capacitance, component.lineLength,
                       component.lineImpedance})
        EXPECT_GT(v, 0.0);
    }
  }
  const MatchForm forms[] = {MatchForm::LSection, MatchForm::PiNetwork, MatchForm::TeeNetwork,
                             MatchForm::ShuntStub, MatchForm::QuarterWave};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(counts[forms[i]], c.counts[static_cast<std::size_t>(i)]) << MatchFormName(forms[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Loads, EveryForm, ::testing::Values(
    LoadCase{"pozar_l_section", {200, -100}, 500e6, {2, 4, 4, 4, 2}},
    LoadCase{"pozar_stub", {60, -80}, 2e9, {2, 4, 4, 4, 2}},
    LoadCase{"low_resistive", {12.5, 0}, 10e6, {2, 4, 4, 4, 1}},
    LoadCase{"high_resistive", {300, 0}, 146e6, {2, 4, 4, 4, 1}},
    LoadCase{"low_inductive", {5, 20}, 30e6, {4, 4, 4, 4, 2}},
    LoadCase{"capacitive_antenna", {8, -120}, 3.5e6, {4, 4, 4, 4, 2}},
    LoadCase{"on_the_r_circle", {50, 30}, 100e6, {3, 4, 4, 4, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SynthesiseMatches, PozarsLSectionsAsComponentsOfTheStrip) {
  Design design = testing::NewTestDesign();
  design.sourceImpedance = 100.0;
  MatchRequest request;
  request.frequencyHz = 500e6;
  request.load = Impedance(200, -100);
  request.forms = {MatchForm::LSection};
  const SynthesisResult result = SynthesiseMatches(design, request, BandPoints{});
  ASSERT_EQ(result.solutions.size(), 2u);
  EXPECT_EQ(result.solutions[0].name, "series L, shunt C (low-pass)");
  EXPECT_EQ(ComponentSummary(design, result.solutions[0].components[0]), "series L 38.98 nH");
  EXPECT_EQ(ComponentSummary(design, result.solutions[0].components[1]), "shunt C 0.9228 pF");
  EXPECT_EQ(result.solutions[1].name, "series C, shunt L (high-pass)");
  // Q of the node between the two: sqrt(RL (1 + QL^2) / Z0 - 1) with the load's parallel
  // resistance 250 ohm: 1.2247.
  EXPECT_NEAR(result.solutions[0].loadedQ, std::sqrt(250.0 / 100.0 - 1.0), 1e-9);
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_EQ(result.notes[0].form, MatchForm::LSection);
}

TEST(SynthesiseMatches, LinesAreStatedAtTheMatchFrequencyInTheDesignsUnit) {
  Design design = testing::NewTestDesign();
  MatchRequest request;
  request.frequencyHz = 2e9;
  request.load = Impedance(60, -80);
  request.forms = {MatchForm::ShuntStub};
  const SynthesisResult result = SynthesiseMatches(design, request, BandPoints{});
  ASSERT_EQ(result.solutions.size(), 4u);
  const Component& stub = result.solutions[1].components[0];
  EXPECT_EQ(result.solutions[1].name, "shorted stub, line");
  EXPECT_EQ(stub.kind, Kind::ShortedStub);
  EXPECT_EQ(stub.attenuationFrequency, 2000.0);  // MHz
  EXPECT_NEAR(stub.lineLength / 360.0, 0.095, 0.0005);
  EXPECT_EQ(ComponentSummary(design, result.solutions[1].components[1]), "line 39.75 deg Zo 50 ohm");
}

TEST(SynthesiseMatches, JudgesEachNetworkOverTheBand) {
  Design design = testing::NewTestDesign();
  design.lowFrequency = 90;
  design.highFrequency = 110;
  design.pointCount = 21;
  design.loadResistance = 10;
  design.loadReactance = 0;
  const SweepResult sweep = EvaluateSweep(design);
  MatchRequest request;
  request.frequencyHz = 100e6;
  request.load = Impedance(10, 0);
  request.forms = {MatchForm::LSection, MatchForm::PiNetwork};
  request.loadedQ = 6;
  const SynthesisResult result = SynthesiseMatches(design, request, AllSweepPoints(sweep));
  ASSERT_EQ(result.solutions.size(), 6u);
  double lWorst = 0, piBest = 1e9;
  for (const MatchSolution& s : result.solutions) {
    ASSERT_TRUE(s.worstVswr.has_value());
    EXPECT_GT(*s.worstVswr, 1.0);
    if (s.form == MatchForm::LSection) lWorst = std::max(lWorst, *s.worstVswr);
    if (s.form == MatchForm::PiNetwork) piBest = std::min(piBest, *s.worstVswr);
  }
  // The L section's Q of 2 is lower than the Pi's 6: it covers the band better.
  EXPECT_LT(lWorst, piBest);
}

TEST(SynthesiseMatches, ALoadNoNetworkMatchesSaysWhyForEveryForm) {
  Design design = testing::NewTestDesign();
  MatchRequest request;
  request.frequencyHz = 100e6;
  request.load = Impedance(-20, 5);
  const SynthesisResult result = SynthesiseMatches(design, request, BandPoints{});
  EXPECT_TRUE(result.solutions.empty());
  ASSERT_EQ(result.notes.size(), 5u);
  for (const FormNote& note : result.notes)
    EXPECT_EQ(note.text, "The load has no positive resistance; no lossless network matches it.");

  request.load = Impedance(50, 10);
  request.frequencyHz = 0;
  const SynthesisResult atZero = SynthesiseMatches(design, request, BandPoints{});
  EXPECT_TRUE(atZero.solutions.empty());
  ASSERT_FALSE(atZero.notes.empty());
  EXPECT_EQ(atZero.notes[0].text, "The match frequency must be above 0 Hz.");
}

// A capacitor acts at least as 1e-6 S: a network that needs a smaller one misses and is left out,
// with a note, rather than listed as a match it is not.
TEST(SynthesiseMatches, NetworksBeyondWhatComponentsHoldAreLeftOutWithANote) {
  Design design = testing::NewTestDesign();
  MatchRequest request;
  request.frequencyHz = 1e3;  // at 1 kHz a susceptance of 1e-6 S is 159 pF
  request.load = Impedance(5e6, 0);
  request.forms = {MatchForm::LSection};
  design.sourceImpedance = 1e6;
  const SynthesisResult result = SynthesiseMatches(design, request, BandPoints{});
  for (const MatchSolution& s : result.solutions) EXPECT_LT(s.matchMagnitude, kMatchTolerance);
  bool noted = false;
  for (const FormNote& note : result.notes)
    noted = noted || note.text.find("cannot hold") != std::string::npos;
  EXPECT_TRUE(noted);
  EXPECT_LT(result.solutions.size(), 2u);
}

TEST(ReplaceNetwork, PutsTheNetworkInTheStripAndRenumbers) {
  Design design = testing::NewTestDesign();
  for (int i = 0; i < 4; ++i) testing::AppendForTest(design, Kind::SeriesResistor);
  design.selectedSlot = 3;
  Component l, c;
  l.kind = Kind::SeriesInductor;
  l.inductance = 12;
  c.kind = Kind::ShuntCapacitor;
  c.capacitance = 3;
  const Component network[] = {l, c};
  ASSERT_TRUE(ReplaceNetwork(design, network));
  EXPECT_EQ(design.lastSlot, 2);
  EXPECT_EQ(design.selectedSlot, 0);
  EXPECT_EQ(design.components[0].kind, Kind::SeriesInductor);
  EXPECT_EQ(design.components[0].inductance, 12);
  EXPECT_EQ(design.components[0].inductorNumber, 1);
  EXPECT_EQ(design.components[1].capacitorNumber, 1);
  EXPECT_EQ(design.components[1].slot, 1);
  EXPECT_EQ(design.components[2].kind, Kind::NetworkEnd);
  EXPECT_EQ(design.components[3].kind, Kind::EmptySlot);
  EXPECT_EQ(design.components[4].kind, Kind::EmptySlot);
  EXPECT_EQ(NetworkComponents(design).size(), 2u);

  const Design before = design;
  const std::vector<Component> tooMany(10, l);
  EXPECT_FALSE(ReplaceNetwork(design, tooMany));
  Component end;
  end.kind = Kind::NetworkEnd;
  const Component withEnd[] = {l, end};
  EXPECT_FALSE(ReplaceNetwork(design, withEnd));
  EXPECT_EQ(design.lastSlot, before.lastSlot);
  EXPECT_EQ(design.components[0].inductance, before.components[0].inductance);
}

}  // namespace
}  // namespace kestrand
