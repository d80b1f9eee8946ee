// tests/schematic/editing_test.cpp: the editing commands, the tune keys and unit changes.
#include <gtest/gtest.h>

#include <vector>

#include "design/evaluation.h"
#include "schematic/editing.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using testing::NewTestDesign;

std::vector<Kind> Kinds(const Design& design) {
  std::vector<Kind> kinds;
  for (int i = 0; i <= design.lastSlot; ++i) kinds.push_back(design.components[static_cast<std::size_t>(i)].kind);
  return kinds;
}

// Presses the kind buttons with the end slot selected each time, so each one appends.
Design Appended(std::vector<Kind> kinds) {
  Design design = NewTestDesign();
  for (Kind kind : kinds) {
    design.selectedSlot = design.lastSlot;
    ChangeCompType(design, kind);
  }
  return design;
}

Design InductorThenCapacitor() { return Appended({Kind::SeriesInductor, Kind::SeriesCapacitor}); }

TEST(ChangeCompType, AppendsWhileTheEndSlotIsSelected) {
  Design design = NewTestDesign();
  int loads = 0;
  EditorHooks hooks;
  hooks.loadValueFields = [&](Design&) { ++loads; };
  const EditResult result = ChangeCompType(design, Kind::SeriesCapacitor, hooks);
  EXPECT_TRUE(result.recompute);
  EXPECT_EQ(Kinds(design), (std::vector<Kind>{Kind::SeriesCapacitor, Kind::NetworkEnd}));
  EXPECT_EQ(design.selectedSlot, 0);  // the selection now shows the new C1
  EXPECT_EQ(design.components[0].capacitorNumber, 1);
  EXPECT_EQ(design.components[0].capacitance, 50.0);
  EXPECT_EQ(loads, 1);
}

// "90 degrees" of a new line or stub is a quarter wave at the centre of the sweep, however the
// kind comes in: appended, inserted or put in place of another.
TEST(ChangeCompType, ANewLineIsStatedAtTheCentreOfTheSweep) {
  struct Case { const char* name; double low, high; bool insert, replace; Kind kind; double expected; };
  const Case cases[] = {
      {"appended series line", 100, 300, false, false, Kind::SeriesLine, 200},
      {"inserted shorted stub", 140, 152, true, false, Kind::ShortedStub, 146},
      {"replacing open stub", 2.3, 2.5, false, true, Kind::OpenStub, 2.4},
      {"a sweep at 0 Hz keeps the default", 0, 0, false, false, Kind::SeriesLine, 1},
      {"a sweep below 0 Hz keeps the default", -10, 2, false, false, Kind::OpenStub, 1},
      {"other kinds keep the default", 100, 300, false, false, Kind::SeriesCapacitor, 1},
  };
  for (const Case& c : cases) {
    Design design = InductorThenCapacitor();
    design.lowFrequency = c.low;
    design.highFrequency = c.high;
    design.insertMode = c.insert ? 1 : 0;
    design.selectedSlot = c.insert || c.replace ? 1 : design.lastSlot;
    ChangeCompType(design, c.kind);
    const Component& added = design.components[c.insert || c.replace ? 1 : 2];
    EXPECT_EQ(added.kind, c.kind) << c.name;
    EXPECT_DOUBLE_EQ(added.attenuationFrequency, c.expected) << c.name;
    EXPECT_EQ(added.lineLength, 90.0) << c.name;
  }
}

TEST(ChangeCompType, InsertsBeforeTheSelectionInInsertModeAndReplacesOtherwise) {
  Design inserted = InductorThenCapacitor();
  inserted.selectedSlot = 1;
  inserted.components[1].capacitance = 22;
  ChangeCompType(inserted, Kind::ShuntResistor);
  EXPECT_EQ(Kinds(inserted), (std::vector<Kind>{Kind::SeriesInductor, Kind::ShuntResistor,
                                                Kind::SeriesCapacitor, Kind::NetworkEnd}));
  EXPECT_EQ(inserted.selectedSlot, 1);
  EXPECT_EQ(inserted.components[1].resistance, 50.0);
  EXPECT_EQ(inserted.components[2].capacitance, 22);  // the capacitor moved with its value

  Design replaced = InductorThenCapacitor();
  replaced.insertMode = 0;
  replaced.selectedSlot = 1;
  ChangeCompType(replaced, Kind::ShuntResistor);
  EXPECT_EQ(Kinds(replaced), (std::vector<Kind>{Kind::SeriesInductor, Kind::ShuntResistor, Kind::NetworkEnd}));
  EXPECT_EQ(replaced.components[1].resistorNumber, 1);
}

