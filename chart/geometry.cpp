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
