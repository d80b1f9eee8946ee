// design/standard_value_search.h: a network kept to standard values with the least loss of match:
// the search, around values found without that constraint (an optimiser's), over the standard
// values next to each part's value.
#pragma once
#include <functional>
#include <span>

#include "design/design.h"
#include "design/part_elements.h"

namespace kestrand {

// The most combinations tried one by one; beyond, the parts are searched one at a time.
inline constexpr long kMostStandardCombinations = 4096;

struct StandardSearchResult {
  double objective = 0.0;  // the objective of the values left in the design
  int evaluations = 0;     // of the objective
};

// Puts each of parts whose family keeps a series on a standard value of it, choosing among the
// standard values next to the part's value (the one below and the one above, and the value itself
// when it is standard) the combination whose objective (lower is better) is lowest: every
// combination while there are at most kMostStandardCombinations, else, from the nearest standard
// values, one part at a time over the two standard values on either side, again and again until
// no part's change lowers the objective. Parts whose family keeps no series keep their values, as
// do the design's other values. A NaN objective counts as the worst.
StandardSearchResult SearchStandardValues(Design& design, std::span<const PartRef> parts,
                                          const std::function<double(const Design&)>& objective);

}  // namespace kestrand
