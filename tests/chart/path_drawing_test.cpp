// tests/chart/path_drawing_test.cpp: the paths of an evaluated sweep: the chart points of every
// step, the drawings of the golden designs call for call, colours, markers, the hovered step and
// the trace of one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "chart/path_drawing.h"
#include "chart/recording_canvas.h"
#include "golden_designs.h"
#include "golden_sweeps.h"
#include "one_step.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using Call = DrawCall::Kind;
using testing::AppendForTest;
using testing::NewTestDesign;

const ChartFrame kFrame{100.0, 200, 150, 0, 0};

// The sweep of the design, its points and its drawing on canvas, as a repaint makes them.
void SweepAndDraw(Design& design, Canvas& canvas, HoverState hover = {},
                  const ChartFrame& frame = kFrame) {
  SweepResult result;
  PathPoints points;
  RunSweep(design, result);
  MapPathPoints(result, frame, points);
  DrawSweep(design, result, points, frame, hover, canvas);
}

TEST(MapPathPoints, PutsEveryStepWhereTheDrawingSweepDid) {
  const std::vector<golden::GoldenSweep> sweeps = golden::GoldenSweeps();
  ASSERT_EQ(sweeps.size(), golden::GoldenDesigns().size());
  for (const golden::GoldenSweep& pair : sweeps) {
    const golden::SweepRecord& r = pair.record;
    SCOPED_TRACE(r.name);
    const SweepResult result = EvaluateSweep(pair.design.design);
    PathPoints points;
    MapPathPoints(result, golden::kFrame, points);
    ASSERT_EQ(points.pointCount, r.sweepPointCount);
    for (const golden::PointRecord& point : r.points) {
      EXPECT_EQ(points.End(point.index), point.endPoint) << point.index;
      for (int slot = 0; slot <= r.lastSlot; ++slot) {
        const golden::SlotRecord& expected = point.slots[static_cast<std::size_t>(slot)];
        EXPECT_EQ(points.LoadSide(point.index, slot), expected.loadSidePoint) << point.index << " " << slot;
        EXPECT_EQ(points.SourceSide(point.index, slot), expected.sourceSidePoint) << point.index << " " << slot;
      }
    }
  }
}

TEST(MapPathPoints, ReusesItsVectors) {
  Design design = NewTestDesign();
  design.pointCount = 40;
  SweepResult result;
  PathPoints points;
  RunSweep(design, result);
  MapPathPoints(result, kFrame, points);
  const ChartPoint* before = points.load.data();
  design.pointCount = 3;
  RunSweep(design, result);
  MapPathPoints(result, kFrame, points);
  EXPECT_EQ(points.pointCount, 3);
  EXPECT_EQ(points.load.data(), before);
}

// The drawings of the golden designs, call for call: plain, three hovers, endpoints only and thick
// lines on the white chart. Two designs hold lines of many turns, whose repeated turns are no
// longer drawn over and over (LineTrace.TurnsLeftOutLieWithinAPixelOfTheTurnsDrawn shows that
// they look the same); their digests are those of before and are not compared.
TEST(DrawSweep, DrawsTheGoldenDrawings) {
  const std::vector<golden::GoldenSweep> sweeps = golden::GoldenSweeps();
  ASSERT_EQ(sweeps.size(), golden::GoldenDesigns().size());
  for (const golden::GoldenSweep& pair : sweeps) {
    const golden::SweepRecord& r = pair.record;
    SCOPED_TRACE(r.name);
    if (r.name == "lines" || r.name == "extremes") continue;
    const int last = r.lastSlot;
    const int count = r.sweepPointCount;
    struct Variant { HoverState hover; bool endpointsOnly, thickOnWhite; };
    const Variant variants[] = {
        {{}, false, false},
        {{0, 0}, false, false},
        {{static_cast<std::int16_t>(last > 0 ? last - 1 : 0),
          static_cast<std::int16_t>(count > 0 ? count - 1 : 0)}, false, false},
        {{static_cast<std::int16_t>(last / 2), static_cast<std::int16_t>(count / 2)}, false, false},
        {{0, 0}, true, false},
        {{0, 0}, false, true}};
    for (std::size_t v = 0; v < std::size(variants); ++v) {
      Design design = pair.design.design;
      if (variants[v].endpointsOnly) design.endpointsOnly = 1;
      if (variants[v].thickOnWhite) {
        design.thickLines = 1;
        design.chartColorScheme = 1;
      }
      RecordingCanvas canvas;
      SweepAndDraw(design, canvas, variants[v].hover, golden::kFrame);
      EXPECT_EQ(golden::DrawCallDigest(canvas), r.drawings[v]) << "drawing " << v;
    }
  }
}

