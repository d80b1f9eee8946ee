// matching/optimise_variables.h: the values of the network that the band optimiser may vary, each
// within its bounds, their names in messages, and the checks that keep a bad request from running.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "design/design.h"

namespace kestrand {

// One value of one component: the value that value field `field` (1..4) of the component in
// `slot` edits, kept between lower and upper (in the value's own unit: the design's capacitance
// unit, degrees, ohms ...).
struct VariableValue {
  int slot = 0;
  int field = 1;
  double lower = 0.0;
  double upper = 0.0;
  friend bool operator==(const VariableValue&, const VariableValue&) = default;
};

// The bounds a value gets until the user sets others: a factor of 10 either way.
inline constexpr double kDefaultBoundFactor = 10.0;

// Whether a field of a kind shapes the match by default: every value but a line's reference
// frequency (which restates its length) and attenuation (a property of the line, often 0), and a
// transformer's secondary turns (the ratio is what counts, and the primary turns set it).
bool VariesByDefault(ComponentKind kind, int field);

// The variable for a value with the default bounds around its present value.
VariableValue DefaultBounds(const Design& design, int slot, int field);

// Every value of the network that varies by default and is positive, with the default bounds,
// slot by slot from the source.
std::vector<VariableValue> DefaultVariables(const Design& design);

// The value in the design that a variable stands for; nullptr when the slot is outside the
// network or its kind shows no such field.
const double* VariableAddress(const Design& design, const VariableValue& variable);
double* VariableAddress(Design& design, const VariableValue& variable);

// How the strip names the value: "L1", "C2", "R1", "TL1 length", "TL1 Zo", "TL1 frequency",
// "TL1 loss", "T1 primary turns", "T1 secondary turns"; the pairs of kinds 12 and 13 by their
// inductor and capacitor. A variable outside the network is "slot N value M".
std::string VariableName(const Design& design, const VariableValue& variable);

// The unit the value is stated in: "nH", "pF", "ohm", "deg", "MHz", "dB", "" for turns.
std::string VariableUnit(const Design& design, const VariableValue& variable);

// Why the variables cannot be optimised, or empty: none given; one outside the network; one given
// twice; a value that is not positive and finite (the optimiser works on its logarithm); bounds
// that are not positive and finite or not in order; bounds that exclude the value in force.
std::string CheckVariables(const Design& design, std::span<const VariableValue> variables);

// Writes values[i] into the value of variables[i].
void ApplyVariableValues(Design& design, std::span<const VariableValue> variables,
                         std::span<const double> values);

}  // namespace kestrand
