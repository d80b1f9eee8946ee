// tests/chart/path_test.cpp: segments, polyline and ellipse arcs, and the drawing of a trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "chart/path.h"
#include "chart/raster_canvas.h"
#include "chart/recording_canvas.h"

namespace kestrand {
namespace {

using Call = DrawCall::Kind;

struct Xy {
  int x, y;
  friend bool operator==(Xy, Xy) = default;
};

// The points of the move-to and line-to calls, in order.
std::vector<Xy> PolylinePoints(const RecordingCanvas& canvas) {
  std::vector<Xy> points;
  for (const DrawCall& call : canvas.calls()) {
    if (call.kind == Call::MoveTo || call.kind == Call::LineTo)
      points.push_back({call.numbers[0], call.numbers[1]});
  }
  return points;
}

ChartFrame FrameAt(std::int16_t left, std::int16_t top) {
  ChartFrame frame;
  frame.left = left;
  frame.top = top;
  return frame;
}

TEST(DrawChartLine, TakesTheWindowsCornerOff) {
  RecordingCanvas canvas;
  DrawChartLine(canvas, FrameAt(10, 20), {50, 60}, {70, 85});
  ASSERT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[0].kind, Call::MoveTo);
  EXPECT_EQ(canvas.calls()[1].kind, Call::LineTo);
  EXPECT_EQ(PolylinePoints(canvas), (std::vector<Xy>{{40, 40}, {60, 65}}));
}

TEST(DrawArc, FullCircleOfRadiusFiveIsEightChordsTheLastShorter) {
  // Steps of 0.8 radian from 0, then the end angle 360 x 0.01745329 itself.
  RecordingCanvas canvas;
  DrawArc(canvas, FrameAt(0, 0), 100, 100, 0, 360, 5, 5, std::nullopt, false);
  EXPECT_EQ(canvas.CallsOf(Call::MoveTo).size(), 1u);
  EXPECT_EQ(canvas.CallsOf(Call::LineTo).size(), 8u);
  EXPECT_EQ(PolylinePoints(canvas),
            (std::vector<Xy>{{105, 100}, {103, 96}, {100, 95}, {96, 97}, {95, 100}, {97, 104},
                             {100, 105}, {104, 103}, {105, 100}}));
}

TEST(DrawArc, ArcFromAnAngleToItselfIsOnlyAMove) {
  RecordingCanvas canvas;
  DrawArc(canvas, FrameAt(0, 0), 100, 100, 10, 10, 50, 50, std::nullopt, false);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].kind, Call::MoveTo);
}

TEST(DrawArc, BackwardsIntervalDrawsNothingAndLeavesThePen) {
  RecordingCanvas canvas;
  const Pen pathPen{Color::Red, 2, false};
  canvas.SetPen(pathPen);
  DrawArc(canvas, FrameAt(0, 0), 100, 100, 20, 10, 50, 50, Color::Yellow, false);
  DrawArc(canvas, FrameAt(0, 0), 100, 100, 20, 10, 50, 50, Color::Yellow, true);
  EXPECT_TRUE(canvas.calls().empty());
  EXPECT_EQ(canvas.pen(), pathPen);
}

TEST(DrawArc, PaletteDrawsWithItsOwnThinPenAndPutsThePathPenBack) {
  for (bool asEllipse : {false, true}) {
    RecordingCanvas canvas;
    const Pen pathPen{Color::Red, 2, false};
    canvas.SetPen(pathPen);
    DrawArc(canvas, FrameAt(0, 0), 100, 100, 0, 90, 50, 50, Color::Yellow, asEllipse);
    ASSERT_FALSE(canvas.calls().empty());
    for (const DrawCall& call : canvas.calls())
      EXPECT_EQ(call.pen, (Pen{Color::Yellow, 1, false})) << asEllipse;
    EXPECT_EQ(canvas.pen(), pathPen);
  }
}

TEST(DrawArc, WithoutPaletteUsesThePenInForce) {
  RecordingCanvas canvas;
  const Pen pathPen{Color::Cyan, 2, false};
  canvas.SetPen(pathPen);
  DrawArc(canvas, FrameAt(0, 0), 100, 100, 0, 90, 50, 50, std::nullopt, false);
  for (const DrawCall& call : canvas.calls()) EXPECT_EQ(call.pen, pathPen);
}

