// tests/chart/chart_labels_test.cpp: where the grid's value labels and the frequencies go: on
// their own lines, in view, inside the disc, clear of the markers, of the paths and of each other.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "chart/chart_labels.h"
#include "chart/zoom.h"
#include "design/c_format.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::AppendForTest;
using testing::NewTestDesign;

constexpr int kSide = 400;
const DeviceArea kView{0, 0, kSide - 1, kSide - 1};

// Seven pixels a character, eleven high: a font of fixed pitch.
TextSize Measure(std::string_view text) { return TextSize{7 * static_cast<int>(text.size()), 11}; }

ChartFrame Fitted() {
  ChartFrame frame;
  frame.radius = kSide / 2.0 - 5.0;
  frame.centerX = kSide / 2;
  frame.centerY = kSide / 2;
  return frame;
}

struct Placed {
  Design design;
  SweepResult sweep;
  PathPoints points;
  ChartFrame frame;
  ChartLabels labels;
};

Placed Place(Design design, const ChartFrame& frame = Fitted(), HoverState hover = {},
             const BoxOccupied& pathsDrawn = {}) {
  Placed p{std::move(design), {}, {}, frame, {}};
  RunSweep(p.design, p.sweep);
  MapPathPoints(p.sweep, frame, p.points);
  p.labels = PlaceChartLabels(p.design, p.sweep, p.points, hover, frame, kView, Measure, pathsDrawn);
  return p;
}

