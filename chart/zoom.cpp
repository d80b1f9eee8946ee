// chart/zoom.cpp: the zoomed frame and the bounds of zoom and pan.
#include "chart/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kestrand {
namespace {

constexpr double kZoomLimit = 32.0;
constexpr double kChartPointLimit = 32767.0;
// Room beyond the unit circle that must stay in range too: the disc's rim, markers and labels.
constexpr double kMarginPixels = 64.0;

}  // namespace

double MaximumZoom(const ChartFrame& fitted) {
  if (!(fitted.radius > 0)) return 1.0;
  // A point of the unit circle lies at most the centre's offset plus one zoomed radius from the
  // fitted centre, and the centre moves at most one zoomed radius away from it.
  const double far = std::max(std::abs(static_cast<double>(fitted.centerX)),
                              std::abs(static_cast<double>(fitted.centerY)));
  const double inRange = (kChartPointLimit - kMarginPixels - far) / (2.0 * fitted.radius);
  return std::clamp(inRange, 1.0, kZoomLimit);
}

ChartView ClampView(ChartView view, const ChartFrame& fitted) {
  if (!(std::isfinite(view.zoom) && std::isfinite(view.centerReal) && std::isfinite(view.centerImag)))
    return ChartView{};
  view.zoom = std::clamp(view.zoom, 1.0, MaximumZoom(fitted));
  const double reach = 1.0 - 1.0 / view.zoom;
  const double distance = std::hypot(view.centerReal, view.centerImag);
  if (distance > reach) {
    const double scale = distance > 0 ? reach / distance : 0.0;
    view.centerReal *= scale;
    view.centerImag *= scale;
  }
  return view;
}

ChartFrame ViewFrame(const ChartFrame& fitted, const ChartView& view) {
  if (view == ChartView{}) return fitted;
  ChartFrame frame = fitted;
  frame.radius = fitted.radius * view.zoom;
  frame.centerX = RoundToPixel(fitted.centerX - frame.radius * view.centerReal, fitted.centerX);
  frame.centerY = RoundToPixel(fitted.centerY + frame.radius * view.centerImag, fitted.centerY);
  return frame;
}

ChartView ZoomAround(const ChartView& view, const ChartFrame& fitted, ChartPoint at, double factor) {
  const ChartView from = ClampView(view, fitted);
  if (!(fitted.radius > 0) || !(factor > 0)) return from;
  const ChartFrame shown = ViewFrame(fitted, from);
  // The reflection coefficient under the cursor now, and the centre that keeps it there.
  const double underX = (at.x - shown.centerX) / shown.radius;
  const double underY = (shown.centerY - at.y) / shown.radius;
  ChartView to = from;
  to.zoom = std::clamp(from.zoom * factor, 1.0, MaximumZoom(fitted));
  const double radius = fitted.radius * to.zoom;
  to.centerReal = (fitted.centerX - at.x) / radius + underX;
  to.centerImag = (at.y - fitted.centerY) / radius + underY;
  return ClampView(to, fitted);
}

ChartView PanBy(const ChartView& view, const ChartFrame& fitted, double dx, double dy) {
  ChartView to = ClampView(view, fitted);
  if (!(fitted.radius > 0)) return to;
  const double radius = fitted.radius * to.zoom;
  to.centerReal += dx / radius;
  to.centerImag -= dy / radius;
  return ClampView(to, fitted);
}

}  // namespace kestrand
