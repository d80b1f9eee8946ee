// tests/chart/real_part_traces_test.cpp: the traces of steps of real parts and the cloud of the
// tolerance samples.
#include "chart/real_part_traces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/recording_canvas.h"
#include "chart/tolerance_cloud.h"
#include "one_step.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using Call = DrawCall::Kind;

const ChartFrame kFrame{100.0, 200, 150, 0, 0};

// A design of one component of real parts with low Q, so that its step leaves the circles of the
// ideal part.
Design RealOne(Kind kind) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, kind);
  design.parts.realParts = true;
  FamilyOf(design.parts, PartFamily::Inductor).model = PartModel{3, 100e6, QLaw::Constant, 0};
  FamilyOf(design.parts, PartFamily::Capacitor).model = PartModel{3, 100e6, QLaw::Constant, 0};
  return design;
}

double Distance(ChartPoint a, ChartPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Each step runs in chords of at most 5 pixels, joined end to end, from the load's point to the
// step's point.
TEST(RealPartTrace, RunsInShortChordsAlongItsLine) {
  for (const Kind kind : {Kind::SeriesInductor, Kind::ShuntInductor, Kind::SeriesCapacitor,
                          Kind::ShuntCapacitor, Kind::SeriesParallelLC, Kind::ShuntSeriesLC}) {
    const Design design = RealOne(kind);
    const Impedance load(30, -20);
    RecordingCanvas canvas;
    const testing::DrawnStep step = testing::DrawOneStep(design, load, 100e6, kFrame, &canvas);
    SCOPED_TRACE(static_cast<int>(kind));
    EXPECT_EQ(step.effect, StepEffect::MovedReal);
    const ChartPoint end = MapToChart(step.z, 50, kFrame);
    EXPECT_EQ(step.cursor.prev, end);
    EXPECT_EQ(step.cursor.cur, end);
    const std::vector<DrawCall> lines = canvas.CallsOf(Call::LineTo);
    ASSERT_GE(lines.size(), 2u);
    const std::vector<DrawCall> moves = canvas.CallsOf(Call::MoveTo);
    ASSERT_EQ(moves.size(), lines.size());
    const ChartPoint start = MapToChart(load, 50, kFrame);
    EXPECT_EQ(moves.front().numbers, (std::vector<int>{start.x, start.y}));
    EXPECT_EQ(lines.back().numbers, (std::vector<int>{end.x, end.y}));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const ChartPoint from{static_cast<std::int16_t>(moves[i].numbers[0]),
                            static_cast<std::int16_t>(moves[i].numbers[1])};
      const ChartPoint to{static_cast<std::int16_t>(lines[i].numbers[0]),
                          static_cast<std::int16_t>(lines[i].numbers[1])};
      EXPECT_LE(Distance(from, to), 5.0) << i;
    }
  }
}

TEST(RealPartTrace, DrawsNothingWithEndpointsOnly) {
  RecordingCanvas canvas;
  const testing::DrawnStep step =
      testing::DrawOneStep(RealOne(Kind::SeriesInductor), Impedance(30, -20), 100e6, kFrame, &canvas, true);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(step.cursor.cur, MapToChart(step.z, 50, kFrame));
}

TEST(ToleranceCloud, SetsOnePixelPerSampleAndPointInThePointsColour) {
  Design design = testing::NewTestDesign();
  testing::AppendForTest(design, ComponentKind::SeriesCapacitor);
  design.pointCount = 3;
  MonteCarloOptions options;
  options.samples = 20;
  const MonteCarloResult result = RunMonteCarlo(design, WholeSweepCriterion(design), options);
  RecordingCanvas canvas;
  const ChartFrame frame{100.0, 200, 150, 10, 20};
  DrawToleranceCloud(result, 50, 1, frame, canvas);
  const std::vector<DrawCall> pixels = canvas.CallsOf(Call::SetPixel);
  ASSERT_EQ(pixels.size(), 60u);
  const ChartPoint p = MapToChart(result.Input(7, 2), 50, frame);
  EXPECT_EQ(pixels[2 * 20 + 7].numbers, (std::vector<int>{p.x - 10, p.y - 20}));
  EXPECT_EQ(pixels[2 * 20 + 7].color, PathColor(2, 1));
  MonteCarloResult cancelled;
  cancelled.cancelled = true;
  canvas.Clear();
  DrawToleranceCloud(cancelled, 50, 1, frame, canvas);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace kestrand
