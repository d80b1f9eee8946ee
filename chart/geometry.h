// chart/geometry.h: where an impedance lies on the Smith chart, the chart's size in its window,
// and the circle each lumped step moves along.
#pragma once
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>

#include "chart/chart_point.h"
#include "design/component.h"

namespace kestrand {

// The unit circle of the chart in the window's coordinate space. left and top are those of the
// chart window's region; drawing subtracts them to get device coordinates.
struct ChartFrame {
  double radius = 160.0;  // pixels for a reflection coefficient of magnitude 1
  std::int16_t centerX = 0, centerY = 0;
  std::int16_t left = 0, top = 0;

  // The same chart, placed the same: every point maps alike on both.
  bool operator==(const ChartFrame&) const = default;
};

// A window region, corners inclusive.
struct ChartRegion {
  std::int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// The chart point of z against the reference z0 (> 0). A reflection coefficient above 1
// (negative resistance) lands outside the unit circle, unclipped; coordinates saturate at the
// 16-bit range and a NaN lands on the centre, so no input is undefined behaviour.
ChartPoint MapToChart(Impedance z, double z0, const ChartFrame& frame);

// The two halves of MapToChart: the reflection coefficient (z - z0) / (z + z0), and its chart
// point.
Impedance ReflectionOf(Impedance z, double z0);
inline ChartPoint ReflectionToChart(Impedance gamma, const ChartFrame& frame);

// Recomputes radius and centre for the window region: radius = side / 2 - 5 with side the smaller
// of width and height, centre in the middle. Returns true when the saved grid picture no longer
// fits (the radius moved by more than 0.0001 or the centre differs from rememberedCenter, which is
// then updated).
bool UpdateChartGeometry(ChartFrame& frame, ChartRegion region, ChartPoint& rememberedCenter);

struct ArcInterval {
  double fromDegrees = 0.0, toDegrees = 0.0;  // drawn counterclockwise; from > to draws nothing
};

// The shape of one lumped step's trace.
struct Trace {
  enum class Shape { None, Segment, Circle };
  Shape shape = Shape::None;
  double centerX = 0.0, centerY = 0.0, radius = 0.0;  // chart coordinates, for a circle
  std::array<ArcInterval, 2> arcs{};
  int arcCount = 0;
};

// The trace of a step of the lumped kinds 1..6, 10, 12 and 13 from zOld to zNew (already
// floored), prev being where it starts and cur = MapToChart(zNew). Other kinds give no trace.
Trace TraceGeometry(ComponentKind kind, Impedance zOld, Impedance zNew, ChartPoint prev,
                    ChartPoint cur, double z0, const ChartFrame& frame);

namespace detail {

// centre + sign radius part (in extended precision) + 0.5, truncated as RoundToPixel does it. In
// double the sum is within 2e-11 of the extended one, so where it lies farther than 1e-9 from a
// whole number both truncate alike and the extended arithmetic, slow on the x87 unit, is not
// needed. Inline, and with the radius passed as a double, because the traces convert every one of
// their points.
inline std::int16_t ChartCoordinate(std::int16_t centre, double radius, double part, double sign) {
  const double estimate = centre + sign * radius * part + 0.5;
  if (std::fabs(estimate) < 30000) {
    // Truncated toward zero, as the pixel is; away from a whole number either side of zero.
    const int whole = static_cast<int>(estimate);
    const double away = std::fabs(estimate - whole);
    if (away > 1e-9 && away < 1 - 1e-9) return static_cast<std::int16_t>(whole);
  }
  return RoundToPixel(centre + sign * static_cast<long double>(radius) * part, centre);
}

}  // namespace detail

[[gnu::always_inline]] inline ChartPoint ReflectionToChart(Impedance gamma, const ChartFrame& frame) {
  // |gamma| cos(arg gamma) is the real part of gamma and |gamma| sin(arg gamma) its imaginary
  // part, so the polar form needs no trigonometry; the sums are those of extended precision.
  ChartPoint point;
  point.x = detail::ChartCoordinate(frame.centerX, frame.radius, gamma.real(), 1.0);
  point.y = detail::ChartCoordinate(frame.centerY, frame.radius, gamma.imag(), -1.0);
  return point;
}

}  // namespace kestrand
