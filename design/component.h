// design/component.h: one element of the matching network, its kind codes and default values.
#pragma once
#include <complex>
#include <cstdint>

#include "design/part_options.h"

namespace kestrand {

using Impedance = std::complex<double>;  // ohms

// What a slot holds. The codes are stored in settings files; a slot may hold any 16-bit value read
// from outside, so code must treat values outside 0..13 as "no element".
enum class ComponentKind : std::int16_t {
  EmptySlot = 0,
  SeriesInductor = 1,
  ShuntInductor = 2,
  SeriesCapacitor = 3,
  ShuntCapacitor = 4,
  SeriesResistor = 5,
  ShuntResistor = 6,
  SeriesLine = 7,
  ShortedStub = 8,
  OpenStub = 9,
  Transformer = 10,
  NetworkEnd = 11,
  SeriesParallelLC = 12,
  ShuntSeriesLC = 13,
};

// Kinds 1..10, 12 and 13: the ones that are elements of the network.
bool IsElementKind(ComponentKind kind);

struct Component {
  ComponentKind kind = ComponentKind::EmptySlot;
  std::int16_t slot = 0;  // fixed for the object's life
  std::int16_t capacitorNumber = 0;
  std::int16_t inductorNumber = 0;
  std::int16_t transformerNumber = 0;
  std::int16_t lineNumber = 0;
  std::int16_t resistorNumber = 0;
  double resistance = 50.0;            // ohms
  double capacitance = 50.0;           // current capacitance unit
  double inductance = 50.0;            // current inductance unit
  double lineLength = 90.0;            // degrees at attenuationFrequency
  double lineImpedance = 50.0;         // ohms
  double attenuationFrequency = 1.0;   // current frequency unit
  double attenuation = 0.0;            // dB
  double primaryTurns = 1.0;
  double secondaryTurns = 1.0;
  // Where this component's parts differ from their families (real-part model, tolerance, ratings).
  ComponentParts parts{};
};

// Gives the component the default values and no part overrides; kind, slot and ordinals stay.
void ResetValues(Component& component);

// Copies kind, the five ordinals, the nine values and the part overrides; slot stays.
void CopyValues(Component& target, const Component& source);

}  // namespace kestrand
