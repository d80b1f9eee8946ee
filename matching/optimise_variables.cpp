// matching/optimise_variables.cpp: the values the optimiser varies and the checks of a request.
#include "matching/optimise_variables.h"

#include <algorithm>
#include <cmath>

#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// These kinds share one field order, length, Zo, frequency and loss, which the names, units and
// default choice below rely on.
bool IsLine(Kind kind) {
  return kind == Kind::SeriesLine || kind == Kind::ShortedStub || kind == Kind::OpenStub;
}

// In a pair, field 1 is the inductor and field 2 the capacitor.
bool IsPair(Kind kind) { return kind == Kind::SeriesParallelLC || kind == Kind::ShuntSeriesLC; }

// Slots are 0-based. The end marker's slot and those above it give nullptr, so a variable can
// never reach a value left behind in an emptied slot.
const Component* NetworkComponent(const Design& design, int slot) {
  if (slot < 0 || slot >= LastSlot(design)) return nullptr;
  return &design.components[static_cast<std::size_t>(slot)];
}

// "12.5 pF", the value with its unit.
std::string WithUnit(const Design& design, const VariableValue& variable, double value) {
  const std::string unit = VariableUnit(design, variable);
  return CFormat("%g", value) + (unit.empty() ? "" : " " + unit);
}

// Returns the first objection, or an empty string. The address is checked first because the later
// messages read both the value and its name.
std::string CheckOne(const Design& design, const VariableValue& v) {
  const double* value = VariableAddress(design, v);
  if (value == nullptr) {
    return CFormat("Slot %d holds no component with a value %d to vary.", v.slot + 1, v.field);
  }
  const std::string name = VariableName(design, v);
  // Written as a negation so that NaN fails along with zero and negative values; isfinite then
  // catches infinity.
  if (!(*value > 0.0) || !std::isfinite(*value))
    return name + " is " + WithUnit(design, v, *value) + ": only a positive value can vary.";
  // No separate sign test is needed for upper: a positive lower that does not exceed it makes it
  // positive too. Equal bounds pass, and hold the value fixed.
  if (!(v.lower > 0.0) || !std::isfinite(v.lower) || !std::isfinite(v.upper) || v.lower > v.upper)
    return "The bounds of " + name + " (" + CFormat("%g to ", v.lower) +
           WithUnit(design, v, v.upper) + ") must be positive and in order.";
  // Both bounds are inclusive, so a value lying exactly on one is accepted.
  if (*value < v.lower || *value > v.upper)
    return "The bounds of " + name + " (" + CFormat("%g to ", v.lower) +
           WithUnit(design, v, v.upper) + ") exclude its value, " + WithUnit(design, v, *value) +
           ".";
  return {};
}

}  // namespace

bool VariesByDefault(ComponentKind kind, int field) {
  // This test also turns away kinds without value fields, so the last return covers only fields
  // that exist.
  if (field < 1 || field > ValueFieldCount(kind)) return false;
  if (IsLine(kind)) return field <= 2;
  if (kind == Kind::Transformer) return field == 1;
  return true;
}

VariableValue DefaultBounds(const Design& design, int slot, int field) {
  VariableValue v{slot, field, 0.0, 0.0};
  // A value of 12 gets the bounds 1.2 and 120. When the variable stands for no value, both bounds
  // stay zero.
  if (const double* value = VariableAddress(design, v)) {
    v.lower = *value / kDefaultBoundFactor;
    v.upper = *value * kDefaultBoundFactor;
  }
  return v;
}

std::vector<VariableValue> DefaultVariables(const Design& design) {
  std::vector<VariableValue> variables;
  for (int slot = 0; slot < LastSlot(design); ++slot) {
    const Component& c = design.components[static_cast<std::size_t>(slot)];
    for (int field = 1; field <= ValueFieldCount(c.kind); ++field) {
      // The dereference relies on ComponentValue giving an address for each field from 1 to
      // ValueFieldCount.
      const double value = *ComponentValue(c, field);
      // A zero or non-finite value is passed over here, because CheckVariables would refuse the
      // whole list on account of it.
      if (VariesByDefault(c.kind, field) && value > 0.0 && std::isfinite(value))
        variables.push_back(DefaultBounds(design, slot, field));
    }
  }
  return variables;
}

