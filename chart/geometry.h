// chart/geometry.h: where an impedance lies on the Smith chart, the chart's size in its window,
// and the circle each lumped step moves along.
#pragma once
#include <array>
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
ChartPoint ReflectionToChart(Impedance gamma, const ChartFrame& frame);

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

}  // namespace kestrand
