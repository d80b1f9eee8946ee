// design/monte_carlo.h: the tolerance analysis. Samples of the network whose parts each lie somewhere
// within their tolerances, evaluated over the sweep: the cloud of input impedances, the spread of
// the return loss at each frequency and the yield, the share of samples that keep the limit at
// every frequency judged.
//
// Each part's value in a sample is its value times (1 + t u), t its tolerance (a fraction) and u
// drawn uniformly from [-1, 1): a part is taken to be anywhere within its tolerance with equal
// likelihood, and parts independently of each other. Inductors, capacitors and resistors vary
// (both parts of an L-C pair, each by its own draw); lines, stubs and transformers do not. A real
// part keeps its Q and self-resonant frequency whatever its value. The draws come from a
// counter-based generator (SplitMix64) keyed by the seed, the sample, the slot and the family, so
// sample i is the same whatever the number of samples, the number of threads or the order in
// which threads run, and an edit of one slot leaves the draws of the others as they were.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "design/band.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

inline constexpr std::uint64_t kToleranceSeed = 0x4B65737472616E64ull;  // "Kestrand"

// The sweep points judged and the match they must keep: a point inside the band (edges
// included) passes when its reflection keeps the limit (KeepsLimit: judged in the limit's own
// terms; a NaN keeps nothing).
struct YieldCriterion {
  TargetBand band{-INFINITY, INFINITY};
  MatchLimit limit{LimitKind::Vswr, 2.0};
};

// The design's criterion: its target band, or the whole sweep where it has none; its match limit,
// or a VSWR of the VSWR circle's value where it has none.
YieldCriterion DesignCriterion(const Design& design);

// The whole sweep against the VSWR circle's value, whatever band and limit the design has.
YieldCriterion WholeSweepCriterion(const Design& design);

struct MonteCarloOptions {
  int samples = kDefaultSampleCount;  // taken within 1..kMostSampleCount
  std::uint64_t seed = kToleranceSeed;
  int threads = 0;                    // 0: as many as the machine has, at most 8
};

// The return loss over the samples at one frequency, in dB (return loss = -S11, larger is better):
// the worst, the 5th percentile, the median, the 95th percentile and the best (nearest rank).
struct ReturnLossSpread {
  double worst = 0.0, low = 0.0, median = 0.0, high = 0.0, best = 0.0;
};

struct MonteCarloResult {
  bool cancelled = false;  // the run was stopped; nothing below is filled
  int sampleCount = 0;
  int pointCount = 0;
  std::vector<double> frequencyHz;  // per sweep point
  std::vector<Impedance> input;     // per sample and point: input[sample * pointCount + k]
  std::vector<ReturnLossSpread> spread;  // per point
  std::vector<std::uint8_t> passed;      // per sample: 1 when it keeps the limit at every judged point
  int passing = 0;                        // samples that pass
  int judgedPoints = 0;                   // sweep points inside the criterion's band

  // The share of samples that pass, 0..1; 0 without samples.
  double Yield() const;
  Impedance Input(int sample, int k) const {
    return input[static_cast<std::size_t>(sample) * static_cast<std::size_t>(pointCount) +
                 static_cast<std::size_t>(k)];
  }
};

// Called on the calling thread as samples are done (done of total); returning false stops the run.
using MonteCarloProgress = std::function<bool(int done, int total)>;

// The factor by which the part `family` of slot `slot` is multiplied in sample `sample`, for a
// tolerance of tolerancePercent: 1 + tolerancePercent / 100 x u, u uniform in [-1, 1).
double SampleFactor(std::uint64_t seed, int sample, int slot, PartFamily family,
                    double tolerancePercent);

// Evaluates options.samples samples of the design (its parts at their effective tolerances, taken
// within 0..100 % so that no value turns negative; in the real-parts mode if the design is in it) over its sweep and judges each by criterion. The work is
// shared among threads; the result does not depend on how many. A design whose sweep has no points
// gives samples with no points, all passing.
MonteCarloResult RunMonteCarlo(const Design& design, const YieldCriterion& criterion,
                               const MonteCarloOptions& options,
                               const MonteCarloProgress& progress = {});

}  // namespace kestrand
