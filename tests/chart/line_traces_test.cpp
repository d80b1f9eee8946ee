// tests/chart/line_traces_test.cpp: the traces of the series line, the shorted stub and the open
// stub: where they start, how many segments, where they end, that every trace ends, and that the
// turns left out lie within a pixel of those drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <limits>

#include "bench/adversarial_designs.h"
#include "chart/raster_canvas.h"
#include "chart/recording_canvas.h"
#include "one_step.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using testing::DrawOneStep;

const ChartFrame kFrame{160.0, 200, 200, 0, 0};

using testing::WithLine;

std::size_t Segments(const RecordingCanvas& canvas) {
  return canvas.CallsOf(DrawCall::Kind::LineTo).size();
}

std::vector<int> Numbers(ChartPoint p) { return {p.x, p.y}; }

TEST(ShortedStubTrace, ExactlyNinetyDegreesDrawsNothingAndKeepsThePoint) {
  const Design design = WithLine(Kind::ShortedStub, 90, 3);
  RecordingCanvas canvas;
  const PathCursor start{{1, 2}, {3, 4}};
  const testing::DrawnStep step = DrawOneStep(design, {30, 20}, 1e6, kFrame, &canvas, false, &start);
  EXPECT_EQ(step.z, Impedance(30, 20));
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(step.cursor.cur, (ChartPoint{3, 4}));
  EXPECT_EQ(step.cursor.prev, (ChartPoint{3, 4}));
}

TEST(ShortedStubTrace, RunsFromNinetyDegreesOneDegreeAtATime) {
  struct Case { double lengthDegrees; std::size_t segments; };
  // Intermediate points at 90, 89, ... while above the length (below for longer stubs), then
  // the result.
  const Case cases[] = {{89.4, 2}, {89, 2}, {80.4, 11}, {95.5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lengthDegrees);
    const Design design = WithLine(Kind::ShortedStub, c.lengthDegrees, 1);
    RecordingCanvas canvas;
    const Impedance z = DrawOneStep(design, {100, 0}, 1e6, kFrame, &canvas).z;
    EXPECT_EQ(Segments(canvas), c.segments);
    EXPECT_EQ(canvas.calls().back().numbers, Numbers(MapToChart(z, 50, kFrame)));
  }
}

TEST(SeriesLineTrace, RunsEveryTwoDegreesFromTheLoad) {
  const Design design = WithLine(Kind::SeriesLine, 90);
  RecordingCanvas canvas;
  const Impedance load(100, 0);
  DrawOneStep(design, load, 1e6, kFrame, &canvas);
  EXPECT_EQ(Segments(canvas), 46u + 1u);  // 0, 2, ..., 90 degrees and the result
  EXPECT_EQ(canvas.calls().front().numbers, Numbers(MapToChart(load, 50, kFrame)));

  RecordingCanvas none;
  const testing::DrawnStep step = DrawOneStep(design, load, 1e6, kFrame, &none, true);
  EXPECT_TRUE(none.calls().empty());
  EXPECT_NEAR(std::abs(step.z - Impedance(25, 0)), 0.0, 1e-6);
  EXPECT_EQ(step.cursor.cur, MapToChart(step.z, 50, kFrame));
  EXPECT_EQ(step.cursor.prev, step.cursor.cur);
}

TEST(LineTrace, StopsAtTwentyTurnsPlusWholeDegrees) {
  // 27 turns and 280.7 degrees, lossy so that every turn shows: 0, 2, ..., 7480 as the last
  // length traced before the result.
  const Design series = WithLine(Kind::SeriesLine, 27 * 360 + 280.7, 30);
  const LineParameters p = ComputeLineParameters(series, series.components[0], 1e6);
  RecordingCanvas canvas;
  const Impedance load(30, 20);
  const Impedance z = DrawOneStep(series, load, 1e6, kFrame, &canvas).z;
  // The segment to the result starts there.
  ASSERT_GE(canvas.calls().size(), 2u);
  const DrawCall& from = canvas.calls()[canvas.calls().size() - 2];
  EXPECT_EQ(from.kind, DrawCall::Kind::MoveTo);
  EXPECT_EQ(from.numbers, Numbers(MapToChart(SeriesLineAt(p, load, 7480), 50, kFrame)));
  EXPECT_EQ(canvas.calls().back().numbers, Numbers(MapToChart(z, 50, kFrame)));
}

