// matching/band_optimiser.cpp: the minimax of the reflection over the band's points, searched by
// NLopt from several starts: BOBYQA on a smooth stand-in, then SLSQP on the epigraph form.
#include "matching/band_optimiser.h"

#include <nlopt.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "design/evaluation.h"
#include "matching/standard_value_optimum.h"

namespace kestrand {
namespace {

// A worst |gamma| below this is a match beyond every printed digit: the search stops there.
constexpr double kPerfectMatch = 1e-9;
// A reflection that is not a number (a value at a singularity) counts as this bad.
constexpr double kUnusableReflection = 1e3;
// How often the progress function hears of the search, in evaluations.
constexpr int kProgressInterval = 64;
// The first steps of the derivative-free stage: about 35 % of each value.
constexpr double kInitialLogStep = 0.3;
// The share of a search's evaluations the derivative-free stage may take.
constexpr int kFirstStageShare = 4;
// The smooth stand-in for the worst magnitude: a norm this high follows the worst point closely
// (for 50 points it lies within 22 % of it) and still has derivatives everywhere.
constexpr double kStandInNorm = 16.0;
// The step of the forward differences, in the logarithm of a value: a relative change of 1e-7.
constexpr double kDifferenceStep = 1e-7;
// Ends of a local search: the values settled to about one part in a million (the digits a
// settings file keeps), the worst |gamma| to 1e-10.
constexpr double kValueTolerance = 1e-6;
constexpr double kReflectionTolerance = 1e-10;

// The search's view of the design: the free values as logarithms, evaluated into a result kept
// for the whole search, so that an evaluation allocates nothing.
class BandSearch {
 public:
  BandSearch(const Design& design, std::span<const VariableValue> variables,
             const BandPoints& points, const OptimiseOptions& options,
             const OptimiseProgressFunction& progress)
      : work_(design), points_(points), progress_(progress) {
    for (const VariableValue& v : variables) {
      double* address = VariableAddress(work_, v);
      best_.push_back(*address);
      if (v.lower == v.upper) continue;  // pinned: stays as it is
      free_.push_back({address, v.lower, v.upper, best_.size() - 1});
      start_.push_back(std::log(*address));
      lower_.push_back(std::log(v.lower));
      upper_.push_back(std::log(v.upper));
    }
    weighted_.resize(static_cast<std::size_t>(points.size()));
    shifted_.resize(weighted_.size());
    report_.starts = std::max(1, options.starts);
    report_.evaluationLimit = report_.starts * std::max(1, options.evaluationsPerStart);
  }

  unsigned FreeCount() const { return static_cast<unsigned>(free_.size()); }
  unsigned PointCount() const { return static_cast<unsigned>(weighted_.size()); }
  const std::vector<double>& StartPoint() const { return start_; }
  const std::vector<double>& Lower() const { return lower_; }
  const std::vector<double>& Upper() const { return upper_; }

  // Evaluates the design at the free values x (logarithms) into magnitudes (weight x |gamma| per
  // point) and returns the worst; keeps the best values so far and reports progress.
  double Evaluate(const double* x, std::vector<double>& magnitudes) {
    // The exponential of a bound's logarithm may lie an ulp beyond the bound.
    for (std::size_t i = 0; i < free_.size(); ++i)
      *free_[i].address = std::clamp(std::exp(x[i]), free_[i].lower, free_[i].upper);
    EvaluateAt(work_, points_.frequencyHz, points_.load, result_);
    double worst = 0.0;
    for (std::size_t k = 0; k < magnitudes.size(); ++k) {
      double m = points_.weight[k] * std::abs(result_.gamma[k]);
      if (!std::isfinite(m)) m = kUnusableReflection;
      magnitudes[k] = m;
      worst = std::max(worst, m);
    }
    ++report_.evaluations;
    if (report_.evaluations == 1 || worst < report_.bestWorstMagnitude) {
      report_.bestWorstMagnitude = worst;
      for (const FreeValue& value : free_) best_[value.variable] = *value.address;
    }
    if (report_.evaluations % kProgressInterval == 0) Report();
    if (report_.bestWorstMagnitude < kPerfectMatch) Stop();
    return worst;
  }