bool Overlap(DeviceArea a, DeviceArea b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool Contains(DeviceArea box, ChartPoint p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

// The normalised impedance (or admittance) at the middle of a box.
std::complex<double> ValueAt(DeviceArea box, const ChartFrame& frame, bool admittance) {
  const std::complex<double> gamma(((box.left + box.right + 1) / 2.0 - frame.centerX) / frame.radius,
                                   (frame.centerY - (box.top + box.bottom + 1) / 2.0) / frame.radius);
  const std::complex<double> z = (1.0 + gamma) / (1.0 - gamma);
  return admittance ? 1.0 / z : z;
}

// Every label lies in view and inside the disc, none on another or on a marker.
void ExpectClear(const Placed& p) {
  std::vector<ChartLabel> all = p.labels.grid;
  all.insert(all.end(), p.labels.frequency.begin(), p.labels.frequency.end());
  const std::vector<DeviceArea> markers = MarkerBoxes(p.points, p.frame, kView, false);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const DeviceArea b = all[i].box;
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right < kSide && b.bottom < kSide) << all[i].text;
    for (std::size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(Overlap(b, all[j].box)) << all[i].text << " on " << all[j].text;
    for (const DeviceArea& marker : markers) EXPECT_FALSE(Overlap(b, marker)) << all[i].text;
  }
}

std::map<std::string, DeviceArea> ByText(const std::vector<ChartLabel>& labels) {
  std::map<std::string, DeviceArea> found;
  for (const ChartLabel& label : labels) found[label.text] = label.box;
  return found;
}

Design WithGrids(bool impedance, bool admittance) {
  Design design = NewTestDesign();
  design.showGridLabels = 1;
  design.showImpedanceGrid = impedance ? 1 : 0;
  design.showAdmittanceGrid = admittance ? 1 : 0;
  return design;
}

TEST(ChartLabels, NoneWhileTheOptionsAreOff) {
  Design design = NewTestDesign();
  design.showAdmittanceGrid = 1;
  EXPECT_TRUE(Place(design).labels.empty());
  design.showGridLabels = 1;
  design.showImpedanceGrid = design.showAdmittanceGrid = 0;  // labels of no grid
  EXPECT_TRUE(Place(design).labels.empty());
}

TEST(GridLabels, EachImpedanceLineIsLabelledOnItselfClearOfTheMarkers) {
  // A matched load: every marker sits at the centre, the classic place of the "1".
  const Placed p = Place(WithGrids(true, false));
  const std::map<std::string, DeviceArea> found = ByText(p.labels.grid);
  ASSERT_EQ(found.size(), 15u);
  for (const double v : {0.2, 0.5, 1.0, 2.0, 5.0}) {
    for (const auto& [text, value, real] :
         {std::tuple{CFormat("%g", v), v, true}, std::tuple{CFormat("j%g", v), v, false},
          std::tuple{CFormat("-j%g", v), -v, false}}) {
      ASSERT_TRUE(found.count(text)) << text;
      const std::complex<double> z = ValueAt(found.at(text), p.frame, false);
      // On its own line: within a few percent of its value (the box's middle is a whole pixel).
      const double on = real ? z.real() : z.imag();
      EXPECT_NEAR(on, value, 0.06 * std::max(1.0, std::fabs(value))) << text << " at " << z;
    }
  }
  EXPECT_FALSE(Contains(found.at("1"), ChartPoint{kSide / 2, kSide / 2}));
  ExpectClear(p);
}

TEST(GridLabels, TheAdmittanceGridIsLabelledByItsOwnSigns) {
  const Placed p = Place(WithGrids(false, true));
  const std::map<std::string, DeviceArea> found = ByText(p.labels.grid);
  ASSERT_EQ(found.size(), 15u);
  // A positive (capacitive) susceptance lies below the axis, a conductance of 0.2 right of centre.
  EXPECT_GT(found.at("j1").top, kSide / 2);
  EXPECT_LT(found.at("-j1").bottom, kSide / 2);
  EXPECT_GT(found.at("0.2").left, kSide / 2);
  EXPECT_NEAR(ValueAt(found.at("j0.5"), p.frame, true).imag(), 0.5, 0.03);
  EXPECT_NEAR(ValueAt(found.at("2"), p.frame, true).real(), 2.0, 0.12);
  ExpectClear(p);
  // Under the impedance grid they are grey; alone, in the grid's colour.
  EXPECT_EQ(p.labels.grid.front().color, Color::White);
  const Placed both = Place(WithGrids(true, true));
  EXPECT_EQ(both.labels.grid.back().color, Color::DarkGray);
  EXPECT_EQ(both.labels.grid.back().patch, Color::Black);
}

TEST(GridLabels, ZoomedInTheLinesInViewAreLabelledAtTheEdge) {
  const ChartFrame fitted = Fitted();
  const ChartView view = ClampView(ChartView{8.0, 0.1, 0.35}, fitted);
  const Placed p = Place(WithGrids(true, false), ViewFrame(fitted, view));
  // The view spans about 0.13 of the reflection coefficient each way around 0.1 + j0.35, where
  // the circle of resistance 1 and the arcs of reactance 0.5 and 1 pass, far from their classic
  // places, and no other line.
  const std::map<std::string, DeviceArea> found = ByText(p.labels.grid);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_NEAR(ValueAt(found.at("1"), p.frame, false).real(), 1.0, 0.02);
  EXPECT_NEAR(ValueAt(found.at("j0.5"), p.frame, false).imag(), 0.5, 0.02);
  EXPECT_NEAR(ValueAt(found.at("j1"), p.frame, false).imag(), 1.0, 0.02);
  ExpectClear(p);
}

TEST(GridLabels, KeepOffWhatThePathsCover) {
  // The paths cover all of the left half of the picture.
  const BoxOccupied leftHalf = [](DeviceArea box) { return box.left < kSide / 2; };
  const Placed p = Place(WithGrids(true, false), Fitted(), {}, leftHalf);
  ASSERT_FALSE(p.labels.grid.empty());
  for (const ChartLabel& label : p.labels.grid) EXPECT_GE(label.box.left, kSide / 2) << label.text;
}

// [series inductor] from 1 to 2 MHz in three points: the ends apart from each other.
Design Swept() {
  Design design = NewTestDesign();
  AppendForTest(design, ComponentKind::SeriesInductor);
  design.components[0].inductance = 4000;  // nH
  design.lowFrequency = 1;
  design.highFrequency = 2;
  design.pointCount = 3;
  design.showFrequencyLabels = 1;
  return design;
}

TEST(FrequencyLabels, TheFirstTheLastAndTheHoveredPointBesideTheirMarkers) {
  const Placed p = Place(Swept(), Fitted(), HoverState{0, 1});
  const std::map<std::string, DeviceArea> found = ByText(p.labels.frequency);
  ASSERT_EQ(found.size(), 3u);
  const struct {
    const char* text;
    int point;
  } expected[] = {{"1.00 MHz", 0}, {"1.50 MHz", 1}, {"2.00 MHz", 2}};
  for (const auto& e : expected) {
    ASSERT_TRUE(found.count(e.text)) << e.text;
    const DeviceArea box = found.at(e.text);
    const ChartPoint at = p.points.End(e.point);
    // Beside the point: the nearest edge a few pixels off it, the point itself free.
    const int dx = std::max({box.left - at.x, at.x - box.right, 0});
    const int dy = std::max({box.top - at.y, at.y - box.bottom, 0});
    EXPECT_GT(std::max(dx, dy), 5) << e.text;
    EXPECT_LT(std::max(dx, dy), 12) << e.text;
  }
  ExpectClear(p);
  // Without a hover, the first and the last only; the labels carry the disc's patch.
  const Placed plain = Place(Swept());
  EXPECT_EQ(plain.labels.frequency.size(), 2u);
  EXPECT_EQ(plain.labels.frequency.front().patch, Color::Black);
}

TEST(FrequencyLabels, APointOutOfViewHasNone) {
  const ChartFrame fitted = Fitted();
  Placed p = Place(Swept());
  const ChartPoint first = p.points.End(0);
  // Zoomed in far from the first point: out of view.
  const double gx = (first.x - fitted.centerX) / fitted.radius;
  const double gy = (fitted.centerY - first.y) / fitted.radius;
  const ChartView away = ClampView(ChartView{16.0, -gx, -gy}, fitted);
  p = Place(Swept(), ViewFrame(fitted, away));
  for (const ChartLabel& label : p.labels.frequency) EXPECT_NE(label.text, "1.00 MHz");
}

}  // namespace
}  // namespace kestrand
