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
  // With a unit scale of 1000, for example, 2.5e-6 H becomes 2.5e-6 x 1000 / 1e-3 = 2.5.
  return henries * UnitScale(design.inductanceUnit) / 1e-3;
}

// The base differs from that of inductance: at a scale of 1000, 2e-9 F becomes 2e-9 x 1000 / 1e-6
// = 2.
double CapacitanceValue(const Design& design, double farads) {
  return farads * UnitScale(design.capacitanceUnit) / 1e-6;
}

Component Inductor(const Design& design, ComponentKind kind, double henries) {
  Component c;
  c.kind = kind;
  c.inductance = InductanceValue(design, henries);
  return c;
}

Component Capacitor(const Design& design, ComponentKind kind, double farads) {
  Component c;
  c.kind = kind;
  c.capacitance = CapacitanceValue(design, farads);
  return c;
}

// ElementComponent calls this for the two stubs and the series line only, so the default stands
// for the series line.
ComponentKind LineKind(ElementKind kind) {
  switch (kind) {
    case ElementKind::OpenStub: return ComponentKind::OpenStub;
    case ElementKind::ShortedStub: return ComponentKind::ShortedStub;
    default: return ComponentKind::SeriesLine;
  }
}

}  // namespace

Component ElementComponent(const Design& design, const MatchElement& element, double frequencyHz) {
  const double omega = AngularFrequency(frequencyHz);
  const double x = element.value;
  using Kind = ComponentKind;
  switch (element.kind) {
    case ElementKind::SeriesReactance:
      // The sign picks the part and the minus keeps its value positive. At omega = 1e7, a
      // reactance of 50 ohms gives 50 / 1e7 = 5e-6 H, and -50 ohms gives 1 / (1e7 x 50) = 2e-9 F.
      return x > 0.0 ? Inductor(design, Kind::SeriesInductor, x / omega)
                     : Capacitor(design, Kind::SeriesCapacitor, -1.0 / (omega * x));
    case ElementKind::ShuntSusceptance:
      // The roles swap for a susceptance: at omega = 1e7, 0.02 S gives 2e-9 F across the line and
      // -0.02 S gives 5e-6 H.
      return x > 0.0 ? Capacitor(design, Kind::ShuntCapacitor, x / omega)
                     : Inductor(design, Kind::ShuntInductor, -1.0 / (omega * x));
    case ElementKind::SeriesLine: case ElementKind::OpenStub: case ElementKind::ShortedStub: {
      // For a line or stub the element's value is its length in wavelengths: 0.25 becomes pi / 2
      // radians, a quarter wave of about 90 degrees.
      Component c;
      c.kind = LineKind(element.kind);
      // The line model turns degrees into radians with the program's pi.
      c.lineLength = ProgramDegrees(x * 2.0 * std::numbers::pi);
      c.lineImpedance = element.zo;
      // A length in degrees means something only together with its frequency, so this is set even
      // though the attenuation is zero.
      c.attenuationFrequency = frequencyHz / UnitScale(design.frequencyUnit);
      c.attenuation = 0.0;
      return c;
    }
  }
  // Reached only by a kind that none of the cases names; the result is then a default component.
  return Component{};
}

std::vector<Component> ElementComponents(const Design& design, const ElementNetwork& network,
                                         double frequencyHz) {
  std::vector<Component> components;
  components.reserve(network.size());
  // All elements are converted at the one match frequency, since reactances and electrical lengths
  // hold only there.
  for (const MatchElement& element : network)
    components.push_back(ElementComponent(design, element, frequencyHz));
  return components;
}

}  // namespace kestrand
