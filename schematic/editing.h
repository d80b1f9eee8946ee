// schematic/editing.h: the editing commands of the schematic that need no window: changing,
// appending, inserting and deleting components, and stepping a value with the tune keys.
#pragma once
#include "design/design.h"
#include "schematic/refusals.h"

namespace kestrand {

// Where the keyboard focus must go after a command.
enum class FocusRequest { Keep, FirstValueField, LowFrequency };

struct EditResult {
  bool refused = false;    // the command did nothing; the window beeps and says why
  Refusal why = Refusal::None;  // NetworkFull, NotAKind, NothingToDelete or EndOfNetwork
  bool recompute = false;  // the chart must be recomputed (post a recompute request)
  FocusRequest focus = FocusRequest::Keep;
};

// A kind button: appends when the NetworkEnd slot is selected, inserts before the selected slot in
// insert mode, otherwise replaces the selected component (values reset, nothing typed stored). The
// new component has the default values, except that a line or stub is stated at the centre of
// the sweep (in the current unit) when that lies above 0.
EditResult ChangeCompType(Design& design, ComponentKind kind, const EditorHooks& hooks = {});

// Deletes the selected component; refused with no component or with the end slot selected.
EditResult DeletePart(Design& design, const EditorHooks& hooks = {});

// The fields that the tune keys (Page Up, Page Down) can step.
enum class TunedField {
  LowFreq, HiFreq, NumPoints, SourceTerm, LoadReact, LoadTerm, Real1, Real2, Real3, Real4,
  DesignFreq, Other,
};

struct TuneResult {
  bool changed = false;            // a value was stepped; post a recompute request
  bool zeroValue = false;          // the value is 0, which no factor moves: nothing changed
  double* value = nullptr;         // the value that changed, to show in the focused field
  bool pointLimitMessage = false;  // pointCount went above 50 and was set back to 50
};

// Page Up (up) or Page Down on the focused field: pointCount by one, every other value by the
// factor 1 + tunePercent / 100 (the design frequency, in hertz, from the sweep's centre when unset); then pointCount is kept within 1..50. A step that would leave the
// range of a double changes nothing, and so does a step of a value that is 0.
TuneResult TuneFocusedValue(Design& design, TunedField field, bool up);

// Applies new units: rescales the sweep limits and every slot's capacitance, inductance and line
// reference frequency (attenuationFrequency) so the physical design stays, then stores the units.
// The complex-load table, always in MHz, is not rescaled.
void ChangeUnits(Design& design, int frequencyUnit, int capacitanceUnit, int inductanceUnit);

}  // namespace kestrand
