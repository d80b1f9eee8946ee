// design/design.cpp: numbering, kind changes, selection and the empty design.
#include "design/design.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// The families a kind is counted in.
struct Families {
  bool inductor = false, capacitor = false, resistor = false, line = false, transformer = false;
};

Families FamiliesOf(Kind kind) {
  Families f;
  switch (kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: f.inductor = true; break;
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor: f.capacitor = true; break;
    case Kind::SeriesResistor: case Kind::ShuntResistor: f.resistor = true; break;
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub: f.line = true; break;
    case Kind::Transformer: f.transformer = true; break;
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC: f.inductor = f.capacitor = true; break;
    default: break;
  }
  return f;
}

// Adds step to each family counter of the kind; with assign, copies the new counts into the
// component's ordinals.
void Count(NumberingCounters& counters, Component& component, Families families, int step,
           bool assign) {
  auto bump = [&](bool member, std::int16_t& counter, std::int16_t& ordinal) {
    if (!member) return;
    counter = static_cast<std::int16_t>(counter + step);
    if (assign) ordinal = counter;
  };
  bump(families.inductor, counters.inductorCount, component.inductorNumber);
  bump(families.capacitor, counters.capacitorCount, component.capacitorNumber);
  bump(families.resistor, counters.resistorCount, component.resistorNumber);
  bump(families.line, counters.lineCount, component.lineNumber);
  bump(families.transformer, counters.transformerCount, component.transformerNumber);
}

int ClampSlot(int slot) { return slot < 0 ? 0 : slot > kLastSlotMax ? kLastSlotMax : slot; }

}  // namespace

Design::Design() {
  for (int i = 0; i < kSlotCount; ++i) components[static_cast<std::size_t>(i)].slot = static_cast<std::int16_t>(i);
}

int LastSlot(const Design& design) { return ClampSlot(design.lastSlot); }

Component& SelectedComponent(Design& design) {
  return design.components[static_cast<std::size_t>(ClampSlot(design.selectedSlot))];
}

const Component& SelectedComponent(const Design& design) {
  return design.components[static_cast<std::size_t>(ClampSlot(design.selectedSlot))];
}

void SelectComponent(Design& design, int slot, const EditorHooks& hooks) {
  const int oldSlot = design.selectedSlot;
  design.selectedSlot = static_cast<std::int16_t>(ClampSlot(slot));
  if (hooks.selectionChanged) hooks.selectionChanged(design, oldSlot);
}

void Renumber(Design& design, const EditorHooks& hooks) {
  design.counters = NumberingCounters{};
  const int last = LastSlot(design);
  for (int i = 0; i < last; ++i) {
    Component& component = design.components[static_cast<std::size_t>(i)];
    Count(design.counters, component, FamiliesOf(component.kind), +1, true);
  }
  if (hooks.stripChanged) hooks.stripChanged();
}

void ChangeKind(Design& design, Component& component, ComponentKind newKind,
                const EditorHooks& hooks) {
  if (hooks.storeValueFields) hooks.storeValueFields(design);
  Count(design.counters, component, FamiliesOf(component.kind), -1, false);
  component.kind = newKind;
  Count(design.counters, component, FamiliesOf(newKind), +1, true);
  if (design.selectedSlot != design.lastSlot) Renumber(design, hooks);
  if (hooks.fillingValueFields) hooks.fillingValueFields(true);
  SelectComponent(design, component.slot, hooks);
  if (hooks.fillingValueFields) hooks.fillingValueFields(false);
}

void NewDesign(Design& design, const EditorHooks& hooks) {
  design.lastSlot = 0;
  ChangeKind(design, design.components[0], ComponentKind::NetworkEnd, hooks);
  SelectComponent(design, 0, hooks);
  design.frequencyUnit = 2;
  design.capacitanceUnit = 2;
  design.inductanceUnit = 2;
  design.thickLines = 0;
  design.insertMode = 1;
  design.chartColorScheme = 0;
  design.showImpedanceGrid = 1;
  design.showAdmittanceGrid = 0;
  design.showVswrCircle = 0;
  design.showQArcs = 0;
  design.vswrValue = 2.0;
  design.qValue = 1.0;
  design.designFrequencyHz.reset();
}

int ValueFieldCount(ComponentKind kind) {
  switch (kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: case Kind::SeriesCapacitor:
    case Kind::ShuntCapacitor: case Kind::SeriesResistor: case Kind::ShuntResistor:
      return 1;
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub:
      return 4;
    case Kind::Transformer: case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return 2;
    default:
      return 0;
  }
}

double* ValueAddress(Design& design, int field) {
  Component& c = SelectedComponent(design);
  if (field < 1 || field > ValueFieldCount(c.kind)) return nullptr;
  switch (c.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: return &c.inductance;
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor: return &c.capacitance;
    case Kind::SeriesResistor: case Kind::ShuntResistor: return &c.resistance;
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub: {
      double* const values[] = {&c.lineLength, &c.lineImpedance, &c.attenuationFrequency,
                                &c.attenuation};
      return values[field - 1];
    }
    case Kind::Transformer: return field == 1 ? &c.primaryTurns : &c.secondaryTurns;
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return field == 1 ? &c.inductance : &c.capacitance;
    default: return nullptr;
  }
}

}  // namespace kestrand
