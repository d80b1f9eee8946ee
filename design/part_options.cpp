// design/part_options.cpp: the family defaults and what one part of a component is.
#include "design/part_options.h"

namespace kestrand {
namespace {

// Settles what one part is by looking first at the component's own overrides and then at its
// family's options. Both arrays are indexed by the numeric value of PartFamily, so their order
// must follow that enumeration. Each setting falls back separately: a part may have its own
// tolerance and still take its family's model.
const PartOverrides& OverridesOf(const ComponentParts& parts, PartFamily family) {
  return parts[static_cast<std::size_t>(family)];
}

}  // namespace

std::array<FamilyOptions, kPartFamilyCount> DefaultFamilyOptions() {
  FamilyOptions inductors;
  inductors.model = PartModel{50.0, 100e6, QLaw::SquareRoot, 1e9};
  inductors.tolerancePercent = 5.0;
  FamilyOptions capacitors;
  capacitors.model = PartModel{500.0, 100e6, QLaw::Constant, 2e9};
  capacitors.tolerancePercent = 5.0;
  FamilyOptions resistors;
  resistors.tolerancePercent = 1.0;
  // Inductor, capacitor, resistor, as in PartFamily; another order would hand a family the wrong
  // defaults.
  return {inductors, capacitors, resistors};
}

PartModel EffectiveModel(const PartOptions& options, const ComponentParts& parts, PartFamily family) {
  const PartOverrides& own = OverridesOf(parts, family);
  // An own model replaces the family's whole, not field by field: one that sets only q has a
  // selfResonanceHz of 0, hence no resonance.
  return own.model ? *own.model : FamilyOf(options, family).model;
}

double EffectiveTolerance(const PartOptions& options, const ComponentParts& parts, PartFamily family) {
  const PartOverrides& own = OverridesOf(parts, family);
  // Presence decides, not the value: an own tolerance of 0 stays 0.
  return own.tolerancePercent ? *own.tolerancePercent : FamilyOf(options, family).tolerancePercent;
}

double EffectiveVoltageRating(const PartOptions& options, const ComponentParts& parts,
                              PartFamily family) {
  const PartOverrides& own = OverridesOf(parts, family);
  // An own rating of 0 likewise hides the family's and means none given.
  return own.voltageRating ? *own.voltageRating : FamilyOf(options, family).voltageRating;
}

double EffectiveCurrentRating(const PartOptions& options, const ComponentParts& parts,
                              PartFamily family) {
  const PartOverrides& own = OverridesOf(parts, family);
  return own.currentRating ? *own.currentRating : FamilyOf(options, family).currentRating;
}

bool KeepsStandardValues(const PartOptions& options) {
  for (const FamilyOptions& family : options.families)
    if (family.series != StandardSeries::None) return true;
  return false;
}

}  // namespace kestrand
