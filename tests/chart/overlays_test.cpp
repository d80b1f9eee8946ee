// tests/chart/overlays_test.cpp: the VSWR circle and the constant-Q curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/overlays.h"
#include "chart/recording_canvas.h"
#include "design/design.h"

namespace kestrand {
namespace {

using Kind = DrawCall::Kind;

// Radius 100 about (200, 150) in a window whose region starts at (10, 20): the device centre is
// (190, 130).
ChartFrame OffsetFrame() { return ChartFrame{100.0, 200, 150, 10, 20}; }

Design OverlayDesign(std::int16_t showVswr, double vswr, std::int16_t showQ, double q,
                     std::int16_t scheme = 0) {
  Design design;
  design.sourceImpedance = 50;
  design.showVswrCircle = showVswr;
  design.vswrValue = vswr;
  design.showQArcs = showQ;
  design.qValue = q;
  design.chartColorScheme = scheme;
  return design;
}

struct Segment {
  double x1, y1, x2, y2;
};

std::vector<Segment> Segments(const RecordingCanvas& canvas) {
  std::vector<Segment> segments;
  const std::vector<DrawCall>& calls = canvas.calls();
  for (std::size_t i = 1; i < calls.size(); ++i)
    if (calls[i].kind == Kind::LineTo && calls[i - 1].kind == Kind::MoveTo)
      segments.push_back({static_cast<double>(calls[i - 1].numbers[0]),
                          static_cast<double>(calls[i - 1].numbers[1]),
                          static_cast<double>(calls[i].numbers[0]),
                          static_cast<double>(calls[i].numbers[1])});
  return segments;
}

double DistanceToSegment(double px, double py, const Segment& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

struct SchemeColours {
  std::int16_t scheme;
  Color vswr, q;
};

class OverlayColours : public ::testing::TestWithParam<SchemeColours> {};

TEST_P(OverlayColours, VswrThreeIsADottedHollowCircleOfHalfTheRadius) {
  const SchemeColours& c = GetParam();
  RecordingCanvas canvas;
  const Pen before{Color::Yellow, 2, false};
  canvas.SetPen(before);
  DrawVswrAndQ(canvas, OffsetFrame(), OverlayDesign(1, 3.0, 0, 1.0, c.scheme));
  ASSERT_EQ(canvas.calls().size(), 1u);
  const DrawCall& circle = canvas.calls()[0];
  EXPECT_EQ(circle.kind, Kind::Ellipse);
  EXPECT_EQ(circle.numbers, (std::vector<int>{190 - 50, 130 - 50, 190 + 50, 130 + 50}));
  EXPECT_FALSE(circle.color.has_value());
  EXPECT_EQ(circle.pen, (Pen{c.vswr, 1, true}));
  EXPECT_EQ(canvas.pen(), before);
}

TEST_P(OverlayColours, QCurvesAreDottedAndPutThePenBack) {
  const SchemeColours& c = GetParam();
  RecordingCanvas canvas;
  const Pen before{Color::Yellow, 2, false};
  canvas.SetPen(before);
  DrawVswrAndQ(canvas, OffsetFrame(), OverlayDesign(0, 3.0, 1, 1.0, c.scheme));
  ASSERT_FALSE(canvas.calls().empty());
  for (const DrawCall& call : canvas.calls()) EXPECT_EQ(call.pen, (Pen{c.q, 1, true}));
  EXPECT_EQ(canvas.pen(), before);
}

INSTANTIATE_TEST_SUITE_P(Schemes, OverlayColours, ::testing::Values(
    SchemeColours{0, Color::LightGreen, Color::LightCyan},
    SchemeColours{1, Color::Brown, Color::Magenta}));

struct NothingCase {
  const char* name;
  std::int16_t showVswr;
  double vswr;
  std::int16_t showQ;
  double q;
};

TEST(VswrAndQ, DrawNothingAndKeepThePenWhenOffOrOutOfRange) {
  const NothingCase cases[] = {
      {"VSWR 1 and Q 0", 1, 1.0, 1, 0.0},
      {"VSWR below 1 and negative Q", 1, 0.5, 1, -2.0},
      {"both off", 0, 3.0, 0, 1.0},
  };
  for (const NothingCase& c : cases) {
    RecordingCanvas canvas;
    const Pen before{Color::Red, 2, false};
    canvas.SetPen(before);
    DrawVswrAndQ(canvas, OffsetFrame(), OverlayDesign(c.showVswr, c.vswr, c.showQ, c.q));
    EXPECT_TRUE(canvas.calls().empty()) << c.name;
    EXPECT_EQ(canvas.pen(), before) << c.name;
  }
}

TEST(QCurves, QOneHas124SegmentsPerCurveThroughFiftyPlusMinusJFifty) {
  RecordingCanvas canvas;
  DrawVswrAndQ(canvas, OffsetFrame(), OverlayDesign(0, 1.0, 1, 1.0));
  const std::vector<Segment> segments = Segments(canvas);
  ASSERT_EQ(segments.size(), 2u * 124u);
  ASSERT_EQ(canvas.CallsOf(Kind::LineTo).size(), 2u * 124u);
  // The segments alternate between the upper (positive reactance) and the lower curve, both from
  // the left-hand end of the axis to the right-hand end.
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    const bool onUpperCurve = i % 2 == 0;
    EXPECT_TRUE(onUpperCurve ? s.y1 <= 130 && s.y2 <= 130 : s.y1 >= 130 && s.y2 >= 130) << i;
  }
  EXPECT_EQ(segments.front().x1, 90);
  EXPECT_EQ(segments.front().y1, 130);
  EXPECT_EQ(segments.back().x2, 290);
  EXPECT_EQ(segments.back().y2, 130);
  // 50 +/- j50 ohm: gamma = 0.2 +/- j0.4, chart points (220, 110) and (220, 190), device (210, 90)
  // and (210, 170).
  double upper = 1e9, lower = 1e9;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i % 2 == 0) upper = std::min(upper, DistanceToSegment(210, 90, segments[i]));
    else lower = std::min(lower, DistanceToSegment(210, 170, segments[i]));
  }
  EXPECT_LE(upper, 1.0);
  EXPECT_LE(lower, 1.0);
}

TEST(QCurves, SubnormalReferenceEndsInsteadOfLoopingForever) {
  Design design = OverlayDesign(0, 1.0, 1, 1.0);
  design.sourceImpedance = 5e-318;  // a millionth of it no longer grows by 1.25
  RecordingCanvas canvas;
  DrawVswrAndQ(canvas, OffsetFrame(), design);
  EXPECT_LE(canvas.CallsOf(Kind::LineTo).size(), 2u * 124u);
}

}  // namespace
}  // namespace kestrand