TEST(DrawSweep, NoPointsDrawNothing) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesInductor);
  design.pointCount = 0;
  RecordingCanvas canvas;
  SweepAndDraw(design, canvas);
  EXPECT_TRUE(canvas.calls().empty());
}

TEST(PathColor, SixColoursPerSchemeByPointIndex) {
  const Color onWhite[] = {Color::Cyan, Color::Red, Color::Blue,
                           Color::Magenta, Color::Green, Color::Brown};
  const Color onBlack[] = {Color::LightGreen, Color::LightCyan, Color::LightRed,
                           Color::LightMagenta, Color::LightBlue, Color::Magenta};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(PathColor(i, 1), onWhite[i % 6]);
    EXPECT_EQ(PathColor(i, 0), onBlack[i % 6]);
    EXPECT_EQ(PathColor(i, 7), onBlack[i % 6]);
  }
}

TEST(DrawPath, SweepPointSevenTakesTheColourOfIndexOne) {
  for (const int scheme : {1, 0}) {
    Design design = NewTestDesign();
    AppendForTest(design, Kind::SeriesInductor);
    design.chartColorScheme = static_cast<std::int16_t>(scheme);
    design.pointCount = 8;
    design.thickLines = 1;
    RecordingCanvas canvas;
    SweepAndDraw(design, canvas);
    const Color expected = scheme == 1 ? Color::Red : Color::LightCyan;
    const std::vector<DrawCall> pixels = canvas.CallsOf(Call::SetPixel);
    ASSERT_EQ(pixels.size(), 8u);
    EXPECT_EQ(pixels[7].color, expected);
    const DrawCall lastLine = canvas.CallsOf(Call::LineTo).back();
    EXPECT_EQ(lastLine.pen, (Pen{expected, 2, false}));
  }
}

TEST(DrawPath, MarkersAtLoadAndInputAndThePenPutBack) {
  Design design = NewTestDesign();  // only NetworkEnd
  design.loadResistance = 25;       // maps to (167, 150)
  design.pointCount = 1;
  RecordingCanvas canvas;
  canvas.SetPen(Pen{Color::White, 3, true});
  ChartFrame shifted = kFrame;
  shifted.left = 10;
  shifted.top = 20;
  SweepResult result;
  PathPoints points;
  RunSweep(design, result);
  MapPathPoints(result, shifted, points);
  DrawSweep(design, result, points, shifted, HoverState{}, canvas);
  const std::vector<DrawCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 4u + 9u + 1u);  // the X, the circle in eight chords, the pixel
  EXPECT_EQ(calls[0].numbers, (std::vector<int>{162, 125}));
  EXPECT_EQ(calls[1].numbers, (std::vector<int>{151, 136}));
  EXPECT_EQ(calls[2].numbers, (std::vector<int>{162, 135}));
  EXPECT_EQ(calls[3].numbers, (std::vector<int>{151, 124}));
  EXPECT_EQ(calls[4].kind, Call::MoveTo);
  EXPECT_EQ(calls[4].numbers, (std::vector<int>{162, 130}));  // 5 pixels right of the centre
  EXPECT_EQ(calls[13].kind, Call::SetPixel);
  EXPECT_EQ(calls[13].numbers, (std::vector<int>{157, 130}));
  EXPECT_EQ(calls[13].color, Color::LightGreen);
  EXPECT_EQ(canvas.pen(), (Pen{Color::White, 3, true}));
  EXPECT_EQ(points.End(0), (ChartPoint{167, 150}));
}

