// matching/standard_value_optimum.h: the band optimiser's result kept to standard values: the best
// combination of the standard values next to the continuous optimum.
#pragma once
#include <span>

#include "design/design.h"
#include "matching/band_optimiser.h"

namespace kestrand {

// Moves result, OptimiseBand's continuous optimum for variables over points, onto standard values:
// every variable that is the value of a part whose family keeps a series of standard values goes
// to the combination of standard values next to it (design/standard_value_search.h) whose weighted
// worst |gamma| over points is lowest; the other variables keep their optimum. When the values in
// force are already standard and no combination beats them, they are the result. result.values,
// bestWorstMagnitude and evaluations then hold the standard network's; continuousWorstMagnitude
// keeps the optimum's. A standard value may lie one step of its series outside the variable's
// bounds. A refused result (an error) is left as it is.
void KeepToStandardValues(const Design& design, std::span<const VariableValue> variables,
                          const BandPoints& points, OptimiseResult& result);

}  // namespace kestrand
