// design/monte_carlo.cpp: tolerance samples of the network, shared among threads, and their spread
// and yield.
#include "design/monte_carlo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>

#include "design/part_elements.h"
#include "design/point_figures.h"
#include "design/transform.h"

namespace kestrand {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;  // SplitMix64's increment
constexpr int kChunk = 16;         // samples a thread takes at a time
constexpr int kMostThreads = 8;
constexpr auto kProgressPoll = std::chrono::milliseconds(2);

// SplitMix64's output function.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Uniform in [-1, 1) from the top 53 bits.
double Symmetric(std::uint64_t bits) {
  return static_cast<double>(bits >> 11) * 0x1.0p-52 - 1.0;
}

double ReturnLoss(Impedance gamma) { return -S11Decibels(std::abs(gamma)); }

// A part that varies and its tolerance in percent.
struct VaryingPart {
  int slot;
  PartFamily family;
  double tolerancePercent;
};

std::vector<VaryingPart> VaryingParts(const Design& design) {
  std::vector<VaryingPart> parts;
  for (const PartRef& part : NetworkParts(design)) {
    const Component& component = design.components[static_cast<std::size_t>(part.slot)];
    // A tolerance from outside beyond 100 % would make values negative; a NaN is none.
    const double tolerance = EffectiveTolerance(design.parts, component.parts, part.family);
    parts.push_back({part.slot, part.family, tolerance >= 0.0 ? std::min(tolerance, 100.0) : 0.0});
  }
  return parts;
}

// Everything the samples share, and where each writes its own figures.
struct Run {
  const Design& design;
  const YieldCriterion& criterion;
  std::uint64_t seed;
  PreparedNetwork nominal;
  std::vector<VaryingPart> parts;
  std::vector<std::uint8_t> judged;  // per point: inside the criterion's band
  MonteCarloResult& result;
  std::vector<double> returnLoss;    // per point and sample: [k * samples + sample]
};

// One thread's scratch: the nominal sweep's frequencies and loads, and a network to vary.
struct Worker {
  SweepResult sweep;
  PreparedNetwork network;
};

void Sample(Run& run, Worker& worker, int sample) {
  worker.network = run.nominal;
  for (const VaryingPart& part : run.parts) {
    PreparedComponent& c = worker.network[static_cast<std::size_t>(part.slot)];
    const double factor = SampleFactor(run.seed, sample, part.slot, part.family, part.tolerancePercent);
    switch (part.family) {
      case PartFamily::Inductor: c.henries *= factor; break;
      case PartFamily::Capacitor: c.farads *= factor; break;
      case PartFamily::Resistor: c.resistance *= factor; break;
    }
  }
  EvaluatePrepared(worker.network, run.design.lastSlot, run.design.sourceImpedance, worker.sweep);
  MonteCarloResult& result = run.result;
  const int points = result.pointCount;
  const auto samples = static_cast<std::size_t>(result.sampleCount);
  bool passes = true;
  for (int k = 0; k < points; ++k) {
    const auto point = static_cast<std::size_t>(k);
    result.input[static_cast<std::size_t>(sample) * static_cast<std::size_t>(points) + point] =
        worker.sweep.Input(k);
    const Impedance gamma = worker.sweep.gamma[point];
    run.returnLoss[point * samples + static_cast<std::size_t>(sample)] = ReturnLoss(gamma);
    if (run.judged[point] && !KeepsLimit(std::abs(gamma), run.criterion.limit)) passes = false;
  }
  result.passed[static_cast<std::size_t>(sample)] = passes ? 1 : 0;
}

// The nearest-rank percentile of sorted values.
double Percentile(const double* sorted, std::size_t count, double fraction) {
  const auto rank = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(count - 1)));
  return sorted[std::min(rank, count - 1)];
}

void Summarise(Run& run) {
  MonteCarloResult& result = run.result;
  const auto samples = static_cast<std::size_t>(result.sampleCount);
  for (int k = 0; k < result.pointCount; ++k) {
    double* values = run.returnLoss.data() + static_cast<std::size_t>(k) * samples;
    // NaNs sort last, as the worst would be hidden among numbers otherwise.
    std::sort(values, values + samples, [](double a, double b) {
      return std::isnan(b) ? !std::isnan(a) : a < b;
    });
    result.spread[static_cast<std::size_t>(k)] =
        ReturnLossSpread{values[0], Percentile(values, samples, 0.05),
                         Percentile(values, samples, 0.5), Percentile(values, samples, 0.95),
                         values[samples - 1]};
  }
  result.passing = static_cast<int>(std::count(result.passed.begin(), result.passed.end(), 1));
}

