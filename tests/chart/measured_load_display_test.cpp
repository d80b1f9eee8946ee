// tests/chart/measured_load_display_test.cpp: the measured load's locus on the chart and the notes
// that say which load is in force.
#include "chart/measured_load_display.h"

#include <gtest/gtest.h>

#include <memory>

#include "chart/chart_colors.h"
#include "chart/recording_canvas.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Kind = DrawCall::Kind;

// Radius 100 about (110, 120) in a window whose region starts at (10, 20): device centre (100, 100).
ChartFrame OffsetFrame() { return ChartFrame{100.0, 110, 120, 10, 20}; }

// 50 ohm twice (the centre), then 150 ohm (gamma 1/2), 150 - j150 ohm (gamma 0.68 - j0.24) and a
// short.
std::shared_ptr<const TouchstoneLoad> FiveMeasuredPoints() {
  return std::make_shared<const TouchstoneLoad>(TouchstoneLoad{
      {{100e6, 110e6, 120e6, 130e6, 140e6}, {{50, 0}, {50, 0}, {150, 0}, {150, -150}, {0, 0}}},
      "/measured/antenna.s1p",
      {}});
}

Design LocusDesign(std::int16_t useComplexLoad, std::int16_t showLocus) {
  Design design = testing::NewTestDesign();
  UseTouchstoneLoad(design, FiveMeasuredPoints());
  design.useComplexLoad = useComplexLoad;
  design.showLoadLocus = showLocus;
  return design;
}

TEST(LoadLocus, JoinsTheMeasuredPointsOncePerPixel) {
  std::vector<ChartPoint> points;
  MapLoadLocus(FiveMeasuredPoints()->load, 50, OffsetFrame(), points);
  const std::vector<std::pair<int, int>> expected = {{110, 120}, {160, 120}, {178, 144}, {10, 120}};
  ASSERT_EQ(points.size(), expected.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].x, expected[i].first) << i;
    EXPECT_EQ(points[i].y, expected[i].second) << i;
  }
}

TEST(LoadLocus, IsDrawnWhileShownAndInForceInTheSchemesGrey) {
  for (const std::int16_t scheme : {0, 1}) {
    Design design = LocusDesign(1, 1);
    design.chartColorScheme = scheme;
    RecordingCanvas canvas;
    const Pen before{Color::Red, 1, true};
    canvas.SetPen(before);
    DrawLoadLocus(design, OffsetFrame(), canvas);
    const std::vector<DrawCall>& calls = canvas.calls();
    ASSERT_EQ(calls.size(), 6u);
    const std::vector<std::vector<int>> ends = {{100, 100}, {150, 100}, {150, 100}, {168, 124}, {168, 124}, {0, 100}};
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].kind, i % 2 == 0 ? Kind::MoveTo : Kind::LineTo) << i;
      EXPECT_EQ(calls[i].numbers, ends[i]) << i;
      EXPECT_EQ(calls[i].pen, (Pen{LoadLocusColor(scheme), 1, false})) << i;
    }
    EXPECT_EQ(canvas.pen(), before);
  }
  Design thick = LocusDesign(1, 1);
  thick.thickLines = 1;
  RecordingCanvas canvas;
  DrawLoadLocus(thick, OffsetFrame(), canvas);
  EXPECT_EQ(canvas.calls().front().pen.width, 2);

  // Hidden, or not the load in force: nothing.
  for (const Design& quiet : {LocusDesign(1, 0), LocusDesign(0, 1)}) {
    RecordingCanvas none;
    DrawLoadLocus(quiet, OffsetFrame(), none);
    EXPECT_TRUE(none.calls().empty());
  }
}

SweepResult SweepOf(const Design& design) { return EvaluateSweep(design); }

TEST(LoadNote, NamesTheFileAndSaysWhereItsEndsAreHeld) {
  Design design = LocusDesign(1, 0);
  design.frequencyUnit = 2;  // MHz
  design.lowFrequency = 100;
  design.highFrequency = 140;
  design.pointCount = 5;
  EXPECT_EQ(LoadNoteText(design, SweepOf(design)), "Load: antenna.s1p");
  design.highFrequency = 150;
  EXPECT_EQ(LoadNoteText(design, SweepOf(design)), "Load: antenna.s1p\nheld outside 100 to 140 MHz");
  design.frequencyUnit = 1;  // kHz: the sweep now runs far below the measured range
  EXPECT_EQ(LoadNoteText(design, SweepOf(design)), "Load: antenna.s1p\nheld outside 100000 to 140000 kHz");
  design.useComplexLoad = 0;
  EXPECT_EQ(LoadNoteText(design, SweepOf(design)), "");
}

TEST(ComplexLoadNote, SaysWhichLoadIsInForce) {
  const std::shared_ptr<const TouchstoneLoad> load = FiveMeasuredPoints();
  EXPECT_EQ(ComplexLoadNoteText(load.get(), true),
            "The load is the Touchstone file antenna.s1p (5 points from 100 to 140 MHz). The rows "
            "show it at 15 frequencies and stand in for it where the file is missing; they replace "
            "the rows typed before.");
  EXPECT_EQ(ComplexLoadNoteText(load.get(), false),
            "The complex load is the Touchstone file antenna.s1p (5 points from 100 to 140 MHz), "
            "shown at 15 frequencies below; Use Complex Load is off, so the fixed load is in force.");
  EXPECT_EQ(ComplexLoadNoteText(nullptr, true), "The load is the table below.");
  EXPECT_EQ(ComplexLoadNoteText(nullptr, false),
            "Use Complex Load is off, so the fixed load is in force; the table below is the load "
            "when it is on.");
}

}  // namespace
}  // namespace kestrand
