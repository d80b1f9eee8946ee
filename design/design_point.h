// design/design_point.h: the network judged at one frequency, the design frequency: the one the user
// chose, or the centre of the sweep.
#pragma once
#include "design/design.h"

namespace kestrand {

// The design frequency in hertz: designFrequencyHz when set, else the centre of the sweep (the
// mean of its lower and upper frequency, in the design's unit).
double DesignFrequencyHz(const Design& design);

struct DesignPoint {
  double frequencyHz = 0.0;
  Impedance input;                     // the impedance the source sees, ohms
  Impedance gamma;                     // (input - Z0) / (input + Z0), as the sweep has it
  double referenceImpedance = 50.0;    // Z0 as gamma used it
};

// The network evaluated at the design frequency alone, exactly as the sweep evaluates a point: the
// load there is the design's own (DesignLoads: the Touchstone load in force, the complex-load table
// interpolated at that frequency, or the fixed load). The design is read only.
DesignPoint EvaluateDesignPoint(const Design& design);

}  // namespace kestrand
