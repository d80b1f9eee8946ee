// tests/design/design_snapshot_test.cpp: what counts as a change of the design for undo, and what
// a restored snapshot keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "design/design_snapshot.h"
#include "design/measured_load.h"
#include "test_support.h"

namespace kestrand {
namespace {


using testing::TwoPointTouchstoneLoad;

// [C1, L1, end] in insert mode, C1 selected.
Design TwoParts() { return testing::WithParts({ComponentKind::SeriesCapacitor, ComponentKind::ShuntInductor}); }

struct Edit {
  const char* name;
  std::function<void(Design&)> apply;
};

TEST(SameDesign, NoticesEveryFieldASettingsFileSaves) {
  const Edit edits[] = {
      {"a value beyond the network", [](Design& d) { d.components[8].lineLength = 45; }},
      {"a kind", [](Design& d) { d.components[1].kind = ComponentKind::SeriesResistor; }},
      {"an ordinal", [](Design& d) { d.components[0].capacitorNumber = 3; }},
      {"the end", [](Design& d) { d.lastSlot = 1; }},
      {"Z0", [](Design& d) { d.sourceImpedance = 75; }},
      {"load R", [](Design& d) { d.loadResistance = 25; }},
      {"load X", [](Design& d) { d.loadReactance = 5; }},
      {"low", [](Design& d) { d.lowFrequency = 1.5; }},
      {"high", [](Design& d) { d.highFrequency = 3; }},
      {"points", [](Design& d) { d.pointCount = 7; }},
      {"frequency unit", [](Design& d) { d.frequencyUnit = 1; }},
      {"capacitance unit", [](Design& d) { d.capacitanceUnit = 1; }},
      {"inductance unit", [](Design& d) { d.inductanceUnit = 1; }},
      {"thick lines", [](Design& d) { d.thickLines = 1; }},
      {"endpoints only", [](Design& d) { d.endpointsOnly = 1; }},
      {"complex load used", [](Design& d) { d.useComplexLoad = 1; }},
      {"colours", [](Design& d) { d.chartColorScheme = 1; }},
      {"impedance grid", [](Design& d) { d.showImpedanceGrid = 0; }},
      {"admittance grid", [](Design& d) { d.showAdmittanceGrid = 1; }},
      {"VSWR circle", [](Design& d) { d.showVswrCircle = 1; }},
      {"Q curves", [](Design& d) { d.showQArcs = 1; }},
      {"VSWR", [](Design& d) { d.vswrValue = 3; }},
      {"Q", [](Design& d) { d.qValue = 2; }},
      {"complex load row", [](Design& d) { d.complexLoad[14].reactance = -1; }},
      {"grid labels", [](Design& d) { d.showGridLabels = 1; }},
      {"frequency labels", [](Design& d) { d.showFrequencyLabels = 1; }},
      {"a Touchstone load imported", [](Design& d) { d.touchstoneLoad = TwoPointTouchstoneLoad("/a.s1p"); }},
      {"the measured load's locus", [](Design& d) { d.showLoadLocus = 1; }},
      {"a band set", [](Design& d) { d.targetBand = TargetBand{1e6, 2e6}; }},
      {"a limit set", [](Design& d) { d.matchLimit = MatchLimit{LimitKind::Vswr, 2}; }},
      {"lines kept from a file", [](Design& d) { d.unknownExtensionLines.push_back("future=1"); }},
      {"minus zero for zero", [](Design& d) { d.loadReactance = -0.0; }},
  };
  for (const Edit& edit : edits) {
    const Design before = TwoParts();
    Design after = before;
    edit.apply(after);
    EXPECT_FALSE(SameDesign(before, after)) << edit.name;
  }
}

TEST(SameDesign, NoticesAnEdgeOfTheBandAndTheKindOfTheLimit) {
  Design before = TwoParts();
  before.targetBand = TargetBand{1e6, 2e6};
  before.matchLimit = MatchLimit{LimitKind::Vswr, 1.5};
  Design after = before;
  after.targetBand->highHz = 2.5e6;
  EXPECT_FALSE(SameDesign(before, after));
  after = before;
  after.matchLimit->kind = LimitKind::ReturnLoss;
  EXPECT_FALSE(SameDesign(before, after));
  after.matchLimit.reset();
  EXPECT_FALSE(SameDesign(before, after));
}

TEST(SameDesign, LeavesOutTheEditorsModesAndWorkingState) {
  const Design before = TwoParts();
  Design after = before;
  after.selectedSlot = 1;
  after.insertMode = 0;
  after.tunePercent = 7.5;
  after.aboutBoxSeen = 1;
  after.counters.capacitorCount = 9;
  EXPECT_TRUE(SameDesign(before, after));
  // A NaN from a file is the same NaN afterwards.
  Design withNaN = before;
  withNaN.components[0].capacitance = std::nan("");
  EXPECT_TRUE(SameDesign(withNaN, Design(withNaN)));
  withNaN.targetBand = TargetBand{1e6, std::nan("")};
  EXPECT_TRUE(SameDesign(withNaN, Design(withNaN)));
}

TEST(SameDesign, TellsTouchstoneLoadsByTheirFileAndPoints) {
  Design a = TwoParts();
  a.touchstoneLoad = TwoPointTouchstoneLoad("/a.s1p");
  Design b = a;
  b.touchstoneLoad = TwoPointTouchstoneLoad("/a.s1p");  // the same file imported again
  EXPECT_TRUE(SameDesign(a, b));
  b.touchstoneLoad = TwoPointTouchstoneLoad("/b.s1p");
  EXPECT_FALSE(SameDesign(a, b));
  b.touchstoneLoad = TwoPointTouchstoneLoad("/a.s1p", 60);
  EXPECT_FALSE(SameDesign(a, b));
  b.touchstoneLoad.reset();
  EXPECT_FALSE(SameDesign(a, b));
}

TEST(RestoreDesign, BringsBackTheDesignButKeepsTheModes) {
  const Design snapshot = TwoParts();
  Design now = snapshot;
  now.components[0].capacitance = 12;
  now.lastSlot = 0;
  now.selectedSlot = 0;
  now.insertMode = 0;
  now.tunePercent = 11.25;
  now.aboutBoxSeen = 1;
  Design selected = snapshot;
  selected.selectedSlot = 2;
  RestoreDesign(now, selected);
  EXPECT_TRUE(SameDesign(now, snapshot));
  EXPECT_EQ(now.selectedSlot, 2);
  EXPECT_EQ(now.insertMode, 0);
  EXPECT_EQ(now.tunePercent, 11.25);
  EXPECT_EQ(now.aboutBoxSeen, 1);
  // A selection beyond the snapshot's end (from a file) is brought within it.
  selected.selectedSlot = 7;
  RestoreDesign(now, selected);
  EXPECT_EQ(now.selectedSlot, 2);
}

}  // namespace
}  // namespace kestrand