TEST(ChangeCompType, RefusesATenthComponent) {
  Design design = Appended(std::vector<Kind>(9, Kind::SeriesResistor));
  EXPECT_EQ(design.lastSlot, 9);
  design.selectedSlot = 9;
  const EditResult appended = ChangeCompType(design, Kind::SeriesResistor);
  EXPECT_TRUE(appended.refused);
  EXPECT_EQ(appended.why, Refusal::NetworkFull);
  design.selectedSlot = 3;
  int stored = 0;
  EditorHooks hooks;
  hooks.storeValueFields = [&](Design&) { ++stored; };
  EXPECT_EQ(ChangeCompType(design, Kind::SeriesResistor, hooks).why, Refusal::NetworkFull);
  EXPECT_EQ(stored, 1);  // inserting stores the fields before it finds the strip full
  EXPECT_EQ(design.lastSlot, 9);
}

TEST(DeletePart, MovesTheFollowingSlotsDownAndRenumbers) {
  Design design = Appended({Kind::SeriesCapacitor, Kind::SeriesInductor});
  design.selectedSlot = 0;
  EditResult result = DeletePart(design);
  EXPECT_EQ(Kinds(design), (std::vector<Kind>{Kind::SeriesInductor, Kind::NetworkEnd}));
  EXPECT_EQ(design.components[2].kind, Kind::EmptySlot);
  EXPECT_EQ(design.selectedSlot, 0);
  EXPECT_EQ(result.focus, FocusRequest::FirstValueField);

  // Deleting the last component selects the end slot, and the focus goes to the low frequency.
  Design last = Appended({Kind::SeriesCapacitor, Kind::SeriesInductor});
  last.selectedSlot = 1;
  EXPECT_EQ(DeletePart(last).focus, FocusRequest::LowFrequency);
  EXPECT_EQ(Kinds(last), (std::vector<Kind>{Kind::SeriesCapacitor, Kind::NetworkEnd}));
  EXPECT_EQ(last.selectedSlot, 1);
  last.selectedSlot = last.lastSlot;
  EXPECT_TRUE(DeletePart(last).refused);
  EXPECT_EQ(DeletePart(last).why, Refusal::EndOfNetwork);
  Design empty = NewTestDesign();
  EXPECT_TRUE(DeletePart(empty).refused);
  EXPECT_EQ(DeletePart(empty).why, Refusal::NothingToDelete);
  EXPECT_EQ(ChangeCompType(empty, Kind::NetworkEnd).why, Refusal::NotAKind);
}

TEST(TuneFocusedValue, LeavesAValueOfZeroAlone) {
  Design design = Appended({Kind::SeriesCapacitor});
  design.components[0].capacitance = 0;
  const TuneResult result = TuneFocusedValue(design, TunedField::Real1, true);
  EXPECT_FALSE(result.changed);
  EXPECT_TRUE(result.zeroValue);
  design.pointCount = 0;  // a count of 0 still steps up by one
  EXPECT_TRUE(TuneFocusedValue(design, TunedField::NumPoints, true).changed);
  EXPECT_EQ(design.pointCount, 1);
}

