// design/standard_value_search.cpp: combinations of neighbouring standard values, all of them or
// one part at a time.
#include "design/standard_value_search.h"

#include <cmath>
#include <vector>

namespace kestrand {
namespace {

constexpr int kMostPasses = 50;  // of the part-by-part search; each lowers the objective

// A part that keeps to a series and where its value lives.
struct Searched {
  double* value;
  StandardSeries series;
};

// Lower is better; a NaN is worse than anything.
bool Better(double objective, double best) {
  return !std::isnan(objective) && (std::isnan(best) || objective < best);
}

std::vector<Searched> SearchedParts(Design& design, std::span<const PartRef> parts) {
  std::vector<Searched> searched;
  for (const PartRef& part : parts) {
    if (part.slot < 0 || part.slot >= kSlotCount) continue;
    const StandardSeries series = FamilyOf(design.parts, part.family).series;
    double& value = PartValue(design.components[static_cast<std::size_t>(part.slot)], part.family);
    if (series == StandardSeries::None || !(value > 0.0) || !std::isfinite(value)) continue;
    searched.push_back({&value, series});
  }
  return searched;
}

// The standard values next to value: reach of them below and above, and value itself when it is
// standard, in increasing order.
std::vector<double> Neighbours(double value, StandardSeries series, int reach) {
  std::vector<double> below, values;
  double step = value;
  for (int i = 0; i < reach; ++i) below.push_back(step = StepStandardValue(step, series, false));
  values.assign(below.rbegin(), below.rend());
  if (IsStandardValue(value, series)) values.push_back(NearestStandardValue(value, series));
  step = value;
  for (int i = 0; i < reach; ++i) values.push_back(step = StepStandardValue(step, series, true));
  return values;
}

}  // namespace

StandardSearchResult SearchStandardValues(Design& design, std::span<const PartRef> parts,
                                          const std::function<double(const Design&)>& objective) {
  StandardSearchResult result;
  auto evaluate = [&] {
    ++result.evaluations;
    return objective(design);
  };
  const std::vector<Searched> searched = SearchedParts(design, parts);
  std::vector<std::vector<double>> candidates;
  long combinations = 1;
  for (const Searched& s : searched) {
    candidates.push_back(Neighbours(*s.value, s.series, 1));
    combinations = std::min(combinations * static_cast<long>(candidates.back().size()),
                            kMostStandardCombinations + 1);
  }

  if (combinations <= kMostStandardCombinations) {
    // Every combination, counted out like the digits of a number.
    std::vector<std::size_t> digit(searched.size(), 0), best(searched.size(), 0);
    double bestObjective = NAN;
    for (long n = 0; n < combinations; ++n) {
      for (std::size_t i = 0; i < searched.size(); ++i) *searched[i].value = candidates[i][digit[i]];
      const double value = evaluate();
      if (n == 0 || Better(value, bestObjective)) {
        bestObjective = value;
        best = digit;
      }
      for (std::size_t i = 0; i < digit.size() && ++digit[i] == candidates[i].size(); ++i) digit[i] = 0;
    }
    for (std::size_t i = 0; i < searched.size(); ++i) *searched[i].value = candidates[i][best[i]];
    result.objective = bestObjective;
    return result;
  }

  // Too many: from the nearest standard values, one part at a time over two on either side of
  // its present value, until a pass lowers the objective no more.
  for (const Searched& s : searched) *s.value = NearestStandardValue(*s.value, s.series);
  double bestObjective = evaluate();
  bool improved = true;
  for (int pass = 0; improved && pass < kMostPasses; ++pass) {
    improved = false;
    for (const Searched& s : searched) {
      const double kept = *s.value;
      double bestValue = kept;
      for (const double c : Neighbours(kept, s.series, 2)) {
        if (c == kept) continue;
        *s.value = c;
        const double value = evaluate();
        if (Better(value, bestObjective)) {
          bestObjective = value;
          bestValue = c;
          improved = true;
        }
      }
      *s.value = bestValue;
    }
  }
  result.objective = bestObjective;
  return result;
}

}  // namespace kestrand
