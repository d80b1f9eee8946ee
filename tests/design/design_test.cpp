// tests/design/design_test.cpp: the design record, numbering, kind changes and value addresses.
#include <gtest/gtest.h>

#include <vector>

#include "design/design.h"
#include "design/units.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using testing::AppendForTest;
using testing::NewTestDesign;

TEST(NewDesign, EmptiesTheNetworkAndKeepsTerminationsSweepAndTuneStep) {
  Design design;
  design.sourceImpedance = 75;
  design.lowFrequency = 144;
  design.highFrequency = 148;
  design.tunePercent = 11.25;
  design.components[3].resistance = 12;
  NewDesign(design);
  EXPECT_EQ(design.lastSlot, 0);
  EXPECT_EQ(design.selectedSlot, 0);
  EXPECT_EQ(design.components[0].kind, Kind::NetworkEnd);
  EXPECT_EQ(design.frequencyUnit, 2);
  EXPECT_EQ(design.capacitanceUnit, 2);
  EXPECT_EQ(design.inductanceUnit, 2);
  EXPECT_EQ(design.insertMode, 1);
  EXPECT_EQ(design.showImpedanceGrid, 1);
  EXPECT_EQ(design.showAdmittanceGrid, 0);
  EXPECT_EQ(design.vswrValue, 2.0);
  EXPECT_EQ(design.qValue, 1.0);
  EXPECT_EQ(design.sourceImpedance, 75);
  EXPECT_EQ(design.lowFrequency, 144);
  EXPECT_EQ(design.highFrequency, 148);
  EXPECT_EQ(design.tunePercent, 11.25);
  EXPECT_EQ(design.components[3].resistance, 12);
}

TEST(Component, ConstructedAndResetToTheDefaults) {
  Component component;
  EXPECT_EQ(component.kind, Kind::EmptySlot);
  component.resistance = 1;
  component.lineLength = 2;
  component.secondaryTurns = 3;
  component.inductorNumber = 4;
  ResetValues(component);
  const std::vector<double> values = {component.resistance, component.capacitance,
                                      component.inductance, component.lineLength,
                                      component.lineImpedance, component.attenuationFrequency,
                                      component.attenuation, component.primaryTurns,
                                      component.secondaryTurns};
  EXPECT_EQ(values, (std::vector<double>{50, 50, 50, 90, 50, 1, 0, 1, 1}));
  EXPECT_EQ(component.inductorNumber, 4);
}

TEST(CopyValues, KeepsTheSlot) {
  Design design = NewTestDesign();
  design.components[4].kind = Kind::ShuntResistor;
  design.components[4].resistance = 33;
  design.components[4].resistorNumber = 2;
  CopyValues(design.components[3], design.components[4]);
  EXPECT_EQ(design.components[3].slot, 3);
  EXPECT_EQ(design.components[3].kind, Kind::ShuntResistor);
  EXPECT_EQ(design.components[3].resistance, 33);
  EXPECT_EQ(design.components[3].resistorNumber, 2);
}

TEST(Renumber, CountsEachFamilyInSlotOrderAndPairsCountTwice) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesCapacitor);
  AppendForTest(design, Kind::ShuntSeriesLC);
  AppendForTest(design, Kind::SeriesInductor);
  AppendForTest(design, Kind::SeriesLine);
  design.components[3].capacitorNumber = 7;  // a line keeps ordinals of other families
  Renumber(design);
  EXPECT_EQ(design.components[0].capacitorNumber, 1);
  EXPECT_EQ(design.components[1].inductorNumber, 1);
  EXPECT_EQ(design.components[1].capacitorNumber, 2);
  EXPECT_EQ(design.components[2].inductorNumber, 2);
  EXPECT_EQ(design.components[3].lineNumber, 1);
  EXPECT_EQ(design.components[3].capacitorNumber, 7);
  EXPECT_EQ(design.counters.capacitorCount, 2);
  EXPECT_EQ(design.counters.inductorCount, 2);
}

