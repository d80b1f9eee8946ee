// schematic/value_texts.h: the texts of the value area: the prompts in front of the value fields,
// the help line, the tune prompt and the sweep-limit prompts.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "design/design.h"
#include "schematic/refusals.h"

namespace kestrand {

// The prompts of value fields 1..4 for the component's kind, in the current units; a field the
// kind does not show has the empty text.
std::array<std::string, 4> PromptTexts(const Design& design, const Component& component);

// The fields of the main window that have a help text of their own.
enum class FieldId {
  SourceTerm, LoadTerm, LoadReact, Real1, Real2, Real3, Real4, LowFreq, HiFreq, NumPoints,
  DesignFreq, Other,
};

// The help line for the focused field, for the selected component and the current units. The
// trailing blanks wipe the rest of a longer text shown before; at most 300 bytes.
std::string HelpText(const Design& design, FieldId field);

// The text a number field shows for value: up to seven significant digits ("%.7g").
std::string ValueFieldText(double value);

// The help line after a field's text held no number: "\"abc\" is not a number; 120 was kept."
// with the kept value as the field shows it, padded like the other help texts. A typed text
// longer than 40 bytes is cut at a character boundary and ends in "...".
std::string NoNumberHelpText(std::string_view typed, double kept);

// The help line after a refusal: one sentence ("A network holds at most nine components."),
// padded like the other help texts; empty for Refusal::None.
std::string RefusalText(Refusal refusal);

// The name the strip gives a component, also in the mode line and the names of undo steps: "C1",
// "TL2", "T1", "L1/C2" for an L-C pair; empty for a slot that holds no element.
std::string ComponentName(const Component& component);

// What a kind button does now: "MODE: append" with the end of the network selected, else
// "MODE: insert before C1" in insert mode or "MODE: replace C1".
std::string EditModeText(const Design& design);

// "TUNE: %3.3g%%    " with the tune step in percent.
std::string TunePromptText(double tunePercent);

// The tune step by a factor of 1.5, up while below 200 % and down while above 0.005 %; the step
// that crosses a limit is still made. Return whether the step changed.
bool IncreaseTunePercent(double& tunePercent);
bool DecreaseTunePercent(double& tunePercent);

// "Lower Freq (MHz):" / "Upper Freq (MHz):" with the unit's short name; the units dialog writes
// them without the colon.
std::string FrequencyPromptText(bool lower, int unit, bool withColon);

}  // namespace kestrand
