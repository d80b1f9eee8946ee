// chart/geometry.cpp: the impedance-to-chart mapping and the chart's size in its window.
#include "chart/geometry.h"

#include <cmath>
#include <cstdlib>

namespace kestrand {

ChartPoint MapToChart(Impedance z, double z0, const ChartFrame& frame) {
  return ReflectionToChart(ReflectionOf(z, z0), frame);
}

Impedance ReflectionOf(Impedance z, double z0) {
  const Impedance reference(z0, 0.0);
  return (z - reference) / (z + reference);
}

namespace {

// centre + offset (in extended precision) + 0.5, truncated as RoundToPixel does it. In double the
// sum is within 2e-11 of the extended one, so where it lies farther than 1e-9 from a whole number
// both truncate alike and the extended arithmetic, slow on the x87 unit, is not needed.
std::int16_t Coordinate(std::int16_t centre, long double radius, double part, double sign) {
  const double estimate = centre + sign * static_cast<double>(radius) * part + 0.5;
  const double fraction = estimate - std::floor(estimate);
  if (fraction > 1e-9 && fraction < 1 - 1e-9 && std::fabs(estimate) < 30000)
    return SaturateToPixel(estimate);
  return RoundToPixel(centre + sign * radius * part, centre);
}

}  // namespace

ChartPoint ReflectionToChart(Impedance gamma, const ChartFrame& frame) {
  // |gamma| cos(arg gamma) is the real part of gamma and |gamma| sin(arg gamma) its imaginary
  // part, so the polar form needs no trigonometry; the sums are those of extended precision.
  const long double radius = frame.radius;
  ChartPoint point;
  point.x = Coordinate(frame.centerX, radius, gamma.real(), 1.0);
  point.y = Coordinate(frame.centerY, radius, gamma.imag(), -1.0);
  return point;
}

bool UpdateChartGeometry(ChartFrame& frame, ChartRegion region, ChartPoint& rememberedCenter) {
  const int width = region.right - region.left;
  const int height = region.bottom - region.top;
  const int side = width < height ? width : height;
  const double newRadius = side / 2.0 - 5.0;
  const ChartPoint newCenter{static_cast<std::int16_t>((region.left + region.right) / 2),
                             static_cast<std::int16_t>(region.top + height / 2)};
  bool gridStale = false;
  if (std::fabs(newRadius - frame.radius) > 0.0001 || !(newCenter == rememberedCenter)) {
    gridStale = true;
    rememberedCenter = newCenter;
  }
  frame.radius = newRadius;
  frame.centerX = newCenter.x;
  frame.centerY = newCenter.y;
  frame.left = region.left;
  frame.top = region.top;
  return gridStale;
}

}  // namespace kestrand