TEST(ChangeKind, KeepsValuesMovesCountersAndSelects) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesCapacitor);
  AppendForTest(design, Kind::SeriesCapacitor);
  design.components[1].capacitance = 12;
  design.selectedSlot = 0;
  int stored = 0, selections = 0;
  EditorHooks hooks;
  hooks.storeValueFields = [&](Design&) { ++stored; };
  hooks.selectionChanged = [&](Design&, int) { ++selections; };
  ChangeKind(design, design.components[1], Kind::ShuntInductor, hooks);
  EXPECT_EQ(design.components[1].kind, Kind::ShuntInductor);
  EXPECT_EQ(design.components[1].capacitance, 12);
  EXPECT_EQ(design.components[1].inductorNumber, 1);
  EXPECT_EQ(design.counters.capacitorCount, 1);
  EXPECT_EQ(design.selectedSlot, 1);
  EXPECT_EQ(stored, 1);
  EXPECT_EQ(selections, 1);
}

TEST(ValueAddress, PointsAtTheValueEachFieldEdits) {
  struct Case { Kind kind; int field; double Component::*value; };
  const Case cases[] = {
      {Kind::SeriesInductor, 1, &Component::inductance},
      {Kind::ShuntCapacitor, 1, &Component::capacitance},
      {Kind::ShuntResistor, 1, &Component::resistance},
      {Kind::OpenStub, 1, &Component::lineLength},
      {Kind::ShortedStub, 2, &Component::lineImpedance},
      {Kind::SeriesLine, 3, &Component::attenuationFrequency},
      {Kind::SeriesLine, 4, &Component::attenuation},
      {Kind::Transformer, 1, &Component::primaryTurns},
      {Kind::Transformer, 2, &Component::secondaryTurns},
      {Kind::SeriesParallelLC, 1, &Component::inductance},
      {Kind::ShuntSeriesLC, 2, &Component::capacitance},
  };
  for (const Case& c : cases) {
    Design design = NewTestDesign();
    AppendForTest(design, c.kind);
    EXPECT_EQ(ValueAddress(design, c.field), &(design.components[0].*c.value))
        << static_cast<int>(c.kind) << " field " << c.field;
  }
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesResistor);
  EXPECT_EQ(ValueAddress(design, 2), nullptr);
  design.selectedSlot = 1;  // the NetworkEnd
  EXPECT_EQ(ValueAddress(design, 1), nullptr);
}

TEST(Units, ConvertByPowersOfTenAndNameTheirRows) {
  EXPECT_EQ(FrequencyToHertz(145, 2), 145e6);
  EXPECT_EQ(FrequencyToHertz(1, 1), 1e3);
  EXPECT_DOUBLE_EQ(CapacitanceToFarads(1, 2), 1e-12);
  EXPECT_DOUBLE_EQ(CapacitanceToFarads(1, 0), 1e-6);
  EXPECT_DOUBLE_EQ(InductanceToHenries(1, 2), 1e-9);
  EXPECT_DOUBLE_EQ(InductanceToHenries(1, 0), 1e-3);
  EXPECT_EQ(PowerOfTen(0), 1.0);
  EXPECT_EQ(PowerOfTen(-3), 1.0);
  EXPECT_EQ(PowerOfTen(6), 1e6);
  EXPECT_EQ(FrequencyUnitName(1), "kHz");
  EXPECT_EQ(CapacitanceUnitName(2), "pF");
  EXPECT_EQ(InductanceUnitLongName(1), "microhenries");
  // GHz is a fourth frequency row; the other tables stop at their third.
  EXPECT_EQ(FrequencyToHertz(2.4, 3), 2.4e9);
  EXPECT_EQ(FrequencyUnitName(3), "GHz");
  EXPECT_EQ(FrequencyUnitLongName(3), "gigahertz");
  EXPECT_EQ(FrequencyUnitName(7), "GHz");
  EXPECT_EQ(CapacitanceUnitName(3), "pF");
  EXPECT_EQ(InductanceUnitLongName(5), "nanohenries");
}

}  // namespace
}  // namespace kestrand