  double Evaluate(const double* x) { return Evaluate(x, weighted_); }

  // The weighted magnitudes of the last Evaluate(x).
  const std::vector<double>& Weighted() const { return weighted_; }

  // d(weighted magnitude of point k) / d(x_i) into jacobian[k * stride + i], by forward
  // differences from the magnitudes of the last Evaluate(x).
  void Differences(const double* x, double* jacobian, unsigned stride) {
    std::vector<double> at(x, x + free_.size());
    for (std::size_t i = 0; i < free_.size(); ++i) {
      at[i] = x[i] + kDifferenceStep;
      Evaluate(at.data(), shifted_);
      for (std::size_t k = 0; k < weighted_.size(); ++k)
        jacobian[k * stride + i] = (shifted_[k] - weighted_[k]) / kDifferenceStep;
      at[i] = x[i];
    }
  }

  void Report() {
    if (progress_ && !cancelled_ && !progress_(report_)) {
      cancelled_ = true;
      Stop();
    }
  }

  // The NLopt object that a stop must reach, while a stage runs; null between stages.
  void Running(int start, nlopt_opt opt) {
    report_.start = start;
    opt_ = opt;
  }

  bool Finished() const { return cancelled_ || report_.bestWorstMagnitude < kPerfectMatch; }
  bool Cancelled() const { return cancelled_; }
  int Evaluations() const { return report_.evaluations; }
  double BestWorst() const { return report_.bestWorstMagnitude; }

  // The best values found, in their own units, one per variable.
  const std::vector<double>& BestValues() const { return best_; }

 private:
  void Stop() {
    if (opt_ != nullptr) nlopt_force_stop(opt_);
  }

  // A value the search moves, its bounds, and which variable it is.
  struct FreeValue {
    double* address;
    double lower, upper;
    std::size_t variable;
  };

