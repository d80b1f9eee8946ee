// matching/match_load.cpp: the design's load at one frequency.
#include "matching/match_load.h"

#include "design/band.h"
#include "design/evaluation.h"
#include "design/measured_load.h"
#include "design/units.h"

namespace kestrand {

Impedance DesignLoadAt(const Design& design, double frequencyHz) {
  // A sweep of one point from f to f: the complex-load table at f, in the design's frequency unit.
  const double f = frequencyHz / UnitScale(design.frequencyUnit);
  Impedance load;
  DesignLoads(design, f, f, std::span<const double>(&frequencyHz, 1), std::span<Impedance>(&load, 1));
  return load;
}

std::string_view LoadSourceName(const Design& design) {
  if (TouchstoneLoadInForce(design)) return "Touchstone load";
  return design.useComplexLoad != 0 ? "complex-load table" : "fixed load";
}

double DefaultMatchFrequency(const Design& design) {
  if (design.targetBand && IsUsableBand(*design.targetBand))
    return 0.5 * (design.targetBand->lowHz + design.targetBand->highHz);
  const double scale = UnitScale(design.frequencyUnit);
  return 0.5 * scale * (design.lowFrequency + design.highFrequency);
}

}  // namespace kestrand
