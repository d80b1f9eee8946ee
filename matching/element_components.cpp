// matching/element_components.cpp: elements of a match as components of the strip.
#include "matching/element_components.h"

#include <numbers>

#include "design/angles.h"
#include "design/transform.h"
#include "design/units.h"

namespace kestrand {
namespace {

// The inverse of the design's unit conversions: value x 10^(3 u) / 1e-3 for henries, / 1e-6
// for farads.
double InductanceValue(const Design& design, double henries) {
  return henries * UnitScale(design.inductanceUnit) / 1e-3;
}

double CapacitanceValue(const Design& design, double farads) {
  return farads * UnitScale(design.capacitanceUnit) / 1e-6;
}

Component WithKind(ComponentKind kind) {
  Component c;
  c.kind = kind;
  return c;
}

}  // namespace

Component ElementComponent(const Design& design, const MatchElement& element, double frequencyHz) {
  const double omega = AngularFrequency(frequencyHz);
  switch (element.kind) {
    case ElementKind::SeriesReactance: {
      if (element.value > 0.0) {
        Component c = WithKind(ComponentKind::SeriesInductor);
        c.inductance = InductanceValue(design, element.value / omega);
        return c;
      }
      Component c = WithKind(ComponentKind::SeriesCapacitor);
      c.capacitance = CapacitanceValue(design, -1.0 / (omega * element.value));
      return c;
    }
    case ElementKind::ShuntSusceptance: {
      if (element.value > 0.0) {
        Component c = WithKind(ComponentKind::ShuntCapacitor);
        c.capacitance = CapacitanceValue(design, element.value / omega);
        return c;
      }
      Component c = WithKind(ComponentKind::ShuntInductor);
      c.inductance = InductanceValue(design, -1.0 / (omega * element.value));
      return c;
    }
    case ElementKind::SeriesLine: case ElementKind::OpenStub: case ElementKind::ShortedStub: {
      Component c = WithKind(element.kind == ElementKind::SeriesLine ? ComponentKind::SeriesLine
                             : element.kind == ElementKind::OpenStub ? ComponentKind::OpenStub
                                                                      : ComponentKind::ShortedStub);
      // The line model turns degrees into radians with the program's pi.
      c.lineLength = ProgramDegrees(element.value * 2.0 * std::numbers::pi);
      c.lineImpedance = element.zo;
      c.attenuationFrequency = frequencyHz / UnitScale(design.frequencyUnit);
      c.attenuation = 0.0;
      return c;
    }
  }
  return Component{};
}

std::vector<Component> ElementComponents(const Design& design, const ElementNetwork& network,
                                         double frequencyHz) {
  std::vector<Component> components;
  components.reserve(network.size());
  for (const MatchElement& element : network)
    components.push_back(ElementComponent(design, element, frequencyHz));
  return components;
}

}  // namespace kestrand
