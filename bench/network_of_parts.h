// bench/network_of_parts.h: a design built from a list of components, for the benchmarks and the
// tests' golden designs.
#pragma once
#include <cstdint>
#include <vector>

#include "design/design.h"

namespace kestrand::bench {

struct Part {
  ComponentKind kind;
  double first = 50, second = 50, third = 1, fourth = 0;  // the values of fields 1 to 4
};

// NewDesign, then the parts from the source end (slot 0) towards the load and NetworkEnd after
// them, the values where value fields 1 to 4 put them; swept from low to high in points points.
inline Design NetworkOfParts(const std::vector<Part>& parts, double low, double high, double points) {
  Design design;
  NewDesign(design);
  int slot = 0;
  for (const Part& part : parts) {
    Component& c = design.components[static_cast<std::size_t>(slot++)];
    c.kind = part.kind;
    ResetValues(c);
    design.lastSlot = static_cast<std::int16_t>(slot);
    design.selectedSlot = static_cast<std::int16_t>(slot - 1);
    const double values[] = {part.first, part.second, part.third, part.fourth};
    for (int field = 1; field <= 4; ++field)
      if (double* value = ValueAddress(design, field)) *value = values[field - 1];
  }
  design.components[static_cast<std::size_t>(slot)].kind = ComponentKind::NetworkEnd;
  design.lastSlot = static_cast<std::int16_t>(slot);
  design.selectedSlot = 0;
  Renumber(design);
  design.lowFrequency = low;
  design.highFrequency = high;
  design.pointCount = points;
  return design;
}

}  // namespace kestrand::bench