// The pixels of a drawing on a 400 x 400 picture.
struct Picture {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(400 * 400, 0);
  RasterCanvas canvas{pixels.data(), 400, 400, 400};
  Picture() { canvas.SetPen(Pen{Color::White, 1, false}); }
  bool Set(int x, int y) const {
    return x >= 0 && y >= 0 && x < 400 && y < 400 && pixels[static_cast<std::size_t>(y * 400 + x)] != 0;
  }
  int Count() const {
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t v) { return v != 0; }));
  }
};

// How far the set pixels of a lie from the nearest set pixel of b, in whole pixels across (x and
// y), up to 9: the farthest, and how many lie farther than one pixel.
struct Apart {
  int farthest = 0;
  int beyondOne = 0;
};

Apart HowFarApart(const Picture& a, const Picture& b) {
  Apart apart;
  for (int y = 0; y < 400; ++y) {
    for (int x = 0; x < 400; ++x) {
      if (!a.Set(x, y)) continue;
      int d = 0;
      while (d < 9) {
        bool found = false;
        for (int dy = -d; dy <= d && !found; ++dy)
          for (int dx = -d; dx <= d && !found; ++dx) found = b.Set(x + dx, y + dy);
        if (found) break;
        ++d;
      }
      apart.farthest = std::max(apart.farthest, d);
      apart.beyondOne += d > 1;
    }
  }
  return apart;
}

// The trace of the line as it was drawn before repeated turns were left out: every grid point,
// and the open stub in steps of an eighth of a degree; with `fine`, every sixteenth of a degree, as
// near the line's true curve as the pixels go.
void DrawEveryLength(const Design& design, Impedance load, double frequencyHz, bool fine,
                     Canvas& canvas) {
  const LineParameters p = ComputeLineParameters(design, design.components[0], frequencyHz);
  PathContext path{&canvas, kFrame, false, {}};
  path.cursor.prev = path.cursor.cur = MapToChart(load, 50, kFrame);
  auto to = [&](Impedance z) {
    const ChartPoint at = MapToChart(z, 50, kFrame);
    DrawChartLine(canvas, kFrame, path.cursor.prev, at);
    path.cursor.prev = at;
  };
  const double da = p.alpha / std::fabs(p.theta - 90.0);
  if (fine && p.kind != Kind::OpenStub) {
    for (double t = p.kind == Kind::SeriesLine ? 0 : 90; t < p.theta; t += 1.0 / 16)
      to(p.kind == Kind::SeriesLine ? SeriesLineAt(p, load, t) : ShortedStubAt(p, load, t, (t - 89) * da));
  } else if (fine) {
    for (double t = 0; t <= p.theta; t += 1.0 / 16) to(OpenStubAt(p, load, t));
  } else if (p.kind == Kind::SeriesLine) {
    for (int t = 0; t <= p.theta; t += 2) to(SeriesLineAt(p, load, t));
  } else if (p.kind == Kind::ShortedStub) {
    double a = 0;
    for (int t = 90; t < p.theta; ++t) to(ShortedStubAt(p, load, t, a += da));
  } else {
    for (double t = 0; t <= p.theta; t += 0.125) to(OpenStubAt(p, load, t));
  }
  to(LineResult(p, load));
}