TEST(DrawArc, EllipseBoxIsTruncatedTowardZeroInWindowCoordinates) {
  RecordingCanvas canvas;
  // Centre (15, 25) less the corner (10, 20) is (5, 5): box -5.7, 2.8 to 15.7, 7.2.
  DrawArc(canvas, FrameAt(10, 20), 15, 25, 0, 0, 10.7, 2.2, std::nullopt, true);
  ASSERT_EQ(canvas.calls().size(), 1u);
  const DrawCall& call = canvas.calls()[0];
  EXPECT_EQ(call.kind, Call::Ellipse);
  EXPECT_EQ(call.numbers, (std::vector<int>{-5, 2, 15, 7}));
  EXPECT_FALSE(call.color.has_value());  // hollow
}

TEST(DrawArc, EndBelowZeroStillEndsOnIt) {
  // From -90 to -10 degrees on radius 50 (steps of 0.08 radian): 18 steps, then the end.
  RecordingCanvas canvas;
  DrawArc(canvas, FrameAt(0, 0), 100, 100, -90, -10, 50, 50, std::nullopt, false);
  const std::vector<Xy> points = PolylinePoints(canvas);
  ASSERT_EQ(points.size(), 19u);
  EXPECT_EQ(points.front(), (Xy{100, 150}));
  EXPECT_EQ(points.back(), (Xy{149, 109}));
}

struct BadArc {
  const char* name;
  double cx, from, to, rx, ry;
};

TEST(DrawArc, DegenerateCirclesDrawNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const BadArc cases[] = {
      {"zero radius", 100, 0, 90, 0, 0},
      {"negative radius", 100, 0, 90, -5, -5},
      {"NaN radius", 100, 0, 90, nan, 5},
      {"infinite radius", 100, 0, 90, inf, inf},
      {"NaN start", 100, nan, 90, 5, 5},
      {"infinite end", 100, 0, inf, 5, 5},
      {"NaN centre", nan, 0, 90, 5, 5},
  };
  for (const BadArc& c : cases) {
    for (bool asEllipse : {false, true}) {
      RecordingCanvas canvas;
      canvas.SetPen(Pen{Color::Red, 2, false});
      DrawArc(canvas, FrameAt(0, 0), c.cx, 100, c.from, c.to, c.rx, c.ry, Color::Yellow,
              asEllipse);
      EXPECT_TRUE(canvas.calls().empty()) << c.name << " " << asEllipse;
      EXPECT_EQ(canvas.pen(), (Pen{Color::Red, 2, false})) << c.name;
    }
  }
}

TEST(DrawArc, ExtremeRadiiStayWithinAFewTenThousandPoints) {
  struct Extreme {
    const char* name;
    double from, to, rx;
    std::size_t atLeast, atMost;
  };
  const Extreme cases[] = {
      // 720 degrees on a radius of a billion pixels would be three million chords.
      {"huge radius the long way round", -360, 360, 1e9, 60000, 65539},
      // A step far larger than the interval: the start, then the end.
      {"tiny radius", 0, 90, 1e-12, 2, 2},
      {"denormal radius", 0, 90, 1e-310, 0, 0},
      {"huge angles", 1e17, 1e17 + 90, 50, 1, 65539},
  };
  for (const Extreme& c : cases) {
    RecordingCanvas canvas;
    DrawArc(canvas, FrameAt(0, 0), 100, 100, c.from, c.to, c.rx, c.rx, std::nullopt, false);
    EXPECT_GE(canvas.calls().size(), c.atLeast) << c.name;
    EXPECT_LE(canvas.calls().size(), c.atMost) << c.name;
  }
}

// Replays recorded calls of lines onto a canvas.
void Replay(const RecordingCanvas& recorded, Canvas& canvas) {
  for (const DrawCall& call : recorded.calls()) {
    if (call.kind == Call::MoveTo) canvas.MoveTo(call.numbers[0], call.numbers[1]);
    if (call.kind == Call::LineTo) canvas.LineTo(call.numbers[0], call.numbers[1]);
  }
}

// Counts the chords a drawing asks for, on a picture of 400 x 400 pixels.
class ChordCounter final : public NullCanvas {
 public:
  void LineTo(int, int) override { ++chords; }
  std::optional<VisibleSize> Visible() const override { return VisibleSize{400, 400}; }
  long chords = 0;
};

