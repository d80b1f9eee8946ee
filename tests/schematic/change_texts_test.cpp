// tests/schematic/change_texts_test.cpp: the names of the changes in the Edit menu.
#include <gtest/gtest.h>

#include <functional>

#include "design/measured_load.h"
#include "schematic/change_texts.h"
#include "schematic/value_texts.h"
#include "schematic/editing.h"
#include "test_support.h"

namespace kestrand {
namespace {


// [C1, L1, end] in insert mode, C1 selected.
Design TwoParts() { return testing::WithParts({ComponentKind::SeriesCapacitor, ComponentKind::ShuntInductor}); }

// One row of the table: an edit, the verb handed to ChangeText with it, and the menu text
// expected. The slots are those of TwoParts, so a selected value of 0 is C1, 1 is L1 and 2 is the
// end slot. A row that starts with C1 selected and needs nothing more in the design can stop after
// its text.
struct ChangeCase {
  const char* name;
  std::function<void(Design&)> change;
  // The verb shows up in the texts for component values, the source impedance and the sweep, as in
  // "Tune C1". The band and limit rows expect the bare "Band" and "Limit" even with Type or Drag.
  ChangeVerb verb;
  const char* text;
  int selected = 0;  // the slot selected before the change
  // The test calls this for every row, and calling an empty std::function throws, hence a default
  // that does nothing.
  std::function<void(Design&)> setUp = [](Design&) {};  // what the design holds before it
};

void WithMeasuredFile(Design& d) { UseTouchstoneLoad(d, testing::TwoPointTouchstoneLoad()); }
void WithBand(Design& d) { d.targetBand = TargetBand{1e6, 2e6}; }

class ChangeNames : public ::testing::TestWithParam<ChangeCase> {};

// The edit runs on a copy, and DescribeChange finds out what happened by comparing the copy with
// the untouched design. The edit itself reports nothing to the test, so a row can be a command
// such as DeletePart or a plain assignment to a field.
TEST_P(ChangeNames, SayWhatChanged) {
  const ChangeCase& c = GetParam();
  Design before = TwoParts();
  before.selectedSlot = static_cast<std::int16_t>(c.selected);
  // Has to run before the copy is made: the measured file or the band is then in both designs and
  // does not count as part of the change.
  c.setUp(before);
  Design after = before;
  c.change(after);
  EXPECT_EQ(ChangeText(c.verb, DescribeChange(before, after)), c.text) << c.name;
}

// A capacitor inserted before C1 takes number 1 itself, hence "Insert C1". The "typed" row changes
// L1 while C1 is selected, so the name must come from the part that differs and not from the
// selection. The last row changes something that has no text of its own and gets the general
// "Change Design".
INSTANTIATE_TEST_SUITE_P(
    Edits, ChangeNames,
    ::testing::Values(
        ChangeCase{"append", [](Design& d) { ChangeCompType(d, ComponentKind::SeriesResistor); },
                   ChangeVerb::None, "Add R1", 2},
        ChangeCase{"insert", [](Design& d) { ChangeCompType(d, ComponentKind::SeriesCapacitor); },
                   ChangeVerb::None, "Insert C1"},
        ChangeCase{"replace", [](Design& d) { d.insertMode = 0; ChangeCompType(d, ComponentKind::SeriesLine); },
                   ChangeVerb::None, "Replace C1 with TL1"},
        ChangeCase{"delete", [](Design& d) { DeletePart(d); }, ChangeVerb::None, "Delete L1", 1},
        ChangeCase{"typed", [](Design& d) { d.components[1].inductance = 12; }, ChangeVerb::Type, "Type L1"},
        ChangeCase{"tuned", [](Design& d) { d.components[0].capacitance *= 1.05; }, ChangeVerb::Tune, "Tune C1"},
        ChangeCase{"dragged", [](Design& d) { d.components[0].capacitance = 80; }, ChangeVerb::Drag, "Drag C1"},
        ChangeCase{"pair", [](Design& d) {
                     // This also makes the two designs differ in their insert mode, yet the text
                     // must name only the replacement.
                     d.insertMode = 0;
                     ChangeCompType(d, ComponentKind::SeriesParallelLC);
                     // A value set in the slot that was just replaced belongs to the new part, so
                     // the text stays that of the replacement.
                     d.components[0].capacitance = 3;
                   }, ChangeVerb::None, "Replace C1 with L1/C1"},
        ChangeCase{"Z0", [](Design& d) { d.sourceImpedance = 75; }, ChangeVerb::Type, "Type Source Impedance"},
        ChangeCase{"lower", [](Design& d) { d.lowFrequency = 1.05; }, ChangeVerb::Tune, "Tune Lower Frequency"},
        ChangeCase{"units", [](Design& d) { ChangeUnits(d, 1, 2, 2); }, ChangeVerb::None, "Units"},
        ChangeCase{"grid on", [](Design& d) { d.showAdmittanceGrid = 1; }, ChangeVerb::None, "Show Admittance Grid"},
        ChangeCase{"grid off", [](Design& d) { d.showImpedanceGrid = 0; }, ChangeVerb::None, "Hide Impedance Grid"},
        ChangeCase{"labels", [](Design& d) { d.showGridLabels = 1; }, ChangeVerb::None, "Show Grid Labels"},
        ChangeCase{"colours", [](Design& d) { d.chartColorScheme = 1; }, ChangeVerb::None, "Chart Colours"},
        ChangeCase{"thick", [](Design& d) { d.thickLines = 1; }, ChangeVerb::None, "Thick Lines"},
        ChangeCase{"fixed load", [](Design& d) { d.useComplexLoad = 0; d.endpointsOnly = 1; }, ChangeVerb::None,
                   "Endpoints Only"},
        ChangeCase{"VSWR", [](Design& d) { d.vswrValue = 3; }, ChangeVerb::None, "VSWR and Q"},
        ChangeCase{"table", [](Design& d) { d.complexLoad[0].resistance = 9; }, ChangeVerb::None, "Complex Load"},
        ChangeCase{"import", [](Design& d) { UseTouchstoneLoad(d, testing::TwoPointTouchstoneLoad()); }, ChangeVerb::None,
                   "Import Touchstone"},
        ChangeCase{"remove", [](Design& d) { d.touchstoneLoad.reset(); }, ChangeVerb::None, "Remove Touchstone", 0,
                   WithMeasuredFile},
        ChangeCase{"locus", [](Design& d) { d.showLoadLocus = 1; }, ChangeVerb::None, "Show Measured Load Locus"},
        ChangeCase{"band typed", [](Design& d) { d.targetBand = TargetBand{1e6, 3e6}; }, ChangeVerb::Type, "Band"},
        ChangeCase{"band dragged", [](Design& d) { d.targetBand->lowHz = 1.5e6; }, ChangeVerb::Drag, "Band", 0, WithBand},
        ChangeCase{"band cleared", [](Design& d) { d.targetBand.reset(); }, ChangeVerb::Type, "Band", 0, WithBand},
        ChangeCase{"limit", [](Design& d) { d.matchLimit = MatchLimit{LimitKind::ReturnLoss, 10}; },
                   ChangeVerb::Type, "Limit"},
        ChangeCase{"file lines", [](Design& d) { d.unknownExtensionLines = {"x=1"}; }, ChangeVerb::None,
                   "Change Design"}));

// The key tells which value changed, not what it became: 60 and 70 in C1 give the same key, while
// L1 or the lower frequency gives another.
TEST(ChangeNames, TellOneValueFromAnother) {
  const Design before = TwoParts();
  // Each call edits a fresh copy of the same starting design, so the keys do not depend on the
  // order of the calls.
  auto key = [&before](const std::function<void(Design&)>& change) {
    Design after = before;
    change(after);
    return DescribeChange(before, after).valueKey;
  };
  const int c1 = key([](Design& d) { d.components[0].capacitance = 60; });
  EXPECT_GE(c1, 0);
  EXPECT_EQ(key([](Design& d) { d.components[0].capacitance = 70; }), c1);
  EXPECT_NE(key([](Design& d) { d.components[1].inductance = 70; }), c1);
  EXPECT_NE(key([](Design& d) { d.lowFrequency = 1.5; }), c1);
  // A key of -1 stands for a change that is not one single value: a switch here, two values of one
  // component below.
  EXPECT_EQ(key([](Design& d) { d.showVswrCircle = 1; }), -1);
  EXPECT_EQ(key([](Design& d) {
              d.components[0].capacitance = 60;
              d.components[0].resistance = 60;
            }), -1);
}

// Every ordinal gets a different number, so a name built from the wrong counter fails. The pair
// has to read two of them, inductor 2 and capacitor 3, to give "L2/C3".
TEST(ComponentName, NamesEveryKindAsTheStripDoes) {
  Component c;
  c.inductorNumber = 2;
  c.capacitorNumber = 3;
  c.resistorNumber = 4;
  c.lineNumber = 5;
  c.transformerNumber = 6;
  // The network end and 99, which is not a listed kind, must give an empty name.
  const std::pair<ComponentKind, const char*> names[] = {
      {ComponentKind::ShuntInductor, "L2"},   {ComponentKind::SeriesCapacitor, "C3"},
      {ComponentKind::ShuntResistor, "R4"},   {ComponentKind::OpenStub, "TL5"},
      {ComponentKind::Transformer, "T6"},   {ComponentKind::ShuntSeriesLC, "L2/C3"},
      {ComponentKind::NetworkEnd, ""},        {static_cast<ComponentKind>(99), ""},
  };
  for (const auto& [kind, name] : names) {
    c.kind = kind;
    EXPECT_EQ(ComponentName(c), name);
  }
}

}  // namespace
}  // namespace kestrand