TEST(DrawPath, EndpointsOnlyDrawsOnlyTheMarkers) {
  for (const bool endpointsOnly : {true, false}) {
    Design design = NewTestDesign();
    for (const Kind kind : {Kind::SeriesInductor, Kind::ShuntCapacitor, Kind::SeriesLine,
                            Kind::OpenStub, Kind::Transformer, Kind::ShuntSeriesLC}) {
      AppendForTest(design, kind);
    }
    design.components[4].primaryTurns = 2;
    design.endpointsOnly = endpointsOnly ? 1 : 0;
    RecordingCanvas canvas;
    SweepAndDraw(design, canvas);
    const std::size_t lines = canvas.CallsOf(Call::LineTo).size();
    if (endpointsOnly) {
      EXPECT_EQ(lines, 2u * (2u + 8u));  // per point: the X and the end circle
      EXPECT_EQ(canvas.CallsOf(Call::SetPixel).size(), 2u);
    } else {
      EXPECT_GT(lines, 2u * (2u + 8u) + 50u);
    }
  }
}

std::size_t YellowCalls(const RecordingCanvas& canvas) {
  return static_cast<std::size_t>(std::count_if(canvas.calls().begin(), canvas.calls().end(),
      [](const DrawCall& call) { return call.pen.color == Color::Yellow; }));
}

TEST(DrawPath, HoveredStepIsRedrawnInYellowOnlyAtTheLastPoint) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesInductor);
  AppendForTest(design, Kind::SeriesResistor);
  design.thickLines = 1;
  RecordingCanvas canvas;
  SweepAndDraw(design, canvas, HoverState{1, 0});
  const std::vector<DrawCall>& calls = canvas.calls();
  auto firstYellow = std::find_if(calls.begin(), calls.end(),
      [](const DrawCall& call) { return call.pen.color == Color::Yellow; });
  ASSERT_NE(firstYellow, calls.end());
  EXPECT_EQ(firstYellow->pen.width, 2);
  std::size_t pixelsBefore = 0;
  for (auto it = calls.begin(); it != firstYellow; ++it) pixelsBefore += it->kind == Call::SetPixel;
  EXPECT_EQ(pixelsBefore, 2u);  // both points' paths are complete before the highlight

  // Not at the last point: DrawPath of point 0 draws no highlight.
  SweepResult result;
  PathPoints points;
  RunSweep(design, result);
  MapPathPoints(result, kFrame, points);
  canvas.Clear();
  DrawPath(design, result, points, 0, kFrame, HoverState{1, 0}, canvas);
  EXPECT_EQ(YellowCalls(canvas), 0u);
  // An index beyond the sweep is no hover at all.
  canvas.Clear();
  SweepAndDraw(design, canvas, HoverState{1, 60});
  EXPECT_EQ(YellowCalls(canvas), 0u);
}

TEST(DrawPath, HoveringSlotZeroAlsoRedrawsTheEndCircle) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::SeriesInductor);
  AppendForTest(design, Kind::SeriesResistor);
  design.endpointsOnly = 1;  // leaves the circle as the only yellow drawing
  RecordingCanvas canvas;
  SweepAndDraw(design, canvas, HoverState{0, 1});
  EXPECT_EQ(YellowCalls(canvas), 1u + 8u);
  canvas.Clear();
  SweepAndDraw(design, canvas, HoverState{1, 1});
  EXPECT_EQ(YellowCalls(canvas), 0u);
}