  Design work_;
  const BandPoints& points_;
  const OptimiseProgressFunction& progress_;
  std::vector<FreeValue> free_;
  std::vector<double> start_, lower_, upper_;  // of the free values, logarithms
  std::vector<double> best_;             // every variable's value
  std::vector<double> weighted_, shifted_;
  SweepResult result_;
  OptimiseProgress report_;
  bool cancelled_ = false;
  nlopt_opt opt_ = nullptr;
};

// Stage 1: the worst magnitude times the 16-norm of the magnitudes against it, a smooth value
// within a few tens of percent below the worst.
double StandIn(unsigned, const double* x, double*, void* data) {
  BandSearch& search = *static_cast<BandSearch*>(data);
  const double worst = search.Evaluate(x);
  if (!(worst > 0.0)) return 0.0;
  double sum = 0.0;
  for (double m : search.Weighted()) sum += std::pow(m / worst, kStandInNorm);
  return worst * std::pow(sum / search.PointCount(), 1.0 / kStandInNorm);
}

// Stage 2, the epigraph form: the variables are the free logarithms and t (the last); the
// objective is t and every point adds weight x |gamma| - t <= 0.
double Epigraph(unsigned n, const double* x, double* gradient, void*) {
  if (gradient != nullptr) {
    std::fill(gradient, gradient + n, 0.0);
    gradient[n - 1] = 1.0;
  }
  return x[n - 1];
}

void EpigraphConstraints(unsigned m, double* result, unsigned n, const double* x, double* jacobian,
                         void* data) {
  BandSearch& search = *static_cast<BandSearch*>(data);
  search.Evaluate(x);
  const std::vector<double>& weighted = search.Weighted();
  for (unsigned k = 0; k < m; ++k) result[k] = weighted[k] - x[n - 1];
  if (jacobian == nullptr) return;
  search.Differences(x, jacobian, n);
  for (unsigned k = 0; k < m; ++k) jacobian[k * n + n - 1] = -1.0;
}

// Runs opt from x (left where the stage ended) unless the search has finished.
void RunStage(BandSearch& search, nlopt_opt opt, int start, std::vector<double>& x) {
  if (opt == nullptr) return;
  double minimum = 0.0;
  search.Running(start, opt);
  if (!search.Finished()) nlopt_optimize(opt, x.data(), &minimum);
  search.Running(start, nullptr);
  nlopt_destroy(opt);
}

void SmoothStage(BandSearch& search, std::vector<double>& x, int start, int evaluations) {
  const unsigned n = search.FreeCount();
  nlopt_opt opt = nlopt_create(NLOPT_LN_BOBYQA, n);
  if (opt == nullptr) return;
  nlopt_set_lower_bounds(opt, search.Lower().data());
  nlopt_set_upper_bounds(opt, search.Upper().data());
  nlopt_set_min_objective(opt, StandIn, &search);
  const std::vector<double> step(n, kInitialLogStep), tolerance(n, kValueTolerance);
  nlopt_set_initial_step(opt, step.data());
  nlopt_set_xtol_abs(opt, tolerance.data());
  nlopt_set_maxeval(opt, evaluations);
  RunStage(search, opt, start, x);
}

void MinimaxStage(BandSearch& search, std::vector<double> x, int start, int evaluations) {
  const unsigned n = search.FreeCount() + 1;
  nlopt_opt opt = nlopt_create(NLOPT_LD_SLSQP, n);
  if (opt == nullptr) return;
  const double t = search.Evaluate(x.data());
  std::vector<double> lower = search.Lower(), upper = search.Upper();
  lower.push_back(0.0);
  upper.push_back(std::max(1.0, 2.0 * t));
  x.push_back(t);
  nlopt_set_lower_bounds(opt, lower.data());
  nlopt_set_upper_bounds(opt, upper.data());
  nlopt_set_min_objective(opt, Epigraph, nullptr);
  const std::vector<double> constraintTolerance(search.PointCount(), 0.0);
  nlopt_add_inequality_mconstraint(opt, search.PointCount(), EpigraphConstraints, &search,
                                   constraintTolerance.data());
  std::vector<double> tolerance(n, kValueTolerance);
  tolerance.back() = kReflectionTolerance;
  nlopt_set_xtol_abs(opt, tolerance.data());
  // Each step with derivatives costs an evaluation per free value besides its own.
  nlopt_set_maxeval(opt, std::max(1, evaluations / static_cast<int>(n)));
  RunStage(search, opt, start, x);
}

// A number in [0, 1) from the generator's top 53 bits: the same on every platform, which the
// standard's distributions do not promise.
double Uniform(std::mt19937_64& generator) {
  return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

}  // namespace

OptimiseResult OptimiseBand(const Design& design, std::span<const VariableValue> variables,
                            const BandPoints& points, const OptimiseOptions& options,
                            const OptimiseProgressFunction& progress) {
  OptimiseResult result;
  result.error = CheckVariables(design, variables);
  if (result.error.empty() && points.size() == 0) result.error = "The band holds no point.";
  if (!result.error.empty()) return result;

  BandSearch search(design, variables, points, options, progress);
  const int starts = std::max(1, options.starts);
  const int perStart = std::max(kFirstStageShare, options.evaluationsPerStart);
  std::mt19937_64 generator(options.seed);
  result.startWorstMagnitude = search.Evaluate(search.StartPoint().data());
  for (int start = 1; start <= starts && !search.Finished() && search.FreeCount() > 0; ++start) {
    std::vector<double> x = search.StartPoint();
    if (start > 1) {
      for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = search.Lower()[i] + Uniform(generator) * (search.Upper()[i] - search.Lower()[i]);
    }
    const int before = search.Evaluations();
    SmoothStage(search, x, start, perStart / kFirstStageShare);
    MinimaxStage(search, x, start, perStart - (search.Evaluations() - before));
  }
  search.Report();
  result.values = search.BestValues();
  result.bestWorstMagnitude = search.BestWorst();
  result.evaluations = search.Evaluations();
  result.cancelled = search.Cancelled();
  result.continuousWorstMagnitude = result.bestWorstMagnitude;
  if (options.standardValuesOnly) KeepToStandardValues(design, variables, points, result);
  return result;
}

}  // namespace kestrand
