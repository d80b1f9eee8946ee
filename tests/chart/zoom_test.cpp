// tests/chart/zoom_test.cpp: the zoomed frame: what lies under the cursor stays there, the view
// keeps to its bounds, and the mapping stays exact at the largest zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/readouts.h"
#include "chart/zoom.h"

namespace kestrand {
namespace {

constexpr double kZ0 = 50.0;

// The frame of an 800 x 800 window.
ChartFrame Fitted(int side = 800) {
  ChartFrame frame;
  frame.radius = side / 2.0 - 5.0;
  frame.centerX = static_cast<std::int16_t>(side / 2);
  frame.centerY = static_cast<std::int16_t>(side / 2);
  return frame;
}

// The reflection coefficient at window position at.
std::complex<double> GammaAt(ChartPoint at, const ChartFrame& frame) {
  const Impedance z = CursorImpedance(at.x, at.y, frame, kZ0);
  return (z - kZ0) / (z + kZ0);
}

TEST(ChartView, TheFittedViewIsTheFittedFrame) {
  const ChartFrame fitted = Fitted();
  const ChartFrame frame = ViewFrame(fitted, ChartView{});
  EXPECT_EQ(frame.radius, fitted.radius);
  EXPECT_EQ(frame.centerX, fitted.centerX);
  EXPECT_EQ(frame.centerY, fitted.centerY);
}

struct ZoomCase {
  const char* name;
  ChartPoint at;
  double factor;
};

class ZoomAroundCursor : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAroundCursor, KeepsWhatLiesUnderTheCursor) {
  const ZoomCase& c = GetParam();
  const ChartFrame fitted = Fitted();
  const ChartView before = ZoomAround(ChartView{}, fitted, ChartPoint{300, 260}, 3.0);
  const ChartView after = ZoomAround(before, fitted, c.at, c.factor);
  EXPECT_NEAR(after.zoom, before.zoom * c.factor, 1e-12) << c.name;
  const ChartFrame was = ViewFrame(fitted, before), now = ViewFrame(fitted, after);
  // The centre is a whole pixel, so the point under the cursor moves by less than one.
  EXPECT_LT(std::abs(GammaAt(c.at, was) - GammaAt(c.at, now)) * now.radius, 1.0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Points, ZoomAroundCursor,
                         ::testing::Values(ZoomCase{"the view's middle in", {400, 400}, 2.0},
                                           ZoomCase{"off centre in", {250, 520}, 1.5},
                                           ZoomCase{"near a corner out", {120, 90}, 0.8},
                                           ZoomCase{"a wheel notch in", {610, 330}, std::exp2(0.25)}));

TEST(ChartView, StaysWithinItsBounds) {
  const ChartFrame fitted = Fitted();
  // Out beyond the fitted chart: back to it, centred.
  EXPECT_EQ(ZoomAround(ChartView{}, fitted, ChartPoint{100, 100}, 0.5), ChartView{});
  // In beyond the largest zoom: held there.
  const ChartView deep = ZoomAround(ChartView{}, fitted, ChartPoint{400, 400}, 1000.0);
  EXPECT_EQ(deep.zoom, MaximumZoom(fitted));
  // Panned far away: the view's centre stays within 1 - 1 / zoom of the chart's.
  const ChartView twice{2.0, 0.0, 0.0};
  const ChartView panned = PanBy(twice, fitted, 1e6, -1e6);
  EXPECT_NEAR(std::hypot(panned.centerReal, panned.centerImag), 0.5, 1e-12);
  EXPECT_GT(panned.centerReal, 0);  // the view moved right and up: the chart's upper right
  EXPECT_GT(panned.centerImag, 0);
  // A pan at zoom 1 has nowhere to go; nothing not finite survives.
  EXPECT_EQ(PanBy(ChartView{}, fitted, 50, 50), ChartView{});
  EXPECT_EQ(ClampView(ChartView{NAN, 0, 0}, fitted), ChartView{});
}

TEST(ChartView, PanMovesTheViewByThePixels) {
  const ChartFrame fitted = Fitted();
  const ChartView zoomed{4.0, 0.0, 0.0};
  const ChartFrame before = ViewFrame(fitted, zoomed);
  const ChartFrame after = ViewFrame(fitted, PanBy(zoomed, fitted, 30, -20));
  EXPECT_EQ(after.centerX, before.centerX - 30);  // the chart moves the other way
  EXPECT_EQ(after.centerY, before.centerY + 20);
}

TEST(MaximumZoom, KeepsEveryPointOfTheChartExact) {
  for (const int side : {400, 800, 4000, 8000}) {
    const ChartFrame fitted = Fitted(side);
    const double most = MaximumZoom(fitted);
    EXPECT_GE(most, 1.0) << side;
    EXPECT_LE(most, 32.0) << side;
    // At the largest zoom, panned to the rim in eight directions, the unit circle maps without
    // saturating and back onto itself within the rounding of each coordinate (up to a pixel and a
    // half left of or above the window, where adding 0.5 and truncating rounds towards zero).
    for (int direction = 0; direction < 8; ++direction) {
      const double a = direction * 0.7853981633974483;
      const ChartView view = ClampView(ChartView{most, std::cos(a), std::sin(a)}, fitted);
      const ChartFrame frame = ViewFrame(fitted, view);
      for (int i = 0; i < 64; ++i) {
        const double b = i * 0.09817477042468103;
        const std::complex<double> gamma = std::polar(0.999, b);
        const Impedance z = kZ0 * (1.0 + gamma) / (1.0 - gamma);
        const ChartPoint p = MapToChart(z, kZ0, frame);
        ASSERT_LT(std::abs(p.x), 32767) << side << " " << direction << " " << i;
        ASSERT_LT(std::abs(p.y), 32767) << side << " " << direction << " " << i;
        const std::complex<double> miss = (GammaAt(p, frame) - gamma) * frame.radius;
        EXPECT_LT(std::abs(miss.real()), 1.5) << side << " " << direction << " " << i;
        EXPECT_LT(std::abs(miss.imag()), 1.5) << side << " " << direction << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace kestrand