// Slot 0 holds one component of the kind, pF and nH as units.
Design WithOne(Kind kind) {
  Design design = NewTestDesign();
  AppendForTest(design, kind);
  return design;
}

TEST(DrawStep, AStepWithoutARuleKeepsTheCursorsPoint) {
  Design design = NewTestDesign();  // slot 0 holds NetworkEnd
  const Kind noRule[] = {Kind::EmptySlot, Kind::NetworkEnd, static_cast<Kind>(99)};
  for (Kind kind : noRule) {
    design.components[0].kind = kind;
    RecordingCanvas canvas;
    const PathCursor start{{1, 2}, {3, 4}};
    const testing::DrawnStep step = testing::DrawOneStep(design, {-30, 7}, 1e6, kFrame, &canvas,
                                                         false, &start);
    EXPECT_EQ(step.z, Impedance(-30, 7));
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(step.cursor.prev, (ChartPoint{3, 4}));
    EXPECT_EQ(step.cursor.cur, (ChartPoint{3, 4}));
  }
}

TEST(DrawStep, ANegativeRealPartIsFlooredAndMapped) {
  Design design = WithOne(Kind::SeriesResistor);
  design.components[0].resistance = 10;
  const testing::DrawnStep step = testing::DrawOneStep(design, {-60, 50}, 1e6, kFrame, nullptr);
  EXPECT_EQ(step.z, Impedance(1e-20, 50));
  EXPECT_EQ(step.cursor.cur, MapToChart(step.z, 50, kFrame));
  EXPECT_EQ(step.cursor.prev, step.cursor.cur);
}

TEST(DrawStep, TransformerOfRatioOneDrawsNothingAndKeepsThePoint) {
  Design design = WithOne(Kind::Transformer);  // 1 primary, 1 secondary turn
  const Impedance load(30, 20);
  RecordingCanvas canvas;
  testing::DrawnStep step = testing::DrawOneStep(design, load, 1e6, kFrame, &canvas);
  const ChartPoint start = MapToChart(load, 50, kFrame);
  EXPECT_EQ(step.z, load);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(step.cursor.cur, start);
  EXPECT_EQ(step.cursor.prev, start);

  design.components[0].primaryTurns = 2;
  step = testing::DrawOneStep(design, load, 1e6, kFrame, &canvas);
  EXPECT_EQ(step.z, Impedance(120, 80));
  EXPECT_FALSE(canvas.calls().empty());
  EXPECT_EQ(step.cursor.cur, MapToChart(step.z, 50, kFrame));
}

TEST(DrawStep, EndpointsOnlyOrNoCanvasDrawsNoTraceButMapsThePoint) {
  for (const bool endpointsOnly : {true, false}) {
    const Design design = WithOne(Kind::SeriesInductor);
    RecordingCanvas canvas;
    const testing::DrawnStep step = testing::DrawOneStep(
        design, {50, 0}, 1e9 / (2.0 * kPi), kFrame, endpointsOnly ? &canvas : nullptr, endpointsOnly);
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(step.cursor.cur, MapToChart({50, 50}, 50, kFrame));
  }
}

// At 0 Hz -1 / (omega C) has no value; the pairs are taken at that limit and draw nothing.
TEST(DrawStep, LCPairsAtZeroHertzDrawNothingButMapThePoint) {
  for (const Kind kind : {Kind::SeriesParallelLC, Kind::ShuntSeriesLC}) {
    const Design design = WithOne(kind);
    RecordingCanvas canvas;
    const testing::DrawnStep step = testing::DrawOneStep(design, {30, 20}, 0.0, kFrame, &canvas);
    EXPECT_EQ(step.z, Impedance(30, 20));
    EXPECT_TRUE(canvas.calls().empty());
    EXPECT_EQ(step.cursor.cur, MapToChart(step.z, 50, kFrame));
  }
}

}  // namespace
}  // namespace kestrand