// Lines and stubs of 7480 degrees, 20 turns round the chart: lossless, nearly so, and lossy enough
// for every turn to show. Leaving out the turns that repeat sets no pixel more than one pixel away
// from what the drawing of every length set, keeps within two pixels of every pixel of the line's
// true curve (the turns left out lie within half a pixel of a turn drawn; rounded to other pixels
// they made the band of a spiral a pixel wider), and draws a fraction of the segments.
TEST(LineTrace, TurnsLeftOutLieWithinAPixelOfTheTurnsDrawn) {
  for (const Kind kind : {Kind::SeriesLine, Kind::ShortedStub, Kind::OpenStub}) {
    for (const double db : {0.0, 0.05, 3.0}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " at " + std::to_string(db) + " dB");
      const Design design = WithLine(kind, 7480, db);
      const Impedance load(30, 20);
      Picture bounded, every, curve;
      RecordingCanvas calls;
      DrawOneStep(design, load, 1e6, kFrame, &bounded.canvas);
      DrawOneStep(design, load, 1e6, kFrame, &calls);
      DrawEveryLength(design, load, 1e6, false, every.canvas);
      DrawEveryLength(design, load, 1e6, true, curve.canvas);
      EXPECT_LE(HowFarApart(bounded, every).farthest, 1);
      EXPECT_LE(HowFarApart(curve, bounded).farthest, 2);
      if (db < 1) {
        EXPECT_LT(Segments(calls), 1500u);
      }
    }
  }
}

// Every pixel of the line drawn at every length (with `fine`, at every sixteenth of a degree) lies
// within a pixel of the trace as drawn, turns left out, and every pixel of that trace within a
// pixel of the line's.
void ExpectEveryLengthNearTheTrace(const Design& design, Impedance load, double frequencyHz, bool fine) {
  Picture bounded, every;
  DrawOneStep(design, load, frequencyHz, kFrame, &bounded.canvas);
  DrawEveryLength(design, load, frequencyHz, fine, every.canvas);
  const Apart apart = HowFarApart(every, bounded);
  EXPECT_LE(apart.farthest, 2);
  EXPECT_EQ(apart.beyondOne, 0);
  EXPECT_LE(HowFarApart(bounded, every).farthest, 1);  // and nothing drawn that they do not reach
}

// A spiral whose turns crowd together on one side of the chart and spread out on the other, and
// whose last turn stops short of a whole one: the turns left out must lie within half a pixel of a
// turn drawn all the way round, not only along the short last turn. Judged by that short turn
// alone, the trace of this stub left out the inner half of its band.
TEST(LineTrace, TurnsLeftOutBeforeAShortLastTurnLieWithinAPixelAllRound) {
  // The second load lies near the rim, where the seventh of nine such stubs starts.
  for (const Impedance load : {Impedance(30, 40), Impedance(3.77, -16.65)}) {
    for (const Kind kind : {Kind::SeriesLine, Kind::ShortedStub, Kind::OpenStub}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " on " + std::to_string(load.real()));
      ExpectEveryLengthNearTheTrace(WithLine(kind, 7559, 0.05), load, 1.04e6, true);
    }
  }
}

// Along the nine stubs of a chain, each stub's trace runs fast in places: there its points
// between the samples of a turn move from turn to turn many times farther than the samples do.
// Judged by the samples alone, the turns left out swept whole areas that the trace drawn at every
// length fills; and an open stub's later turns walked in even steps cut chords across its fast
// stretch that its own steps, which follow the pixels, never draw.
TEST(LineTrace, TurnsLeftOutWhereTheTraceRunsFastLieWithinAPixel) {
  for (const Kind kind : {Kind::ShortedStub, Kind::OpenStub}) {
    const Design chain = bench::AdversarialNetwork(bench::Nine({kind, 7559, 50, 1, 0.05}), 1.02, 1.02);
    SweepResult result;
    const std::vector<double> frequencies = {1.02e6};
    const std::vector<Impedance> loads = {Impedance(30, 40)};
    EvaluateAt(chain, frequencies, loads, result);
    const Design design = WithLine(kind, 7559, 0.05);
    for (int slot = 0; slot < result.lastSlot; ++slot) {
      SCOPED_TRACE(std::to_string(static_cast<int>(kind)) + " in slot " + std::to_string(slot));
      ExpectEveryLengthNearTheTrace(design, result.LoadSide(0, slot), 1.02e6, false);
    }
  }
}

}  // namespace
}  // namespace kestrand