const double* VariableAddress(const Design& design, const VariableValue& variable) {
  const Component* c = NetworkComponent(design, variable.slot);
  return c == nullptr ? nullptr : ComponentValue(*c, variable.field);
}

double* VariableAddress(Design& design, const VariableValue& variable) {
  // Casting const away is sound because the caller's design is itself not const; the lookup rules
  // stay in one place.
  return const_cast<double*>(VariableAddress(static_cast<const Design&>(design), variable));
}

std::string VariableName(const Design& design, const VariableValue& variable) {
  const Component* c = NetworkComponent(design, variable.slot);
  // A field the kind lacks must leave here too, since field - 1 indexes the words of a line below.
  // Slot 2, field 5 reads "slot 3 value 5".
  if (c == nullptr || ComponentValue(*c, variable.field) == nullptr)
    return CFormat("slot %d value %d", variable.slot + 1, variable.field);
  const Kind k = c->kind;
  if (IsLine(k)) {
    const char* words[] = {"length", "Zo", "frequency", "loss"};
    return CFormat("TL%d %s", c->lineNumber, words[variable.field - 1]);
  }
  if (k == Kind::Transformer)
    return CFormat("T%d %s turns", c->transformerNumber, variable.field == 1 ? "primary" : "secondary");
  const bool inductor = k == Kind::SeriesInductor || k == Kind::ShuntInductor ||
                        (IsPair(k) && variable.field == 1);
  if (inductor) return CFormat("L%d", c->inductorNumber);
  if (k == Kind::SeriesResistor || k == Kind::ShuntResistor) return CFormat("R%d", c->resistorNumber);
  // What remains is a capacitor, alone or as the second field of a pair.
  return CFormat("C%d", c->capacitorNumber);
}

std::string VariableUnit(const Design& design, const VariableValue& variable) {
  const Component* c = NetworkComponent(design, variable.slot);
  // Only the slot is checked here, not the field, so an out-of-range field still gets a unit: on a
  // line it falls to the default, dB.
  if (c == nullptr) return "";
  const Kind k = c->kind;
  if (IsLine(k)) {
    switch (variable.field) {
      case 1: return "deg";
      case 2: return "ohm";
      case 3: return std::string(FrequencyUnitName(design.frequencyUnit));
      default: return "dB";
    }
  }
  if (k == Kind::Transformer) return "";
  if (k == Kind::SeriesResistor || k == Kind::ShuntResistor) return "ohm";
  const bool inductor = k == Kind::SeriesInductor || k == Kind::ShuntInductor ||
                        (IsPair(k) && variable.field == 1);
  return std::string(inductor ? InductanceUnitName(design.inductanceUnit)
                              : CapacitanceUnitName(design.capacitanceUnit));
}

std::string CheckVariables(const Design& design, std::span<const VariableValue> variables) {
  if (variables.empty()) return "No value is marked to vary.";
  for (std::size_t i = 0; i < variables.size(); ++i) {
    // Variables are checked in list order and the first objection ends the check, so the user sees
    // one message at a time.
    if (std::string why = CheckOne(design, variables[i]); !why.empty()) return why;
    for (std::size_t j = 0; j < i; ++j) {
      // Bounds play no part in the comparison: the same slot and field with other bounds is still
      // a duplicate. Two entries for one value would overwrite each other in ApplyVariableValues,
      // the later one winning.
      if (variables[j].slot == variables[i].slot && variables[j].field == variables[i].field)
        return VariableName(design, variables[i]) + " is marked twice.";
    }
  }
  return {};
}

void ApplyVariableValues(Design& design, std::span<const VariableValue> variables,
                         std::span<const double> values) {
  // With lists of unequal length the surplus entries are ignored.
  const std::size_t count = std::min(variables.size(), values.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Variables without an address are skipped. Values are written as given, without a test
    // against the bounds, which lets a standard value just outside them through.
    if (double* value = VariableAddress(design, variables[i])) *value = values[i];
  }
}

}  // namespace kestrand
