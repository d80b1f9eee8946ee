// bench/core_bench.cpp: the sweep with all its drawing, its numbers alone, the adversarial designs,
// a drag-tuning search, settings files, and the frequency plot's figures and texts of a sweep.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "adversarial_designs.h"
#include "app/batch/batch_export.h"
#include "chart/frequency_plot.h"
#include "chart/path_drawing.h"
#include "chart/raster_canvas.h"
#include "chart/recording_canvas.h"
#include "chart/tuning.h"
#include "design/evaluation.h"
#include "files/settings_file.h"
#include "heaviest_design.h"

namespace kestrand {
namespace {

// The sweep and its drawing as one repaint of the chart runs them: evaluation, chart points, paths.
void SweepAndDraw(Design& design, SweepResult& sweep, PathPoints& points, const ChartFrame& frame,
                  Canvas& canvas) {
  RunSweep(design, sweep);
  MapPathPoints(sweep, frame, points);
  DrawSweep(design, sweep, points, frame, HoverState{}, canvas);
}

void BM_HeaviestSweepRecorded(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  SweepResult sweep;
  PathPoints points;
  const ChartFrame frame = ChartFrameForSize(800, 800);
  RecordingCanvas canvas;
  for (auto _ : state) {
    canvas.Clear();
    SweepAndDraw(design, sweep, points, frame, canvas);
    benchmark::DoNotOptimize(canvas.calls().size());
  }
  state.counters["draw_calls"] = static_cast<double>(canvas.calls().size());
}
BENCHMARK(BM_HeaviestSweepRecorded)->Unit(benchmark::kMicrosecond);

// The traces computed and their calls discarded.
void BM_HeaviestSweepDiscarded(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  SweepResult sweep;
  PathPoints points;
  const ChartFrame frame = ChartFrameForSize(800, 800);
  NullCanvas canvas;
  for (auto _ : state) {
    SweepAndDraw(design, sweep, points, frame, canvas);
    benchmark::DoNotOptimize(sweep.gamma.data());
  }
}
BENCHMARK(BM_HeaviestSweepDiscarded)->Unit(benchmark::kMicrosecond);

// The sweep as the chart window draws it: every chord's pixels set in an 800 x 800 picture, or
// blended there for the smooth chart.
void RasterizeSweeps(benchmark::State& state, Design design, bool smooth = false) {
  SweepResult sweep;
  PathPoints points;
  const ChartFrame frame = ChartFrameForSize(800, 800);
  std::vector<std::uint32_t> pixels(800 * 800, 0xff000000u);
  RasterCanvas canvas(pixels.data(), 800, 800, 800);
  if (smooth) canvas.SetSmooth(1.0);
  for (auto _ : state) {
    SweepAndDraw(design, sweep, points, frame, canvas);
    benchmark::DoNotOptimize(pixels.data());
  }
}

void BM_HeaviestSweepRasterized(benchmark::State& state) {
  RasterizeSweeps(state, bench::HeaviestDesign());
}
BENCHMARK(BM_HeaviestSweepRasterized)->Unit(benchmark::kMicrosecond);

void BM_HeaviestSweepRasterizedSmooth(benchmark::State& state) {
  RasterizeSweeps(state, bench::HeaviestDesign(), true);
}
BENCHMARK(BM_HeaviestSweepRasterizedSmooth)->Unit(benchmark::kMicrosecond);

// The numbers alone: every slot's impedances and the reflection coefficient at every point, into a
// result that is reused from one evaluation to the next.
void BM_HeaviestEvaluation(benchmark::State& state) {
  const Design design = bench::HeaviestDesign();
  SweepResult result;
  for (auto _ : state) {
    EvaluateSweep(design, result);
    benchmark::DoNotOptimize(result.gamma.data());
  }
}
BENCHMARK(BM_HeaviestEvaluation)->Unit(benchmark::kMicrosecond);

// What an optimiser or a tolerance analysis does a thousand times: a copy of the design with one
// value changed, evaluated into the same result.
void BM_HeaviestModifiedCopyEvaluation(benchmark::State& state) {
  const Design design = bench::HeaviestDesign();
  SweepResult result;
  double factor = 1.0;
  for (auto _ : state) {
    Design trial = design;
    factor = factor > 1.1 ? 0.9 : factor + 0.001;
    trial.components[1].capacitance *= factor;
    EvaluateSweep(trial, result);
    benchmark::DoNotOptimize(result.gamma.data());
  }
}
BENCHMARK(BM_HeaviestModifiedCopyEvaluation)->Unit(benchmark::kMicrosecond);

// The designs that cost the most, swept and drawn as the chart window draws them.
void BM_AdversarialSweepRasterized(benchmark::State& state) {
  const bench::AdversarialDesign adversarial =
      bench::AdversarialDesigns()[static_cast<std::size_t>(state.range(0))];
  RasterizeSweeps(state, adversarial.design);
  state.SetLabel(adversarial.name);
}
BENCHMARK(BM_AdversarialSweepRasterized)
    ->DenseRange(0, static_cast<int>(bench::AdversarialDesigns().size()) - 1)
    ->Unit(benchmark::kMillisecond);

void BM_DragTuningSearch(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  SweepResult sweep;
  RunSweep(design, sweep);
  design.selectedSlot = 2;  // the series line, its length in field 1
  const double startLength = design.components[2].lineLength;
  const Impedance target(30, 20);
  for (auto _ : state) {
    design.components[2].lineLength = startLength;
    benchmark::DoNotOptimize(TuneToTarget(design, sweep, target, 25, 1));
  }
}
BENCHMARK(BM_DragTuningSearch)->Unit(benchmark::kMicrosecond);

std::string BenchFile() {
  const char* base = std::getenv("TMPDIR");
  return std::string(base && *base ? base : "/tmp") + "/kestrand-bench.KD$";
}

void BM_WriteSettingsFile(benchmark::State& state) {
  const Design design = bench::HeaviestDesign();
  const std::string path = BenchFile();
  for (auto _ : state) benchmark::DoNotOptimize(WriteSettings(design, path, false).ok);
}
BENCHMARK(BM_WriteSettingsFile)->Unit(benchmark::kMicrosecond);

void BM_ReadSettingsFile(benchmark::State& state) {
  const std::string path = BenchFile();
  WriteSettings(bench::HeaviestDesign(), path, false);
  Design design;
  for (auto _ : state) benchmark::DoNotOptimize(ReadSettings(design, path, false).ok);
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMicrosecond);

// What the plot works out after every sweep of the heaviest design with a band and a limit: its
// series, the figures, the verdict and the Bode-Fano limit of the load over the band.
void BM_FrequencyPlotOfASweep(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  design.targetBand = TargetBand{120e6, 180e6};
  design.matchLimit = MatchLimit{LimitKind::Vswr, 2.0};
  SweepResult sweep;
  RunSweep(design, sweep);
  for (auto _ : state) {
    const FrequencyPlotModel model =
        MakeFrequencyPlot(design, SeriesFromSweep(sweep), PlotQuantity::ReturnLoss);
    benchmark::DoNotOptimize(model.points.data());
  }
}
BENCHMARK(BM_FrequencyPlotOfASweep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand
