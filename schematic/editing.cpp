// schematic/editing.cpp: changing, appending, inserting and deleting components, the tune keys and
// unit changes.
#include "schematic/editing.h"

#include <cmath>

#include "design/design_point.h"

#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

Component& Slot(Design& design, int slot) { return design.components[static_cast<std::size_t>(slot)]; }

// The value area shows the selected component again after the slots changed under it.
EditResult Reloaded(Design& design, const EditorHooks& hooks, FocusRequest focus = FocusRequest::Keep) {
  if (hooks.loadValueFields) hooks.loadValueFields(design);
  if (hooks.updateHelpPrompt) hooks.updateHelpPrompt(design);
  EditResult result;
  result.recompute = true;
  result.focus = focus;
  return result;
}

bool IsLineKind(Kind kind) {
  return kind == Kind::SeriesLine || kind == Kind::ShortedStub || kind == Kind::OpenStub;
}

// A new component gets the default values; a line or stub is stated at the centre of the sweep,
// so that its 90 degrees are a quarter wave in the band the user works in. A sweep without a
// centre above 0 Hz leaves the default.
void GiveNewValues(const Design& design, Component& component) {
  ResetValues(component);
  if (!IsLineKind(component.kind)) return;
  const double centre = design.lowFrequency / 2 + design.highFrequency / 2;
  if (std::isfinite(centre) && centre > 0) component.attenuationFrequency = centre;
}

EditResult Refused(Refusal why) {
  EditResult result;
  result.refused = true;
  result.why = why;
  return result;
}

EditResult AppendComponent(Design& design, Kind kind, const EditorHooks& hooks) {
  if (design.lastSlot >= kLastSlotMax) return Refused(Refusal::NetworkFull);
  Component& component = Slot(design, design.lastSlot);
  component.kind = kind;
  GiveNewValues(design, component);
  ++design.lastSlot;
  Slot(design, design.lastSlot).kind = Kind::NetworkEnd;  // its values stay as they were
  Renumber(design, hooks);
  return Reloaded(design, hooks);
}

EditResult InsertComponent(Design& design, Kind kind, const EditorHooks& hooks) {
  // What was typed for the selected component moves with it.
  if (hooks.storeValueFields) hooks.storeValueFields(design);
  if (design.lastSlot >= kLastSlotMax) return Refused(Refusal::NetworkFull);
  ++design.lastSlot;
  for (int j = design.lastSlot; j > design.selectedSlot; --j) CopyValues(Slot(design, j), Slot(design, j - 1));
  Component& inserted = Slot(design, design.selectedSlot);
  inserted.kind = kind;
  Renumber(design, hooks);
  GiveNewValues(design, inserted);
  return Reloaded(design, hooks, FocusRequest::FirstValueField);
}

EditResult ReplaceComponent(Design& design, Kind kind, const EditorHooks& hooks) {
  Component& component = SelectedComponent(design);
  component.kind = kind;
  GiveNewValues(design, component);
  Renumber(design, hooks);
  return Reloaded(design, hooks);
}

}  // namespace

EditResult ChangeCompType(Design& design, ComponentKind kind, const EditorHooks& hooks) {
  if (!IsElementKind(kind)) return Refused(Refusal::NotAKind);
  if (design.selectedSlot == design.lastSlot) return AppendComponent(design, kind, hooks);
  if (design.insertMode) return InsertComponent(design, kind, hooks);
  return ReplaceComponent(design, kind, hooks);
}

EditResult DeletePart(Design& design, const EditorHooks& hooks) {
  if (design.lastSlot <= 0) return Refused(Refusal::NothingToDelete);
  if (design.selectedSlot >= design.lastSlot) return Refused(Refusal::EndOfNetwork);
  const FocusRequest focus = Slot(design, design.selectedSlot + 1).kind == Kind::NetworkEnd
                                 ? FocusRequest::LowFrequency
                                 : FocusRequest::FirstValueField;
  for (int j = design.selectedSlot; j < kLastSlotMax; ++j) CopyValues(Slot(design, j), Slot(design, j + 1));
  Component& last = Slot(design, design.lastSlot);
  last.kind = Kind::EmptySlot;
  ResetValues(last);
  --design.lastSlot;
  Renumber(design, hooks);
  SelectComponent(design, design.selectedSlot, hooks);
  if (hooks.updateHelpPrompt) hooks.updateHelpPrompt(design);
  EditResult result;
  result.recompute = true;
  result.focus = focus;
  return result;
}

TuneResult TuneFocusedValue(Design& design, TunedField field, bool up) {
  // An unset design frequency is stepped from the sweep's centre, and stays unset when no step is
  // made.
  double designFrequency = DesignFrequencyHz(design);
  double* value = nullptr;
  switch (field) {
    case TunedField::LowFreq: value = &design.lowFrequency; break;
    case TunedField::HiFreq: value = &design.highFrequency; break;
    case TunedField::NumPoints: value = &design.pointCount; break;
    case TunedField::SourceTerm: value = &design.sourceImpedance; break;
    case TunedField::LoadReact: value = &design.loadReactance; break;
    case TunedField::LoadTerm: value = &design.loadResistance; break;
    case TunedField::Real1: value = ValueAddress(design, 1); break;
    case TunedField::Real2: value = ValueAddress(design, 2); break;
    case TunedField::Real3: value = ValueAddress(design, 3); break;
    case TunedField::Real4: value = ValueAddress(design, 4); break;
    case TunedField::DesignFreq: value = &designFrequency; break;
    case TunedField::Other: break;
  }
  TuneResult result;
  if (!value) return result;
  double stepped = *value;
  if (field != TunedField::NumPoints && stepped == 0.0) {
    result.zeroValue = true;
    return result;
  }
  if (field == TunedField::NumPoints) {
    stepped += up ? 1.0 : -1.0;
  } else {
    const double factor = 1.0 + design.tunePercent / 100.0;
    stepped = up ? stepped * factor : stepped / factor;
  }
  // A step past the range of a double would put an infinity into the design.
  if (!std::isfinite(stepped)) return result;
  *value = stepped;
  if (field == TunedField::DesignFreq) value = &design.designFrequencyHz.emplace(stepped);
  if (design.pointCount > kMaxPointCount) {
    design.pointCount = kMaxPointCount;
    result.pointLimitMessage = true;
  } else if (design.pointCount < 1) {
    design.pointCount = 1;
  }
  result.changed = true;
  result.value = value;
  return result;
}

void ChangeUnits(Design& design, int frequencyUnit, int capacitanceUnit, int inductanceUnit) {
  const double frequencyFactor = UnitScale(design.frequencyUnit - frequencyUnit);
  design.lowFrequency *= frequencyFactor;
  design.highFrequency *= frequencyFactor;
  const double capacitanceFactor = UnitScale(capacitanceUnit - design.capacitanceUnit);
  const double inductanceFactor = UnitScale(inductanceUnit - design.inductanceUnit);
  for (Component& component : design.components) {
    component.capacitance *= capacitanceFactor;
    component.inductance *= inductanceFactor;
    component.attenuationFrequency *= frequencyFactor;
  }
  design.capacitanceUnit = static_cast<std::int16_t>(capacitanceUnit);
  design.inductanceUnit = static_cast<std::int16_t>(inductanceUnit);
  design.frequencyUnit = static_cast<std::int16_t>(frequencyUnit);
}

}  // namespace kestrand
