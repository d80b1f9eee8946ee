// design/part_elements.h: the parts (inductors, capacitors, resistors) a network is built of: which
// parts a component kind holds, what each is called, its value in the record, and the rounding of
// the values to their families' series of standard values.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "design/design.h"

namespace kestrand {

// One part of the network: the slot of its component and its family.
struct PartRef {
  int slot = 0;
  PartFamily family = PartFamily::Inductor;
  friend bool operator==(const PartRef&, const PartRef&) = default;
};

// The families of a kind's parts in the order of its value fields: kinds 1 and 2 an inductor, 3
// and 4 a capacitor, 5 and 6 a resistor, 12 and 13 an inductor and a capacitor; none for the lines,
// the transformer and the kinds without an element.
std::span<const PartFamily> PartsOfKind(ComponentKind kind);

// Every part of the network, slot 0 first and each slot's parts in the order above.
std::vector<PartRef> NetworkParts(const Design& design);

// The part's name as the strip labels it: "L" with the inductor's ordinal, "C" with the
// capacitor's, "R" with the resistor's ("L1", "C2").
std::string PartName(const Component& component, PartFamily family);

// The value of the part in the record: inductance, capacitance (current units) or resistance.
double& PartValue(Component& component, PartFamily family);
double PartValue(const Component& component, PartFamily family);

// The family of the part whose value value field `field` (1..4) edits in a component of kind, or
// nothing (no such field, or a line or transformer value).
std::optional<PartFamily> FamilyOfField(ComponentKind kind, int field);

// Rounds every part value of the network (slots 0..lastSlot-1) to the nearest standard value of
// its family's series (log sense, design/standard_values.h); families without a series keep their
// values. Returns how many values changed.
int SnapToStandardValues(Design& design);

}  // namespace kestrand
