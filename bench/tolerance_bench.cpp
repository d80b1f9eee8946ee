// bench/tolerance_bench.cpp: the tolerance analysis of the heaviest design (1,000 samples over its
// 50 points), with ideal and with real parts, on one thread and on all; and the stress figures.
#include <benchmark/benchmark.h>

#include "design/component_stress.h"
#include "design/monte_carlo.h"
#include "heaviest_design.h"

namespace kestrand {
namespace {

// Arguments: real parts (0, 1) and threads (0 for as many as the machine has, at most 8).
void BM_HeaviestMonteCarlo(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  design.parts.realParts = state.range(0) != 0;
  MonteCarloOptions options;
  options.samples = 1000;
  options.threads = static_cast<int>(state.range(1));
  const YieldCriterion criterion = WholeSweepCriterion(design);
  for (auto _ : state) {
    const MonteCarloResult result = RunMonteCarlo(design, criterion, options);
    benchmark::DoNotOptimize(result.passing);
  }
  state.counters["samples"] = options.samples;
}
BENCHMARK(BM_HeaviestMonteCarlo)
    ->ArgNames({"real", "threads"})
    ->Args({0, 1})->Args({0, 0})->Args({1, 1})->Args({1, 0})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeaviestStress(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  design.parts.realParts = true;
  const SweepResult result = EvaluateSweep(design);
  for (auto _ : state) {
    const StressReport report = ComputeStress(design, result);
    benchmark::DoNotOptimize(report.components.data());
  }
}
BENCHMARK(BM_HeaviestStress)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand
