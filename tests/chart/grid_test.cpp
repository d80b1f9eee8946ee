// tests/chart/grid_test.cpp: the chart disc, the two grids and their layering, and the static
// picture as a whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chart/chart_colors.h"
#include "chart/grid.h"
#include "chart/recording_canvas.h"
#include "design/design.h"

namespace kestrand {
namespace {

using Kind = DrawCall::Kind;

struct Polyline {
  std::vector<ChartPoint> points;
  Color color = Color::Black;
};

// The move-to / line-to runs of a recording, one per arc or line drawn.
std::vector<Polyline> Polylines(const RecordingCanvas& canvas) {
  std::vector<Polyline> runs;
  for (const DrawCall& call : canvas.calls()) {
    if (call.kind == Kind::MoveTo) runs.push_back({{}, call.pen.color});
    if (call.kind != Kind::MoveTo && call.kind != Kind::LineTo) continue;
    runs.back().points.push_back(
        {static_cast<std::int16_t>(call.numbers[0]), static_cast<std::int16_t>(call.numbers[1])});
  }
  return runs;
}

// Radius 100 about (200, 150) in a window whose region starts at (10, 20).
ChartFrame OffsetFrame() { return ChartFrame{100.0, 200, 150, 10, 20}; }

Design GridDesign(bool impedance, bool admittance, std::int16_t scheme) {
  Design design;
  design.showImpedanceGrid = impedance;
  design.showAdmittanceGrid = admittance;
  design.chartColorScheme = scheme;
  return design;
}

struct PaletteCase {
  std::int16_t scheme;
  Color foreground, background, underlay;
};

class ChartScheme : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(ChartScheme, DiscIsFilledWithTheBackgroundInsideAForegroundOutline) {
  const PaletteCase& c = GetParam();
  EXPECT_EQ(ChartPaletteFor(c.scheme), (ChartPalette{c.foreground, c.background}));
  RecordingCanvas canvas;
  const Pen before{Color::Yellow, 2, false};
  canvas.SetPen(before);
  ChartFrame frame = OffsetFrame();
  frame.radius = 100.7;  // trunc(105.7) = 105
  DrawChartDisc(canvas, frame, c.scheme);
  ASSERT_EQ(canvas.calls().size(), 1u);
  const DrawCall& disc = canvas.calls()[0];
  EXPECT_EQ(disc.kind, Kind::Ellipse);
  EXPECT_EQ(disc.numbers, (std::vector<int>{190 - 105, 130 - 105, 190 + 105, 130 + 105}));
  EXPECT_EQ(disc.pen, (Pen{c.foreground, 1, false}));
  EXPECT_EQ(disc.color, c.background);
  EXPECT_EQ(canvas.pen(), before);
}

TEST_P(ChartScheme, BothGridsDrawTheAdmittanceGridInGreyFirst) {
  const PaletteCase& c = GetParam();
  RecordingCanvas canvas;
  DrawGrid(canvas, OffsetFrame(), GridDesign(true, true, c.scheme));
  const std::vector<DrawCall>& calls = canvas.calls();
  ASSERT_FALSE(calls.empty());
  std::size_t firstForeground = calls.size();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].pen.color == c.foreground && firstForeground == calls.size()) firstForeground = i;
    EXPECT_EQ(calls[i].pen.color, i < firstForeground ? c.underlay : c.foreground) << i;
  }
  EXPECT_GT(firstForeground, 0u);
  // Six conductance circles, all hollow, the first being the outer circle.
  const std::vector<DrawCall> ellipses = canvas.CallsOf(Kind::Ellipse);
  ASSERT_EQ(ellipses.size(), 6u);
  EXPECT_EQ(ellipses[0].numbers, (std::vector<int>{90, 30, 290, 230}));
  for (const DrawCall& e : ellipses) EXPECT_FALSE(e.color.has_value());
  // The axis closes both grids, the impedance grid's last.
  const std::vector<Polyline> runs = Polylines(canvas);
  const Polyline& axis = runs.back();
  ASSERT_EQ(axis.points.size(), 2u);
  EXPECT_EQ(axis.points[0], (ChartPoint{90, 130}));
  EXPECT_EQ(axis.points[1], (ChartPoint{290, 130}));
  EXPECT_EQ(axis.color, c.foreground);
}