// An arc far longer than the picture is drawn only where it can be seen: the same pixels as all its
// chords give, from a few hundred chords.
TEST(DrawArc, AnArcFarLongerThanThePictureSetsTheSamePixelsFromAFewChords) {
  struct Huge { double cx, cy, from, to, r; };
  const Huge cases[] = {{200, -50000, 180, 450, 50200}, {-30000, 200, -90, 250, 30150},
                        {200, 200.5, 0, 360, 4000}, {1e6, 1e6, 100, 300, 1.4e6},
                        {200, 1e7, -200, 160, 1e7 - 100},
                        // A grid circle of a chart zoomed 32 times, its left edge through the picture.
                        {12150, 200, 0, 360, 12000}};
  for (const Huge& c : cases) {
    std::vector<std::uint32_t> clipped(400 * 400, 0), whole(400 * 400, 0);
    RasterCanvas direct(clipped.data(), 400, 400, 400);
    RasterCanvas replayed(whole.data(), 400, 400, 400);
    direct.SetPen(Pen{Color::White, 2, false});
    replayed.SetPen(Pen{Color::White, 2, false});
    RecordingCanvas recording;
    ChordCounter counter;
    counter.SetPen(Pen{Color::White, 2, false});
    DrawArc(direct, FrameAt(0, 0), c.cx, c.cy, c.from, c.to, c.r, c.r, std::nullopt, false);
    DrawArc(recording, FrameAt(0, 0), c.cx, c.cy, c.from, c.to, c.r, c.r, std::nullopt, false);
    DrawArc(counter, FrameAt(0, 0), c.cx, c.cy, c.from, c.to, c.r, c.r, std::nullopt, false);
    Replay(recording, replayed);
    long differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) differing += clipped[i] != whole[i];
    EXPECT_EQ(differing, 0) << c.r;
    EXPECT_LT(counter.chords, 1000) << c.r;
    EXPECT_GT(recording.CallsOf(Call::LineTo).size(), 5000u) << c.r;
  }
}

// On a zoomed chart most arcs lie beyond the picture: those are not drawn at all, and one of which
// any part may show is drawn with all its chords.
TEST(DrawArc, AnArcOutOfSightIsLeftOutAndOneInSightDrawnWhole) {
  struct Case { const char* name; double cx, cy, from, to, r; bool seen; };
  const Case cases[] = {
      {"circle right of the picture", 2000, 200, 0, 360, 150, false},
      {"the far side of a circle that reaches in", 600, 200, -45, 45, 300, false},
      {"the near side of that circle", 600, 200, 135, 225, 300, true},
      {"a circle just above the top, within the pen's reach", 200, -150, 0, 360, 148, true},
      {"an arc across the turn", 600, 200, 170, 400, 300, true},
  };
  for (const Case& c : cases) {
    RecordingCanvas whole;
    ChordCounter counter;
    DrawArc(whole, FrameAt(0, 0), c.cx, c.cy, c.from, c.to, c.r, c.r, std::nullopt, false);
    DrawArc(counter, FrameAt(0, 0), c.cx, c.cy, c.from, c.to, c.r, c.r, std::nullopt, false);
    const long all = static_cast<long>(whole.CallsOf(Call::LineTo).size());
    ASSERT_GT(all, 10) << c.name;
    EXPECT_EQ(counter.chords, c.seen ? all : 0) << c.name;
  }
}

TEST(DrawTrace, DrawsSegmentsArcsOrNothing) {
  const ChartFrame frame = FrameAt(10, 20);
  const ChartPoint prev{200, 150};
  const ChartPoint cur{180, 190};

  Trace segment;
  segment.shape = Trace::Shape::Segment;
  RecordingCanvas canvas;
  DrawTrace(canvas, frame, segment, prev, cur);
  EXPECT_EQ(PolylinePoints(canvas), (std::vector<Xy>{{190, 130}, {170, 170}}));

  // A shunt L-C's conductance circle through prev and cur: one arc of a single point at angle 0,
  // then the arc from cur round to prev.
  Trace circle;
  circle.shape = Trace::Shape::Circle;
  circle.centerX = 150;
  circle.centerY = 150;
  circle.radius = 50;
  circle.arcs = {ArcInterval{0, 0}, ArcInterval{306.8699, 360}};
  circle.arcCount = 2;
  canvas.Clear();
  DrawTrace(canvas, frame, circle, prev, cur);
  const std::vector<Xy> points = PolylinePoints(canvas);
  ASSERT_EQ(canvas.CallsOf(Call::MoveTo).size(), 2u);
  EXPECT_EQ(canvas.calls()[0].kind, Call::MoveTo);
  EXPECT_EQ(canvas.calls()[1].kind, Call::MoveTo);
  EXPECT_EQ(points[0], (Xy{190, 130}));
  EXPECT_EQ(points[1], (Xy{170, 170}));
  EXPECT_EQ(points.back(), (Xy{190, 130}));

  canvas.Clear();
  DrawTrace(canvas, frame, Trace{}, prev, cur);
  EXPECT_TRUE(canvas.calls().empty());
}

}  // namespace
}  // namespace kestrand
