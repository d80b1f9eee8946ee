// tests/schematic/value_texts_test.cpp: prompts, help texts and the tune step of the value area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schematic/value_texts.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// The comparisons are exact, so the trailing blanks are part of each expected text. These 67
// follow the texts for the source, load and sweep fields and the refusals.
const std::string k67(67, ' ');
// These follow the texts about a component's value or an entry that is not a number, and stand
// alone where a field has no help.
const std::string k93(93, ' ');

// A design holding the given kinds; units MHz, pF, nH.
Design WithKinds(const std::vector<Kind>& kinds) {
  Design design = testing::NewTestDesign();
  // Each kind goes in just before the end slot, so kinds[i] lands in slot i and the end slot has
  // the index kinds.size().
  for (Kind kind : kinds) testing::AppendForTest(design, kind);
  return design;
}

// The four strings belong to the fields Real1 to Real4 in that order, and a field the kind does
// not use has an empty prompt.
TEST(PromptTexts, FollowTheKindAndTheUnits) {
  struct Case {
    Kind kind;
    std::array<std::string, 4> prompts;
  };
  const Case cases[] = {
      {Kind::ShuntInductor, {"L1 (nH):", "", "", ""}},
      {Kind::SeriesCapacitor, {"C1 (pF):", "", "", ""}},
      {Kind::ShuntResistor, {"R1 (ohm):", "", "", ""}},
      {Kind::OpenStub, {"Length (deg):", "Zo (ohm):", "Freq (MHz):", "Atten (dB):"}},
      {Kind::Transformer, {"Primary (#):", "Second. (#):", "", ""}},
      {Kind::ShuntSeriesLC, {"L1 (nH):", "C1 (pF):", "", ""}},
      {Kind::NetworkEnd, {"", "", "", ""}},
      {static_cast<Kind>(99), {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    Design design = WithKinds({Kind::SeriesInductor});
    design.components[0].kind = c.kind;
    // The kind was overwritten in place, so the ordinals still belong to a series inductor until
    // this runs. Prompts such as "C1 (pF):" depend on the new numbering.
    Renumber(design);
    EXPECT_EQ(PromptTexts(design, design.components[0]), c.prompts) << static_cast<int>(c.kind);
  }
  Design inKilohertz = WithKinds({Kind::SeriesCapacitor, Kind::SeriesLine, Kind::ShuntCapacitor});
  // Units are indexes: for frequency 0 is Hz, 1 is kHz and 2 is MHz; for capacitance 0 is uF, 1 is
  // nF and 2 is pF.
  inKilohertz.frequencyUnit = 1;
  inKilohertz.capacitanceUnit = 0;
  // Series and shunt capacitors share one count, so the only shunt capacitor here is C2.
  EXPECT_EQ(PromptTexts(inKilohertz, inKilohertz.components[2])[0], "C2 (uF):");
  EXPECT_EQ(PromptTexts(inKilohertz, inKilohertz.components[1])[2], "Freq (kHz):");
}

// Slots 0 to 3 hold the line, the transformer, the pair and the network end. The help text calls
// the transformer TRF1 where ComponentName says T1, so the two spellings have to stay separate.
TEST(HelpText, NamesTheSelectedComponentAndPadsWithBlanks) {
  Design design = WithKinds({Kind::SeriesLine, Kind::Transformer, Kind::SeriesParallelLC});
  struct Case {
    int selected;
    FieldId field;
    std::string text;
  };
  const Case cases[] = {
      {1, FieldId::Real2, "Enter the number of secondary turns for TRF1." + k93},
      {1, FieldId::Real1, "Enter the number of primary turns for TRF1." + k93},
      {0, FieldId::Real1, "Enter the length in degrees for TL1." + k93},
      {0, FieldId::Real2, "Enter the characteristic impedance in ohms for TL1." + k93},
      {0, FieldId::Real3, "Enter the attenuation frequency in megahertz for TL1." + k93},
      {0, FieldId::Real4, "Enter the attenuation in dB for TL1." + k93},
      {2, FieldId::Real1, "Enter the inductance in nanohenries for L1." + k93},
      {2, FieldId::Real2, "Enter the capacitance in picofarads for C1." + k93},
      {3, FieldId::Real1, k93},  // the network end has no value
      {0, FieldId::SourceTerm, "Enter the reference (normalization) impedance in ohms." + k67},
      {0, FieldId::LoadTerm, "Enter the load resistance in ohms." + k67},
      {0, FieldId::LoadReact, "Enter the load reactance in ohms." + k67},
      {0, FieldId::LowFreq, "Enter the lowest sweep frequency in megahertz." + k67},
      {0, FieldId::HiFreq, "Enter the highest sweep frequency in megahertz." + k67},
      {0, FieldId::NumPoints, "Enter the desired number of sample points." + k67},
      {0, FieldId::Other, k93},
  };
  for (const Case& c : cases) {
    design.selectedSlot = static_cast<std::int16_t>(c.selected);
    EXPECT_EQ(HelpText(design, c.field), c.text) << c.text;
  }
}

TEST(HelpText, UsesTheCurrentUnitsAndOrdinals) {
  Design design = WithKinds({Kind::SeriesCapacitor, Kind::ShuntResistor, Kind::ShuntCapacitor});
  design.capacitanceUnit = 1;
  design.selectedSlot = 2;
  EXPECT_EQ(HelpText(design, FieldId::Real1), "Enter the capacitance in nanofarads for C2." + k93);
  EXPECT_EQ(HelpText(design, FieldId::Real2), k93);  // a capacitor has one field
  design.selectedSlot = 1;
  EXPECT_EQ(HelpText(design, FieldId::Real1), "Enter the resistance in ohms for R1." + k93);
}

// The kept value is shown with seven significant digits, so 12.3456789 reads 12.34568. The entry
// "1e400" is spelled like a number but lies beyond the range of a double.
TEST(NoNumberHelpText, SaysWhatWasKeptAndStaysWithinTheHelpLine) {
  EXPECT_EQ(NoNumberHelpText("abc", 120), "\"abc\" is not a number; 120 was kept." + k93);
  EXPECT_EQ(NoNumberHelpText("", 1e-20), "\"\" is not a number; 1e-20 was kept." + k93);
  EXPECT_EQ(NoNumberHelpText("1e400", 12.3456789), "\"1e400\" is not a number; 12.34568 was kept." + k93);
  // A long text is cut, never inside a character.
  const std::string long_ = std::string(38, 'x') + "\xc3\xa9\xc3\xa9";
  // The entry is 42 bytes long, 38 letters and two characters of two bytes each. The first 40
  // bytes stay, which ends the text after a whole character.
  EXPECT_EQ(NoNumberHelpText(long_, 1),
            "\"" + std::string(38, 'x') + "\xc3\xa9...\" is not a number; 1 was kept." + k93);
  // Pairs a very long entry with the lowest finite double. The bound is in bytes and includes the
  // trailing blanks.
  EXPECT_LE(NoNumberHelpText(std::string(400, 'x'), -1.7976931348623157e308).size(), 300u);
}

TEST(TunePercent, StepsByOneAndAHalfUpToTheLimitsAndPastThem) {
  double percent = 5.0;
  // The number is set to at least three places after a blank, so 5 and 38 end in the same column.
  EXPECT_EQ(TunePromptText(percent), "TUNE:   5%    ");
  const double increases[] = {7.5, 11.25, 16.875, 25.3125, 37.97, 56.95, 85.43, 128.1, 192.2, 288.3};
  for (double expected : increases) {
    ASSERT_TRUE(IncreaseTunePercent(percent));
    // The expected values are rounded to about four digits, so the tolerance is relative: 37.97
    // stands for 37.96875.
    EXPECT_NEAR(percent, expected, expected * 5e-4);
    if (expected == 37.97) { EXPECT_EQ(TunePromptText(percent), "TUNE:  38%    "); }
  }
  // The limit is tested before the step, not after it: 192.2 may still grow to 288.3, but from
  // there the call returns false and leaves the percentage alone.
  EXPECT_FALSE(IncreaseTunePercent(percent));
  EXPECT_NEAR(percent, 288.3, 0.1);

  percent = 5.0;
  // Counts the steps that succeed; the call that returns false ends the loop.
  int decreases = 0;
  while (DecreaseTunePercent(percent)) ++decreases;
  EXPECT_EQ(decreases, 18);  // 5 / 1.5^17 = 0.00507 is still above 0.005
  // The eighteenth step goes past the limit, to 5 / 1.5^18 = 0.003383, shown with three
  // significant digits.
  EXPECT_EQ(TunePromptText(percent), "TUNE: 0.00338%    ");
}

// The arguments are lower or upper, the index of the frequency unit, and whether a colon follows.
TEST(FrequencyPromptText, CarriesTheUnitAndTheColonWhenAsked) {
  EXPECT_EQ(FrequencyPromptText(true, 2, true), "Lower Freq (MHz):");
  EXPECT_EQ(FrequencyPromptText(false, 0, true), "Upper Freq (Hz):");
  EXPECT_EQ(FrequencyPromptText(false, 1, false), "Upper Freq (kHz)");
}

// Each refusal says why in one sentence, padded like the help texts; none says nothing.
TEST(RefusalText, SaysWhyInOneSentence) {
  EXPECT_EQ(RefusalText(Refusal::NetworkFull), "A network holds at most nine components." + k67);
  EXPECT_EQ(RefusalText(Refusal::None), "");
  for (Refusal r : {Refusal::NotAKind, Refusal::NothingToDelete, Refusal::EndOfNetwork,
                    Refusal::NoTunedField, Refusal::ZeroValue, Refusal::FirstSlot, Refusal::LastSlot,
                    Refusal::TuneStepLargest, Refusal::TuneStepSmallest}) {
    const std::string text = RefusalText(r);
    // The first full stop must be followed by exactly 67 blanks, which rules out a second sentence
    // and wrong padding in one check.
    EXPECT_EQ(text.find('.'), text.size() - 68) << text;
  }
}

// The text depends on the slot as well as the mode: on the end slot it says "append" even with
// insert mode off.
TEST(EditModeText, NamesWhatAKindButtonDoes) {
  Design design = WithKinds({Kind::SeriesCapacitor, Kind::ShuntSeriesLC, Kind::Transformer});
  design.insertMode = 1;
  design.selectedSlot = 1;
  // The pair takes an ordinal from both counts, and slot 0 already holds C1, so its capacitor is
  // C2.
  EXPECT_EQ(EditModeText(design), "MODE: insert before L1/C2");
  design.insertMode = 0;
  design.selectedSlot = 2;
  EXPECT_EQ(EditModeText(design), "MODE: replace T1");
  design.selectedSlot = 3;
  EXPECT_EQ(EditModeText(design), "MODE: append");
  EXPECT_EQ(ComponentName(design.components[0]), "C1");
  EXPECT_EQ(ComponentName(design.components[3]), "");
}

}  // namespace
}  // namespace kestrand