TEST_P(ChartScheme, AdmittanceGridAloneUsesThePaletteForeground) {
  const PaletteCase& c = GetParam();
  RecordingCanvas canvas;
  DrawGrid(canvas, OffsetFrame(), GridDesign(false, true, c.scheme));
  ASSERT_FALSE(canvas.calls().empty());
  for (const DrawCall& call : canvas.calls()) EXPECT_EQ(call.pen.color, c.foreground);
}

TEST_P(ChartScheme, NeitherGridDrawsOnlyTheOuterCircleAndTheAxis) {
  const PaletteCase& c = GetParam();
  RecordingCanvas canvas;
  const Pen before{Color::Green, 3, true};
  canvas.SetPen(before);
  DrawGrid(canvas, OffsetFrame(), GridDesign(false, false, c.scheme));
  const std::vector<DrawCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::Ellipse);
  EXPECT_EQ(calls[0].numbers, (std::vector<int>{90, 30, 290, 230}));
  EXPECT_FALSE(calls[0].color.has_value());
  EXPECT_EQ(calls[1].kind, Kind::MoveTo);
  EXPECT_EQ(calls[1].numbers, (std::vector<int>{90, 130}));
  EXPECT_EQ(calls[2].kind, Kind::LineTo);
  EXPECT_EQ(calls[2].numbers, (std::vector<int>{290, 130}));
  for (const DrawCall& call : calls) EXPECT_EQ(call.pen, (Pen{c.foreground, 1, false}));
  EXPECT_EQ(canvas.pen(), before);
}

INSTANTIATE_TEST_SUITE_P(Schemes, ChartScheme, ::testing::Values(
    PaletteCase{0, Color::White, Color::Black, Color::DarkGray},
    PaletteCase{1, Color::Black, Color::White, Color::LightGray},
    PaletteCase{7, Color::White, Color::Black, Color::DarkGray}));

// The impedance grid of radius 100 about (200, 150): six resistance circles, then the ten reactance
// arcs in table order, then the axis. Worked by hand: v = 5 gives k = trunc(20.5) = 20 and starts at
// 112 degrees; v = -5 gives k = trunc(-19.5) = -19 and ends at 247 degrees, so the two are not
// mirror images (111 and 186 about the axis at 150); likewise v = +/-2 with k = 50 / -49 and the
// angles 143 / 216.
struct ArcEnds {
  const char* name;
  std::size_t run;
  ChartPoint first, last;
};

TEST(ImpedanceGrid, ReactanceArcsRunBetweenTheAsymmetricAnglesOfTheTable) {
  RecordingCanvas canvas;
  DrawGrid(canvas, ChartFrame{100.0, 200, 150, 0, 0}, GridDesign(true, false, 0));
  const std::vector<Polyline> runs = Polylines(canvas);
  ASSERT_EQ(runs.size(), 6u + 10u + 1u);
  const ArcEnds cases[] = {
      {"+2 from 143", 6 + 3, {260, 70}, {300, 150}},
      {"+5 from 112", 6 + 4, {293, 111}, {300, 150}},
      {"-2 to 216", 6 + 8, {300, 150}, {260, 228}},
      {"-5 to 247", 6 + 9, {300, 150}, {293, 186}},
  };
  for (const ArcEnds& c : cases) {
    const Polyline& arc = runs[c.run];
    EXPECT_EQ(arc.points.front(), c.first) << c.name;
    EXPECT_EQ(arc.points.back(), c.last) << c.name;
  }
  // The resistance circle of normalised 1 (i = 3) is centred half a radius to the right: it
  // starts at the right-hand end of the axis and reaches left to the chart centre's column.
  EXPECT_EQ(runs[3].points.front(), (ChartPoint{300, 150}));
  int leftmost = 1000;
  for (ChartPoint p : runs[3].points) leftmost = std::min<int>(leftmost, p.x);
  EXPECT_EQ(leftmost, 200);
}

TEST(StaticChart, DrawsDiscThenGridThenOverlays) {
  Design design = GridDesign(true, false, 1);
  design.showVswrCircle = 1;
  design.vswrValue = 3;
  RecordingCanvas canvas;
  DrawStaticChart(canvas, OffsetFrame(), design);
  const std::vector<DrawCall>& calls = canvas.calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().kind, Kind::Ellipse);
  EXPECT_EQ(calls.front().color, Color::White);
  EXPECT_EQ(calls[1].pen.color, Color::Black);
  EXPECT_EQ(calls.back().kind, Kind::Ellipse);
  EXPECT_EQ(calls.back().pen, (Pen{Color::Brown, 1, true}));
}

}  // namespace
}  // namespace kestrand
