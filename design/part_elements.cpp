// design/part_elements.cpp: the parts of each kind, their names and values, and snapping them.
#include "design/part_elements.h"

#include <array>
#include <cstdio>

namespace kestrand {
namespace {

using Kind = ComponentKind;

// Fixed tables give the part families of each component kind, and the other functions build on
// them. PartsOfKind picks a table, NetworkParts walks the slots through it, and FamilyOfField
// indexes it by value field. SnapToStandardValues takes the list from NetworkParts and writes back
// through PartValue. The order within kPair is therefore also the field order, and the tables'
// static storage keeps the returned spans valid.
constexpr std::array<PartFamily, 1> kInductor = {PartFamily::Inductor};
constexpr std::array<PartFamily, 1> kCapacitor = {PartFamily::Capacitor};
constexpr std::array<PartFamily, 1> kResistor = {PartFamily::Resistor};
constexpr std::array<PartFamily, 2> kPair = {PartFamily::Inductor, PartFamily::Capacitor};

}  // namespace

std::span<const PartFamily> PartsOfKind(Kind kind) {
  switch (kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: return kInductor;
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor: return kCapacitor;
    case Kind::SeriesResistor: case Kind::ShuntResistor: return kResistor;
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC: return kPair;
    default: return {};
  }
}

std::vector<PartRef> NetworkParts(const Design& design) {
  std::vector<PartRef> parts;
  // The slot LastSlot names is itself left out: with a LastSlot of 3, slots 0, 1 and 2 are listed.
  for (int slot = 0; slot < LastSlot(design); ++slot) {
    for (const PartFamily family : PartsOfKind(design.components[static_cast<std::size_t>(slot)].kind))
      parts.push_back(PartRef{slot, family});
  }
  return parts;
}

std::string PartName(const Component& component, PartFamily family) {
  char text[16];
  switch (family) {
    case PartFamily::Inductor: std::snprintf(text, sizeof text, "L%d", component.inductorNumber); break;
    case PartFamily::Capacitor: std::snprintf(text, sizeof text, "C%d", component.capacitorNumber); break;
    case PartFamily::Resistor: std::snprintf(text, sizeof text, "R%d", component.resistorNumber); break;
  }
  return text;
}

double& PartValue(Component& component, PartFamily family) {
  switch (family) {
    case PartFamily::Inductor: return component.inductance;
    case PartFamily::Capacitor: return component.capacitance;
    case PartFamily::Resistor: break;
  }
  // Resistor leaves the switch to return here, so a family outside the enumerators also reads as
  // the resistance.
  return component.resistance;
}

double PartValue(const Component& component, PartFamily family) {
  switch (family) {
    case PartFamily::Inductor: return component.inductance;
    case PartFamily::Capacitor: return component.capacitance;
    case PartFamily::Resistor: break;
  }
  return component.resistance;
}

std::optional<PartFamily> FamilyOfField(Kind kind, int field) {
  const std::span<const PartFamily> parts = PartsOfKind(kind);
  // Fields count from 1: for an L-C pair field 2 is index 1, the capacitor, and field 3 gives
  // nothing. A kind without parts has an empty span, so no field passes.
  if (field < 1 || field > static_cast<int>(parts.size())) return std::nullopt;
  return parts[static_cast<std::size_t>(field - 1)];
}

int SnapToStandardValues(Design& design) {
  int changed = 0;
  for (const PartRef& part : NetworkParts(design)) {
    // A reference into the design, so the assignment below edits the record itself.
    double& value = PartValue(design.components[static_cast<std::size_t>(part.slot)], part.family);
    const double snapped = NearestStandardValue(value, FamilyOf(design.parts, part.family).series);
    if (snapped != value) {
      value = snapped;
      ++changed;
    }
  }
  return changed;
}

}  // namespace kestrand
