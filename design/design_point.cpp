// design/design_point.cpp: the evaluation at the design frequency.
#include "design/design_point.h"

#include <array>

#include "design/evaluation.h"
#include "design/units.h"

namespace kestrand {

double DesignFrequencyHz(const Design& design) {
  if (design.designFrequencyHz) return *design.designFrequencyHz;
  return UnitScale(design.frequencyUnit) * (design.lowFrequency / 2 + design.highFrequency / 2);
}

DesignPoint EvaluateDesignPoint(const Design& design) {
  const std::array<double, 1> frequency{DesignFrequencyHz(design)};
  std::array<Impedance, 1> load;
  // A sweep of the one point, from and to the design frequency in the design's unit.
  const double inUnit = frequency[0] / UnitScale(design.frequencyUnit);
  DesignLoads(design, inUnit, inUnit, frequency, load);
  SweepResult result;
  EvaluateAt(design, frequency, load, result);
  return {frequency[0], result.Input(0), result.gamma[0], result.referenceImpedance};
}

}  // namespace kestrand
