// matching/match_load.h: the load a match is proposed for, at the frequency the user chooses, from
// whichever load the design uses.
#pragma once
#include <string_view>

#include "design/design.h"

namespace kestrand {

// The load the design's network sees at frequencyHz, as a sweep takes it (DesignLoads): the
// Touchstone load while it is in force, else the complex-load table interpolated while
// useComplexLoad is set, else the fixed load.
Impedance DesignLoadAt(const Design& design, double frequencyHz);

// What the load is: "Touchstone load", "complex-load table" or "fixed load".
std::string_view LoadSourceName(const Design& design);

// Where a match is proposed until the user asks for another frequency, in hertz: the middle of
// the design's target band when it has a usable one, else the middle of the sweep.
double DefaultMatchFrequency(const Design& design);

}  // namespace kestrand
