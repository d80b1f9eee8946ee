// matching/standard_value_optimum.cpp: the standard values next to the optimiser's result.
#include "matching/standard_value_optimum.h"

#include <vector>

#include "design/evaluation.h"
#include "design/part_elements.h"
#include "design/standard_value_search.h"

namespace kestrand {
namespace {

// The parts whose values the variables are; a line's or a transformer's value is none.
std::vector<PartRef> VariedParts(const Design& design, std::span<const VariableValue> variables) {
  std::vector<PartRef> parts;
  for (const VariableValue& v : variables) {
    // The slot is used as an index without a check, so the variables must already have passed
    // CheckVariables.
    const ComponentKind kind = design.components[static_cast<std::size_t>(v.slot)].kind;
    if (const std::optional<PartFamily> family = FamilyOfField(kind, v.field)) parts.push_back({v.slot, *family});
  }
  return parts;
}

// An empty list of parts counts as standard, as when only lines vary.
bool AllStandard(const Design& design, std::span<const PartRef> parts) {
  for (const PartRef& part : parts) {
    const double value = PartValue(design.components[static_cast<std::size_t>(part.slot)], part.family);
    if (!IsStandardValue(value, FamilyOf(design.parts, part.family).series)) return false;
  }
  return true;
}

}  // namespace

void KeepToStandardValues(const Design& design, std::span<const VariableValue> variables,
                          const BandPoints& points, OptimiseResult& result) {
  if (!result.ok() || result.values.size() != variables.size()) return;
  // Saved first, because bestWorstMagnitude is overwritten on both paths below.
  result.continuousWorstMagnitude = result.bestWorstMagnitude;
  const std::vector<PartRef> parts = VariedParts(design, variables);
  Design trial = design;
  // The search starts from the continuous optimum, not from the values in force; design itself
  // stays unchanged for the comparison below.
  ApplyVariableValues(trial, variables, result.values);
  SweepResult scratch;
  const StandardSearchResult found = SearchStandardValues(trial, parts, [&](const Design& d) {
    // Each candidate is judged at the same points and by the same weighted worst magnitude as the
    // figures it is compared with. The scratch result is reused from one candidate to the next.
    EvaluateAt(d, points.frequencyHz, points.load, scratch);
    return WorstWeightedMagnitude(points, scratch);
  });
  result.evaluations += found.evaluations;
  // A tie keeps the values in force: with a start of 0.20, a found 0.20 changes nothing, while
  // 0.19 is taken. If a part in force is not standard, the found combination is taken even when it
  // is worse than the start.
  if (AllStandard(design, parts) && !(found.objective < result.startWorstMagnitude)) {
    for (std::size_t i = 0; i < variables.size(); ++i) result.values[i] = *VariableAddress(design, variables[i]);
    result.bestWorstMagnitude = result.startWorstMagnitude;
    return;
  }
  // Values are read back from trial for all variables, so those that are no part's value keep
  // their optimum.
  for (std::size_t i = 0; i < variables.size(); ++i) result.values[i] = *VariableAddress(trial, variables[i]);
  result.bestWorstMagnitude = found.objective;
}

}  // namespace kestrand
