// schematic/change_texts.cpp: naming a change of the design by what differs.
#include "schematic/change_texts.h"

#include <array>
#include <cstdint>

#include "design/c_format.h"
#include "design/design_snapshot.h"
#include "schematic/value_texts.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// Keys of single values: the design's numeric fields, then per slot its nine values.
constexpr int kComponentValueKeys = 100;
constexpr int kValuesPerSlot = 16;

std::array<double, 9> Values(const Component& c) {
  return {c.resistance, c.capacitance, c.inductance, c.lineLength, c.lineImpedance,
          c.attenuationFrequency, c.attenuation, c.primaryTurns, c.secondaryTurns};
}

bool SameNumbering(const Component& a, const Component& b) {
  return a.capacitorNumber == b.capacitorNumber && a.inductorNumber == b.inductorNumber &&
         a.transformerNumber == b.transformerNumber && a.lineNumber == b.lineNumber &&
         a.resistorNumber == b.resistorNumber;
}

// The index of the one value that differs, -1 for none, -2 for more than one.
int DifferingValue(const Component& a, const Component& b) {
  const std::array<double, 9> x = Values(a), y = Values(b);
  int differing = -1;
  for (int i = 0; i < static_cast<int>(x.size()); ++i) {
    if (SameBits(x[static_cast<std::size_t>(i)], y[static_cast<std::size_t>(i)])) continue;
    if (differing != -1) return -2;
    differing = i;
  }
  return differing;
}

std::string ShownOrHidden(std::int16_t after, const char* what) {
  return std::string(after != 0 ? "Show " : "Hide ") + what;
}

DesignChange Described(std::string description) { return {{}, std::move(description), -1}; }

// The network's slots: what was added, inserted, deleted or replaced; nothing when every slot
// kept its kind.
std::optional<DesignChange> SlotChange(const Design& before, const Design& after) {
  const int beforeLast = LastSlot(before), afterLast = LastSlot(after);
  const auto at = [](const Design& d, int slot) -> const Component& {
    return d.components[static_cast<std::size_t>(std::clamp(slot, 0, kSlotCount - 1))];
  };
  if (afterLast == beforeLast + 1) {
    // Both append and insert leave the selection on the new component.
    const std::string name = ComponentName(at(after, after.selectedSlot));
    return Described((before.selectedSlot == beforeLast ? "Add " : "Insert ") + name);
  }
  if (afterLast == beforeLast - 1) return Described("Delete " + ComponentName(at(before, before.selectedSlot)));
  if (afterLast != beforeLast) return Described("Change Network");
  int replaced = -1;
  for (int slot = 0; slot <= afterLast; ++slot) {
    if (at(before, slot).kind == at(after, slot).kind) continue;
    if (replaced != -1) return Described("Change Network");
    replaced = slot;
  }
  if (replaced == -1) return std::nullopt;
  return Described("Replace " + ComponentName(at(before, replaced)) + " with " +
                   ComponentName(at(after, replaced)));
}

struct NumericField {
  const char* name;
  double Design::*field;
};

constexpr NumericField kNumericFields[] = {
    {"Source Impedance", &Design::sourceImpedance}, {"Lower Frequency", &Design::lowFrequency},
    {"Upper Frequency", &Design::highFrequency},    {"Sweep Points", &Design::pointCount},
    {"Load Reactance", &Design::loadReactance},     {"Load Resistance", &Design::loadResistance},
};

struct OptionField {
  std::int16_t Design::*field;
  const char* on;
  const char* off;
  bool shownOrHidden;  // "Show ..." / "Hide ..." with `on` as the name
};

constexpr OptionField kOptionFields[] = {
    {&Design::thickLines, "Thick Lines", "Thin Lines", false},
    {&Design::endpointsOnly, "Endpoints Only", "Whole Paths", false},
    {&Design::useComplexLoad, "Use Complex Load", "Use Fixed Load", false},
    {&Design::chartColorScheme, "Chart Colours", "Chart Colours", false},
    {&Design::showImpedanceGrid, "Impedance Grid", nullptr, true},
    {&Design::showAdmittanceGrid, "Admittance Grid", nullptr, true},
    {&Design::showVswrCircle, "VSWR Circle", nullptr, true},
    {&Design::showQArcs, "Q Curves", nullptr, true},
    {&Design::showGridLabels, "Grid Labels", nullptr, true},
    {&Design::showFrequencyLabels, "Frequency Labels", nullptr, true},
    {&Design::showLoadLocus, "Measured Load Locus", nullptr, true},
};

}  // namespace

DesignChange DescribeChange(const Design& before, const Design& after) {
  if (before.frequencyUnit != after.frequencyUnit || before.capacitanceUnit != after.capacitanceUnit ||
      before.inductanceUnit != after.inductanceUnit) {
    return Described("Units");
  }
  if (std::optional<DesignChange> slots = SlotChange(before, after)) return *slots;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Component& was = before.components[static_cast<std::size_t>(slot)];
    const Component& now = after.components[static_cast<std::size_t>(slot)];
    const int value = DifferingValue(was, now);
    if (value == -1 && SameNumbering(was, now)) continue;
    const std::string name = ComponentName(now);
    if (name.empty()) return Described("Change Design");
    return {name, name, value >= 0 ? kComponentValueKeys + slot * kValuesPerSlot + value : -1};
  }
  for (int i = 0; i < static_cast<int>(std::size(kNumericFields)); ++i) {
    const NumericField& f = kNumericFields[i];
    if (!SameBits(before.*f.field, after.*f.field)) return {f.name, f.name, i};
  }
  // Importing a file also puts the complex load in force: the file names the change.
  if (!SameTouchstoneLoad(before.touchstoneLoad, after.touchstoneLoad))
    return Described(after.touchstoneLoad ? "Import Touchstone" : "Remove Touchstone");
  for (const OptionField& f : kOptionFields) {
    if (before.*f.field == after.*f.field) continue;
    if (f.shownOrHidden) return Described(ShownOrHidden(after.*f.field, f.on));
    return Described(after.*f.field != 0 ? f.on : f.off);
  }
  if (!SameBits(before.vswrValue, after.vswrValue) || !SameBits(before.qValue, after.qValue)) return Described("VSWR and Q");
  if (before.complexLoad != after.complexLoad) return Described("Complex Load");
  if (!SameBand(before.targetBand, after.targetBand)) return Described("Band");
  if (!SameLimit(before.matchLimit, after.matchLimit)) return Described("Limit");
  return Described("Change Design");
}

std::string ChangeText(ChangeVerb verb, const DesignChange& change) {
  if (change.subject.empty()) return change.description;
  switch (verb) {
    case ChangeVerb::Type: return "Type " + change.subject;
    case ChangeVerb::Tune: return "Tune " + change.subject;
    case ChangeVerb::Drag: return "Drag " + change.subject;
    case ChangeVerb::None: break;
  }
  return change.description;
}

}  // namespace kestrand