TEST(TuneFocusedValue, StepsByTheTunePercentAndKeepsThePointCountInRange) {
  Design design = NewTestDesign();
  design.lowFrequency = 100;
  EXPECT_TRUE(TuneFocusedValue(design, TunedField::LowFreq, true).changed);
  EXPECT_DOUBLE_EQ(design.lowFrequency, 105);
  TuneFocusedValue(design, TunedField::LowFreq, false);
  EXPECT_DOUBLE_EQ(design.lowFrequency, 100);

  design.pointCount = 50;
  EXPECT_TRUE(TuneFocusedValue(design, TunedField::NumPoints, true).pointLimitMessage);
  EXPECT_EQ(design.pointCount, 50);
  design.pointCount = 1;
  const TuneResult down = TuneFocusedValue(design, TunedField::NumPoints, false);
  EXPECT_FALSE(down.pointLimitMessage);
  EXPECT_EQ(design.pointCount, 1);

  // The end slot has no values: Page Up on REAL_1 changes nothing at all.
  EXPECT_FALSE(TuneFocusedValue(design, TunedField::Real1, true).changed);
  ChangeCompType(design, Kind::SeriesCapacitor);
  const TuneResult tuned = TuneFocusedValue(design, TunedField::Real1, true);
  EXPECT_EQ(tuned.value, &design.components[0].capacitance);
  EXPECT_DOUBLE_EQ(design.components[0].capacitance, 52.5);
}

TEST(ChangeUnits, RescalesSweepAndEverySlotButNotTheComplexLoad) {
  Design design = NewTestDesign();
  design.components[0].capacitance = 100;
  design.components[7].capacitance = 100;  // beyond the network
  design.complexLoad[0].frequencyMHz = 100;
  ChangeUnits(design, 1, 1, 2);
  EXPECT_DOUBLE_EQ(design.lowFrequency, 1000);
  EXPECT_DOUBLE_EQ(design.highFrequency, 2000);
  EXPECT_DOUBLE_EQ(design.components[0].capacitance, 0.1);
  EXPECT_DOUBLE_EQ(design.components[7].capacitance, 0.1);
  EXPECT_DOUBLE_EQ(design.components[0].inductance, 50);
  EXPECT_EQ(design.complexLoad[0].frequencyMHz, 100);
  EXPECT_EQ(design.frequencyUnit, 1);
  EXPECT_EQ(design.capacitanceUnit, 1);
}

// A 90-degree line at 100 MHz: after a change to kHz its reference frequency reads 100000 kHz, so the
// line is still a quarter wave at the sweep's 100 MHz and every sweep point stays where it was.
TEST(ChangeUnits, KeepsEveryLineAndStubPhysicallyTheSame) {
  Design design = NewTestDesign();
  for (Kind kind : {Kind::SeriesLine, Kind::ShortedStub, Kind::OpenStub}) {
    testing::AppendForTest(design, kind);
    Component& added = design.components[static_cast<std::size_t>(design.lastSlot - 1)];
    added.lineLength = 90;
    added.attenuationFrequency = 100;
    added.attenuation = 0.5;
  }
  design.components[8].attenuationFrequency = 100;  // beyond the network, as capacitances are
  design.loadResistance = 100;
  design.lowFrequency = 90;
  design.highFrequency = 110;
  design.pointCount = 3;
  auto sweptGammas = [](Design d) {
    SweepResult sweep;
    RunSweep(d, sweep);
    return std::vector<Impedance>(sweep.gamma.begin(), sweep.gamma.begin() + sweep.pointCount);
  };
  const std::vector<Impedance> before = sweptGammas(design);
  ChangeUnits(design, 1, design.capacitanceUnit, design.inductanceUnit);
  for (int slot : {0, 1, 2, 8}) EXPECT_DOUBLE_EQ(design.components[static_cast<std::size_t>(slot)].attenuationFrequency, 1e5) << slot;
  const std::vector<Impedance> after = sweptGammas(design);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_NEAR(std::abs(after[k] - before[k]), 0.0, 1e-12) << k;
}

// Page Up on a value near the top of the double range would give an infinity: the value stays.
TEST(TuneFocusedValue, NeverStepsAValueOutOfTheDoubleRange) {
  Design design = NewTestDesign();
  design.loadResistance = 1.79e308;
  const TuneResult result = TuneFocusedValue(design, TunedField::LoadTerm, true);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(design.loadResistance, 1.79e308);
}

}  // namespace
}  // namespace kestrand
