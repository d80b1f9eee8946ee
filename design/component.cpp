// design/component.cpp: defaults and copying of a component record.
#include "design/component.h"

namespace kestrand {

bool IsElementKind(ComponentKind kind) {
  const int code = static_cast<int>(kind);
  return code >= 1 && code <= 13 && code != static_cast<int>(ComponentKind::NetworkEnd);
}

void ResetValues(Component& component) {
  const Component defaults;
  component.resistance = defaults.resistance;
  component.capacitance = defaults.capacitance;
  component.inductance = defaults.inductance;
  component.lineLength = defaults.lineLength;
  component.lineImpedance = defaults.lineImpedance;
  component.attenuationFrequency = defaults.attenuationFrequency;
  component.attenuation = defaults.attenuation;
  component.primaryTurns = defaults.primaryTurns;
  component.secondaryTurns = defaults.secondaryTurns;
  component.parts = defaults.parts;
}

void CopyValues(Component& target, const Component& source) {
  target.kind = source.kind;
  target.capacitorNumber = source.capacitorNumber;
  target.inductorNumber = source.inductorNumber;
  target.transformerNumber = source.transformerNumber;
  target.lineNumber = source.lineNumber;
  target.resistorNumber = source.resistorNumber;
  target.resistance = source.resistance;
  target.capacitance = source.capacitance;
  target.inductance = source.inductance;
  target.lineLength = source.lineLength;
  target.lineImpedance = source.lineImpedance;
  target.attenuationFrequency = source.attenuationFrequency;
  target.attenuation = source.attenuation;
  target.primaryTurns = source.primaryTurns;
  target.secondaryTurns = source.secondaryTurns;
  target.parts = source.parts;
}

}  // namespace kestrand
