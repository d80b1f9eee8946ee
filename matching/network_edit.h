// matching/network_edit.h: the network of a design taken out as components, and replaced by
// another, as a proposed or optimised network enters the strip.
#pragma once
#include <span>
#include <vector>

#include "design/design.h"

namespace kestrand {

// The components of slots 0..lastSlot-1, the one at the source first.
std::vector<Component> NetworkComponents(const Design& design);

// Puts network (the component at the source first; kinds and values, slot numbers aside) into
// slots 0..n-1, NetworkEnd into slot n and EmptySlot into the slots above, renumbers and selects
// slot 0. The values of the slots above stay, as deleting leaves them. A network of more than
// nine components, or one holding a kind that is no element, changes nothing and returns false.
bool ReplaceNetwork(Design& design, std::span<const Component> network);

// A copy of the design with its network replaced (unchanged if ReplaceNetwork refuses).
Design WithNetwork(const Design& design, std::span<const Component> network);

}  // namespace kestrand