int ThreadCount(const MonteCarloOptions& options, int samples) {
  int threads = options.threads;
  if (threads <= 0) {
    threads = static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, kMostThreads);
  }
  return std::clamp(threads, 1, (samples + kChunk - 1) / kChunk);
}

}  // namespace

double MonteCarloResult::Yield() const {
  return sampleCount > 0 ? static_cast<double>(passing) / sampleCount : 0.0;
}

YieldCriterion WholeSweepCriterion(const Design& design) {
  YieldCriterion criterion;
  criterion.limit = MatchLimit{LimitKind::Vswr, design.vswrValue};
  return criterion;
}

YieldCriterion DesignCriterion(const Design& design) {
  YieldCriterion criterion = WholeSweepCriterion(design);
  if (design.targetBand && IsUsableBand(*design.targetBand)) criterion.band = *design.targetBand;
  if (design.matchLimit && IsUsableLimit(*design.matchLimit)) criterion.limit = *design.matchLimit;
  return criterion;
}

double SampleFactor(std::uint64_t seed, int sample, int slot, PartFamily family,
                    double tolerancePercent) {
  const std::uint64_t stream = Mix(seed + kGoldenGamma * (static_cast<std::uint64_t>(sample) + 1));
  const std::uint64_t draw = static_cast<std::uint64_t>(slot) * kPartFamilyCount +
                             static_cast<std::uint64_t>(family) + 1;
  return 1.0 + tolerancePercent / 100.0 * Symmetric(Mix(stream + kGoldenGamma * draw));
}

MonteCarloResult RunMonteCarlo(const Design& design, const YieldCriterion& criterion,
                               const MonteCarloOptions& options, const MonteCarloProgress& progress) {
  MonteCarloResult result;
  const int samples = std::clamp(options.samples, 1, kMostSampleCount);
  Worker first;
  EvaluateSweep(design, first.sweep);
  const int points = first.sweep.pointCount;
  result.sampleCount = samples;
  result.pointCount = points;
  result.frequencyHz.assign(first.sweep.frequencyHz.begin(), first.sweep.frequencyHz.begin() + points);
  result.input.resize(static_cast<std::size_t>(samples) * static_cast<std::size_t>(points));
  result.spread.resize(static_cast<std::size_t>(points));
  result.passed.resize(static_cast<std::size_t>(samples));

  Run run{design, criterion, options.seed, PrepareNetwork(design), VaryingParts(design), {}, result, {}};
  run.returnLoss.resize(result.input.size());
  run.judged.resize(static_cast<std::size_t>(points));
  for (int k = 0; k < points; ++k) {
    const double f = result.frequencyHz[static_cast<std::size_t>(k)];
    const bool inside = f >= criterion.band.lowHz && f <= criterion.band.highHz;
    run.judged[static_cast<std::size_t>(k)] = inside ? 1 : 0;
    if (inside) ++result.judgedPoints;
  }

  std::atomic<int> next{0}, done{0};
  std::atomic<bool> stop{false};
  auto work = [&](Worker& worker) {
    while (!stop.load(std::memory_order_relaxed)) {
      const int start = next.fetch_add(kChunk);
      if (start >= samples) break;
      const int end = std::min(start + kChunk, samples);
      for (int sample = start; sample < end; ++sample) Sample(run, worker, sample);
      done.fetch_add(end - start);
    }
  };
  auto report = [&] {
    if (progress && !stop.load() && !progress(done.load(), samples)) stop.store(true);
  };

  const int threadCount = ThreadCount(options, samples);
  std::vector<Worker> workers(static_cast<std::size_t>(threadCount - 1), first);
  std::vector<std::thread> threads;
  for (Worker& worker : workers) {
    try {
      threads.emplace_back(work, std::ref(worker));
    } catch (const std::system_error&) {
      break;  // fewer threads do the same work
    }
  }
  // The calling thread works too, and keeps reporting until the others are done.
  while (!stop.load()) {
    const int start = next.fetch_add(kChunk);
    if (start >= samples) break;
    const int end = std::min(start + kChunk, samples);
    for (int sample = start; sample < end; ++sample) Sample(run, first, sample);
    done.fetch_add(end - start);
    report();
  }
  while (!stop.load() && done.load() < samples) {
    std::this_thread::sleep_for(kProgressPoll);
    report();
  }
  for (std::thread& thread : threads) thread.join();

  if (stop.load()) {
    MonteCarloResult cancelled;
    cancelled.cancelled = true;
    return cancelled;
  }
  Summarise(run);
  if (progress) progress(samples, samples);
  return result;
}

}  // namespace kestrand
