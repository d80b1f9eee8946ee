// bench/gui_bench.cpp: the chart widget's repaint with the saved picture (plain and smooth), its full
// redraw, and one drag step, for the heaviest design at 800 x 800 on the offscreen platform, zoomed
// or not, with labels or without; the same with the frequency plot shown beside it, and the plot's
// own update per sweep; the look of the modified mark; the start to the first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QWindow>
#include <functional>
#include <memory>

#include "app/main_window/chart_window.h"
#include "app/main_window/design_file.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/main_window/main_window.h"
#include "app/main_window/plot_view.h"
#include "app/shell/windows_session.h"
#include "files/settings_file.h"
#include "chart/tuning.h"
#include "heaviest_design.h"

namespace kestrand {
namespace {

constexpr int kSide = 800;

// The heaviest design with both grids and both overlays, shown and painted once.
struct ShownChart {
  Design design = bench::HeaviestDesign();
  SweepResult sweep;
  std::unique_ptr<ChartWindow> window;

  // zoom: how far the chart is zoomed into its centre; labels: grid and frequency labels shown.
  explicit ShownChart(double zoom = 1.0, bool labels = false) {
    design.showImpedanceGrid = 1;
    design.showGridLabels = labels ? 1 : 0;
    design.showFrequencyLabels = labels ? 1 : 0;
    window = std::make_unique<ChartWindow>(design, sweep);
    window->resize(kSide, kSide);
    window->show();
    // The window paints only once the platform has exposed it.
    while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->repaint();
    if (zoom != 1.0) {
      window->ZoomBy(zoom);
      window->repaint();
    }
  }
};

// The arguments are the zoom into the chart's centre and whether the labels are shown.
void BM_RepaintWithSavedPicture(benchmark::State& state) {
  ShownChart chart(static_cast<double>(state.range(0)), state.range(1) != 0);
  const int drawn = chart.window->staticPicturesDrawn();
  const int sweeps = chart.window->sweepsRun();
  for (auto _ : state) chart.window->repaint();
  if (chart.window->staticPicturesDrawn() != drawn || chart.window->sweepsRun() == sweeps)
    state.SkipWithError("the repaint did not reuse the picture");
}
BENCHMARK(BM_RepaintWithSavedPicture)->ArgsProduct({{1, 4, 32}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same with the smooth chart: the paths antialiased through the painter.
void BM_SmoothRepaintWithSavedPicture(benchmark::State& state) {
  ShownChart chart;
  chart.design.smoothChart = true;
  chart.window->RequestFullRedraw();
  chart.window->repaint();
  const int drawn = chart.window->staticPicturesDrawn();
  for (auto _ : state) chart.window->repaint();
  if (chart.window->staticPicturesDrawn() != drawn) state.SkipWithError("the repaint did not reuse the picture");
}
BENCHMARK(BM_SmoothRepaintWithSavedPicture)->Unit(benchmark::kMillisecond);

void BM_FullRedraw(benchmark::State& state) {
  ShownChart chart(static_cast<double>(state.range(0)), state.range(1) != 0);
  for (auto _ : state) {
    chart.window->RequestFullRedraw();
    chart.window->repaint();
  }
}
BENCHMARK(BM_FullRedraw)->ArgsProduct({{1, 4, 32}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_SmoothFullRedraw(benchmark::State& state) {
  ShownChart chart;
  chart.design.smoothChart = true;
  for (auto _ : state) {
    chart.window->RequestFullRedraw();
    chart.window->repaint();
  }
}
BENCHMARK(BM_SmoothFullRedraw)->Unit(benchmark::kMillisecond);

// Mouse moves of a drag, one per iteration: the search on the first inductor's value, as close as
// the chart's zoom asks, then paint. The target alternates so that every search has work to do.
// Returns the moves that changed the value (a search may find no better value than the last).
std::size_t DragSteps(benchmark::State& state, Design& design, SweepResult& sweep,
                      const std::function<void()>& paint, double zoom = 1.0) {
  if (sweep.pointCount == 0) {
    state.SkipWithError("the chart was not painted");
    return 0;
  }
  design.selectedSlot = 0;
  const int k = 25;
  const Impedance start = sweep.SourceSide(k, 0);
  const Impedance targets[] = {start + Impedance(0, 20), start - Impedance(0, 20)};
  int passes = 0;
  std::size_t move = 0, changed = 0;
  for (auto _ : state) {
    const double before = design.components[0].inductance;
    TuneToTarget(design, sweep, targets[move++ % 2], k, 1, &passes, zoom);
    if (design.components[0].inductance != before) ++changed;
    paint();
  }
  state.counters["passes"] = passes;
  return changed;
}

// One mouse move of a drag and the chart's repaint; the arguments as for the repaint.
void BM_DragStep(benchmark::State& state) {
  ShownChart chart(static_cast<double>(state.range(0)), state.range(1) != 0);
  DragSteps(state, chart.design, chart.sweep, [&chart] { chart.window->repaint(); },
            chart.window->view().zoom);
}
BENCHMARK(BM_DragStep)->ArgsProduct({{1, 4, 32}, {0, 1}})->Unit(benchmark::kMillisecond);

// The look of the modified mark that follows every change: the design's text once a sweep has
// repaired it, against the text of its file.
void BM_ModifiedMark(benchmark::State& state) {
  const Design design = bench::HeaviestDesign();
  DesignFile file;
  file.Adopt(design, {});
  for (auto _ : state) benchmark::DoNotOptimize(file.IsModified(design));
}
BENCHMARK(BM_ModifiedMark)->Unit(benchmark::kMicrosecond);

// The heaviest design's chart at 800 x 800 with the frequency plot docked below it at 800 x 300,
// a band over the middle of the sweep and a limit, so that every sweep also judges the band and
// works out the Bode-Fano limit.
struct ShownChartAndPlot {
  Design design = bench::HeaviestDesign();
  SweepResult sweep;
  std::unique_ptr<QMainWindow> main = std::make_unique<QMainWindow>();
  ChartWindow* chart = nullptr;
  FrequencyPlotPanel* plot = nullptr;

  ShownChartAndPlot() {
    // The plot reads the windows' state; the user's own must not count.
    const QString home = QDir::tempPath() + QStringLiteral("/kestrand-bench-home");
    QDir().mkpath(home);
    qputenv("KESTRAND_HOME", home.toLocal8Bit());
    design.showImpedanceGrid = 1;
    design.targetBand = TargetBand{120e6, 180e6};
    design.matchLimit = MatchLimit{LimitKind::Vswr, 2.0};
    chart = new ChartWindow(design, sweep);
    chart->setFixedSize(kSide, kSide);
    main->setCentralWidget(chart);
    plot = new FrequencyPlotPanel(*main, design, sweep, *chart);
    if (!plot->Assemble().isEmpty()) return;
    plot->dock()->show();
    plot->view()->setFixedSize(kSide, 300);
    main->show();
    while (main->windowHandle() == nullptr || !main->windowHandle()->isExposed())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    Paint();
  }

  // The chart's repaint, then the plot's own; a drag step runs the sweep before it, which the plot
  // follows.
  void Paint() {
    chart->repaint();
    QCoreApplication::sendPostedEvents();
    plot->view()->viewport()->repaint();
  }
};

void BM_PlotFollowsASweep(benchmark::State& state) {
  ShownChartAndPlot shown;
  const int follows = shown.plot->follows();
  for (auto _ : state) {
    shown.plot->Follow();
    QCoreApplication::sendPostedEvents();
    shown.plot->view()->viewport()->repaint();
  }
  if (shown.plot->follows() == follows || !shown.plot->model().bestY)
    state.SkipWithError("the plot did not follow with its band");
}
BENCHMARK(BM_PlotFollowsASweep)->Unit(benchmark::kMillisecond);

void BM_RepaintWithPlotShown(benchmark::State& state) {
  ShownChartAndPlot shown;
  for (auto _ : state) shown.Paint();
}
BENCHMARK(BM_RepaintWithPlotShown)->Unit(benchmark::kMillisecond);

// BM_DragStep with the plot following every step that changed the network.
void BM_DragStepWithPlotShown(benchmark::State& state) {
  ShownChartAndPlot shown;
  const int follows = shown.plot->follows();
  const std::size_t moves = DragSteps(state, shown.design, shown.sweep, [&shown] { shown.Paint(); });
  if (shown.plot->follows() - follows < static_cast<int>(moves)) state.SkipWithError("the plot missed a step");
}
BENCHMARK(BM_DragStepWithPlotShown)->Unit(benchmark::kMillisecond);

// From nothing to the first painted chart: the window definitions loaded and checked, the main
// window built and shown, the heaviest design read from its settings file, the chart painted.
void BM_StartToFirstPaint(benchmark::State& state) {
  const QString home = QDir::tempPath() + QStringLiteral("/kestrand-bench-home");
  QDir().mkpath(home);
  qputenv("KESTRAND_HOME", home.toLocal8Bit());
  Design heaviest = bench::HeaviestDesign();
  heaviest.aboutBoxSeen = 1;
  const std::string path = (home + QStringLiteral("/heaviest.KD$")).toStdString();
  WriteSettings(heaviest, path, false);
  for (auto _ : state) {
    WindowsSession session(path);
    while (!session.window() || session.window()->chart()->sweepsRun() == 0)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.PauseTiming();
    session.window()->close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrand

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
