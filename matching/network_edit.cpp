// matching/network_edit.cpp: reading and replacing the network of the strip.
#include "matching/network_edit.h"

#include <algorithm>

namespace kestrand {

std::vector<Component> NetworkComponents(const Design& design) {
  // The end marker's slot is the exclusive bound, so the copy holds elements only.
  const int last = LastSlot(design);
  return std::vector<Component>(design.components.begin(), design.components.begin() + last);
}

bool ReplaceNetwork(Design& design, std::span<const Component> network) {
  // Both refusals come before the first write, so a refused network leaves the design untouched.
  // The limit also keeps a slot free for the NetworkEnd written at index count.
  if (network.size() > static_cast<std::size_t>(kLastSlotMax)) return false;
  if (!std::all_of(network.begin(), network.end(),
                   [](const Component& c) { return IsElementKind(c.kind); }))
    return false;
  const auto count = static_cast<int>(network.size());
  for (int i = 0; i < count; ++i) {
    CopyValues(design.components[static_cast<std::size_t>(i)], network[static_cast<std::size_t>(i)]);
  }
  design.components[static_cast<std::size_t>(count)].kind = ComponentKind::NetworkEnd;
  // Only the kind is reset. With three components, slot 3 becomes the end and slots 4 upwards are
  // emptied.
  for (int i = count + 1; i < kSlotCount; ++i)
    design.components[static_cast<std::size_t>(i)].kind = ComponentKind::EmptySlot;
  design.lastSlot = static_cast<std::int16_t>(count);
  design.selectedSlot = 0;
  Renumber(design);
  return true;
}

Design WithNetwork(const Design& design, std::span<const Component> network) {
  Design copy = design;
  // The result can be ignored because a refusal leaves the copy equal to design.
  ReplaceNetwork(copy, network);
  return copy;
}

}  // namespace kestrand
