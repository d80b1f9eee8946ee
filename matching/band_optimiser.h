// matching/band_optimiser.h: the values of a network that keep its worst reflection over one or
// more bands lowest, found by NLopt from the values in force and from further starts.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "design/design.h"
#include "matching/band_points.h"
#include "matching/optimise_variables.h"

namespace kestrand {

// The seed of the starts drawn at random: fixed, so that the same design and options give the
// same result every time.
inline constexpr std::uint64_t kOptimiseSeed = 0x6b657374726e64ull;

struct OptimiseOptions {
  // Local searches: the first from the values in force, the others from points drawn evenly (in
  // the logarithm) within the bounds.
  int starts = 6;
  int evaluationsPerStart = 4000;  // the most evaluations a local search may take
  std::uint64_t seed = kOptimiseSeed;
  // After the continuous optimum, the parts whose families keep a series go onto standard values
  // (matching/standard_value_optimum.h).
  bool standardValuesOnly = false;
};

struct OptimiseProgress {
  int evaluations = 0;       // so far, of all starts
  int evaluationLimit = 0;   // starts x evaluationsPerStart: the most there can be
  int start = 0;             // the local search running, 1 for the one from the values in force
  int starts = 0;
  double bestWorstMagnitude = 0.0;  // the lowest weighted worst |gamma| found so far
};

// Called now and then on the optimiser's own thread; returning false stops the search, which
// keeps the best values found until then.
using OptimiseProgressFunction = std::function<bool(const OptimiseProgress&)>;

struct OptimiseResult {
  std::string error;           // why the request was refused; nothing ran
  std::vector<double> values;  // the best values found, one per variable, in their own units
  double startWorstMagnitude = 0.0;  // weighted worst |gamma| with the values in force
  // With values: never above the start, unless kept to standard values from a start off them.
  double bestWorstMagnitude = 0.0;
  double continuousWorstMagnitude = 0.0;  // of the continuous optimum, before any standard values
  int evaluations = 0;
  bool cancelled = false;      // stopped by the progress function
  bool ok() const { return error.empty(); }
};

// Minimises the largest weight x |gamma| over the points (weights and loads as points holds them)
// by varying the variables within their bounds, on the logarithm of each value. Each local search
// runs in two stages, both NLopt's and both within the bounds:
//  1. BOBYQA, which needs no derivatives, on a smooth stand-in for the worst reflection (the
//     16-norm of the weighted magnitudes), with a quarter of the search's evaluations: it finds
//     the valley from far away, where the worst point jumps from one frequency to another;
//  2. SLSQP on the epigraph form (minimise t with weight_k |gamma_k| <= t at every point), the
//     derivatives of the magnitudes taken by forward differences of the evaluation, which
//     settles the minimax with the rest.
// The first search starts from the values in force, the others from points drawn with
// options.seed. The design is not changed: the search works on a copy, evaluated with
// EvaluateAt, and keeps the best values of every evaluation. A request CheckVariables refuses,
// or one with no points, gives its message in error. The search ends early once the worst
// |gamma| is below 1e-9. With options.standardValuesOnly the optimum is then kept to standard
// values by KeepToStandardValues.
OptimiseResult OptimiseBand(const Design& design, std::span<const VariableValue> variables,
                            const BandPoints& points, const OptimiseOptions& options = {},
                            const OptimiseProgressFunction& progress = {});

}  // namespace kestrand
