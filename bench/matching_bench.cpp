// bench/matching_bench.cpp: the band optimiser on nine components over 50 points, on cases whose
// best is known (an L section exact at one frequency; ladders against the Bode-Fano limit), and
// the synthesis of every form.
#include <benchmark/benchmark.h>

#include <cmath>

#include "design/evaluation.h"
#include "design/bode_fano.h"
#include "design/point_figures.h"
#include "heaviest_design.h"
#include "matching/band_optimiser.h"
#include "matching_designs.h"

namespace kestrand {
namespace {

double ReturnLoss(double magnitude) { return ReturnLossDecibels(magnitude); }

// Optimises every value that varies by default (all but the last slot's when keepLast) over the
// whole sweep, once per iteration, and reports what it reached.
void Optimise(benchmark::State& state, const Design& design, bool keepLast = false) {
  std::vector<VariableValue> variables = DefaultVariables(design);
  if (keepLast) variables.pop_back();
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  OptimiseResult result;
  for (auto _ : state) {
    result = OptimiseBand(design, variables, points);
    benchmark::DoNotOptimize(result.values.data());
  }
  state.counters["values"] = static_cast<double>(variables.size());
  state.counters["points"] = points.size();
  state.counters["evaluations"] = result.evaluations;
  state.counters["rl_before_dB"] = ReturnLoss(result.startWorstMagnitude);
  state.counters["rl_after_dB"] = ReturnLoss(result.bestWorstMagnitude);
  state.counters["gamma_after"] = result.bestWorstMagnitude;
}

// Nine lumped components, 50 points over an octave.
void BM_OptimiseLumpedNine(benchmark::State& state) { Optimise(state, bench::LumpedNine()); }
BENCHMARK(BM_OptimiseLumpedNine)->Unit(benchmark::kMillisecond)->Iterations(5);

// Nine components of every family (lines, stubs, pairs, a transformer, a resistor): 14 values.
void BM_OptimiseHeaviest(benchmark::State& state) { Optimise(state, bench::HeaviestDesign()); }
BENCHMARK(BM_OptimiseHeaviest)->Unit(benchmark::kMillisecond)->Iterations(5);

// An L section detuned by a factor matches exactly at its one frequency: the optimiser must reach
// |gamma| = 0 (below the 1e-6 that prints as VSWR 1.00).
void BM_OptimiseExactLSection(benchmark::State& state) {
  struct Case { Impedance load; double factor; };
  const Case cases[] = {{{200, -100}, 2.0}, {{10, 5}, 0.5}, {{1000, 0}, 3.0}, {{20, -60}, 1.7},
                        {{5, 40}, 0.3}};
  const Case& c = cases[state.range(0)];
  Optimise(state, bench::DetunedLSection(c.load, c.factor));
  state.counters["load_r"] = c.load.real();
  state.counters["load_x"] = c.load.imag();
  state.counters["start_factor"] = c.factor;
}
BENCHMARK(BM_OptimiseExactLSection)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

// Low-pass ladders of n elements in front of 50 ohm parallel 31.83 pF over 1 to 100 MHz: the
// return loss reached as a share of the Bode-Fano limit (27.56 dB), which only an infinite
// network reaches.
void BM_OptimiseBodeFanoLadder(benchmark::State& state) {
  Optimise(state, bench::LowPassLadder(static_cast<int>(state.range(0))), true);
  const double best = bench::BodeFanoMagnitude();
  state.counters["bode_fano_dB"] = ReturnLoss(best);
  state.counters["share_of_limit"] =
      ShareOfLimit(state.counters["gamma_after"], best).value_or(0.0);
}
BENCHMARK(BM_OptimiseBodeFanoLadder)->DenseRange(1, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every form for a load at 2 GHz, each solution evaluated at its frequency and over 50 points.
void BM_SynthesiseEveryForm(benchmark::State& state) {
  Design design;
  NewDesign(design);
  design.lowFrequency = 1800;
  design.highFrequency = 2200;
  design.pointCount = 50;
  design.loadResistance = 60;
  design.loadReactance = -80;
  const BandPoints points = AllSweepPoints(EvaluateSweep(design));
  MatchRequest request;
  request.frequencyHz = 2e9;
  request.load = Impedance(60, -80);
  SynthesisResult result;
  for (auto _ : state) {
    result = SynthesiseMatches(design, request, points);
    benchmark::DoNotOptimize(result.solutions.data());
  }
  state.counters["solutions"] = static_cast<double>(result.solutions.size());
}
BENCHMARK(BM_SynthesiseEveryForm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand
