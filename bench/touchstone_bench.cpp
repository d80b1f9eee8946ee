// bench/touchstone_bench.cpp: reading a Touchstone load of 10,000 points, sampling it at the sweep's
// points, the heaviest sweep with it against the same sweep with the fixed load, its locus on the
// chart, and the network's S-parameters of the two-port export.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/batch/batch_export.h"
#include "chart/measured_load_display.h"
#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/measured_load.h"
#include "design/network_two_port.h"
#include "files/touchstone_reader.h"
#include "files/touchstone_settings.h"
#include "heaviest_design.h"

namespace kestrand {
namespace {

constexpr int kMeasuredPoints = 10000;

// An antenna measured from 50 to 300 MHz: a series resonance of 20 ohm at 150 MHz with a Q of 6,
// as S in dB and degrees, the way network analysers write it.
std::string MeasuredAntennaText() {
  std::string text = "! 10000-point antenna measurement\n# MHz S DB R 50\n";
  for (int k = 0; k < kMeasuredPoints; ++k) {
    const double f = 50e6 + 250e6 * k / (kMeasuredPoints - 1);
    const double x = f / 150e6;
    const std::complex<double> z(20.0 * x * x, 20.0 * 6.0 * (x - 1.0 / x));
    const std::complex<double> s = (z - 50.0) / (z + 50.0);
    text += CFormat("%.9g %.9g %.9g\n", f / 1e6, 20.0 * std::log10(std::abs(s)),
                    std::arg(s) * 180.0 / 3.14159265358979);
  }
  return text;
}

std::string WrittenAntennaPath() {
  const char* base = std::getenv("TMPDIR");
  const std::string path = std::string(base && *base ? base : "/tmp") + "/kestrand-bench-antenna.s1p";
  std::ofstream(path, std::ios::binary) << MeasuredAntennaText();
  return path;
}

void BM_ParseTouchstone10000Points(benchmark::State& state) {
  const std::string text = MeasuredAntennaText();
  for (auto _ : state) {
    TouchstoneContents contents;
    benchmark::DoNotOptimize(ParseTouchstone(text, "antenna.s1p", contents).ok);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseTouchstone10000Points)->Unit(benchmark::kMicrosecond);

void BM_ReadTouchstoneFile10000Points(benchmark::State& state) {
  const std::string path = WrittenAntennaPath();
  for (auto _ : state) {
    TouchstoneContents contents;
    benchmark::DoNotOptimize(ReadTouchstone(path, contents).ok);
  }
}
BENCHMARK(BM_ReadTouchstoneFile10000Points)->Unit(benchmark::kMicrosecond);

// The load at the 50 points of a sweep from 100 to 200 MHz.
void BM_MeasuredLoadAtFiftyPoints(benchmark::State& state) {
  TouchstoneContents contents;
  ParseTouchstone(MeasuredAntennaText(), "antenna.s1p", contents);
  for (auto _ : state) {
    for (int k = 0; k < 50; ++k) {
      benchmark::DoNotOptimize(MeasuredLoadAt(contents.load, 100e6 + 100e6 * k / 49).impedance);
    }
  }
}
BENCHMARK(BM_MeasuredLoadAtFiftyPoints)->Unit(benchmark::kMicrosecond);

// The heaviest design with the 10,000-point antenna in force.
Design HeaviestWithMeasuredLoad() {
  Design design = bench::HeaviestDesign();
  std::shared_ptr<const TouchstoneLoad> load;
  std::vector<std::string> warnings;
  ImportTouchstoneLoad(WrittenAntennaPath(), load, warnings);
  UseTouchstoneLoad(design, std::move(load));
  return design;
}

// The sweep the chart, the table, the exports and drag tuning all run: the heaviest network at 50
// points with the fixed load, then with the measured load of 10,000 points.
void BM_HeaviestSweepFixedLoad(benchmark::State& state) {
  Design design = bench::HeaviestDesign();
  SweepResult result;
  for (auto _ : state) {
    RunSweep(design, result);
    benchmark::DoNotOptimize(result.gamma.data());
  }
}
BENCHMARK(BM_HeaviestSweepFixedLoad)->Unit(benchmark::kMicrosecond);

void BM_HeaviestSweepMeasuredLoad(benchmark::State& state) {
  Design design = HeaviestWithMeasuredLoad();
  SweepResult result;
  for (auto _ : state) {
    RunSweep(design, result);
    benchmark::DoNotOptimize(result.gamma.data());
  }
}
BENCHMARK(BM_HeaviestSweepMeasuredLoad)->Unit(benchmark::kMicrosecond);

// What an import and the first sweep cost together: the file read and parsed, put in force, swept.
void BM_ReadTenThousandPointsAndSweep(benchmark::State& state) {
  const std::string path = WrittenAntennaPath();
  SweepResult result;
  for (auto _ : state) {
    Design design = bench::HeaviestDesign();
    std::shared_ptr<const TouchstoneLoad> load;
    std::vector<std::string> warnings;
    ImportTouchstoneLoad(path, load, warnings);
    UseTouchstoneLoad(design, std::move(load));
    RunSweep(design, result);
    benchmark::DoNotOptimize(result.gamma.data());
  }
}
BENCHMARK(BM_ReadTenThousandPointsAndSweep)->Unit(benchmark::kMicrosecond);

// The locus of the 10,000 points on an 800 x 800 chart, as each repaint draws it.
void BM_LoadLocusTenThousandPoints(benchmark::State& state) {
  Design design = HeaviestWithMeasuredLoad();
  design.showLoadLocus = 1;
  const ChartFrame frame = ChartFrameForSize(800, 800);
  NullCanvas canvas;
  for (auto _ : state) DrawLoadLocus(design, frame, canvas);
}
BENCHMARK(BM_LoadLocusTenThousandPoints)->Unit(benchmark::kMicrosecond);

void BM_MapLoadLocusTenThousandPoints(benchmark::State& state) {
  const Design design = HeaviestWithMeasuredLoad();
  const ChartFrame frame = ChartFrameForSize(800, 800);
  std::vector<ChartPoint> points;
  for (auto _ : state) {
    MapLoadLocus(design.touchstoneLoad->load, 50, frame, points);
    benchmark::DoNotOptimize(points.data());
  }
  state.counters["points"] = static_cast<double>(points.size());
}
BENCHMARK(BM_MapLoadLocusTenThousandPoints)->Unit(benchmark::kMicrosecond);

// The S-parameters of the heaviest network at 50 points, as the .s2p export computes them.
void BM_NetworkScatteringFiftyPoints(benchmark::State& state) {
  const Design design = bench::HeaviestDesign();
  for (auto _ : state) {
    const PreparedNetwork network = PrepareNetwork(design);
    for (int k = 0; k < 50; ++k)
      benchmark::DoNotOptimize(NetworkScattering(network, design.lastSlot, 50.0, 100e6 + 100e6 * k / 49));
  }
}
BENCHMARK(BM_NetworkScatteringFiftyPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrand
