// matching/element_components.h: the program's own components that realise the elements of a
// closed-form match at its frequency, with values in the design's units.
#pragma once
#include <vector>

#include "design/design.h"
#include "matching/match_elements.h"

namespace kestrand {

// The component of one element at frequencyHz: a positive series reactance is a series inductor
// and a negative one a series capacitor; a positive shunt susceptance a shunt capacitor and a
// negative one a shunt inductor, each L = X / omega or C = 1 / (omega |X|) (omega with the
// program's pi) in the design's inductance and capacitance units. A line or stub keeps its
// characteristic impedance, is stated at frequencyHz (in the design's frequency unit) without
// loss, and its length in degrees is such that the line model gives the element's electrical
// length exactly at that frequency.
Component ElementComponent(const Design& design, const MatchElement& element, double frequencyHz);

// Every element's component, in the same order.
std::vector<Component> ElementComponents(const Design& design, const ElementNetwork& network,
                                         double frequencyHz);

}  // namespace kestrand
