// chart/real_part_traces.cpp: a real part's step drawn along its line in the impedance or
// admittance plane.
#include "chart/real_part_traces.h"

#include <algorithm>
#include <cmath>

#include "chart/geometry.h"

namespace kestrand {
namespace {

constexpr double kLongestChord = 5.0;       // pixels
constexpr double kFirstStep = 1.0 / 16.0;   // of the way from the old impedance to the new
constexpr double kSmallestStep = 1.0 / 4096.0;
constexpr double kLargestStep = 1.0 / 8.0;

bool IsShunt(ComponentKind kind) {
  return kind == ComponentKind::ShuntInductor || kind == ComponentKind::ShuntCapacitor ||
         kind == ComponentKind::ShuntSeriesLC;
}

double Distance(ChartPoint a, ChartPoint b) {
  const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void DrawRealPartTrace(ComponentKind kind, Impedance zOld, Impedance zNew, double z0, PathContext& path) {
  const bool shunt = IsShunt(kind);
  // Along the admittance for a shunt part, the impedance for a series one.
  const Impedance from = shunt ? 1.0 / zOld : zOld;
  const Impedance to = shunt ? 1.0 / zNew : zNew;
  auto at = [&](double t) {
    const Impedance w = t >= 1.0 ? to : from + t * (to - from);
    return MapToChart(shunt ? (t >= 1.0 ? zNew : 1.0 / w) : w, z0, path.frame);
  };
  ChartPoint last = path.cursor.prev;
  double t = 0.0, step = kFirstStep;
  while (t < 1.0) {
    const double next = std::min(1.0, t + step);
    const ChartPoint p = at(next);
    if (Distance(last, p) > kLongestChord && step > kSmallestStep) {
      step /= 2.0;
      continue;
    }
    if (path.canvas && !path.endpointsOnly) DrawChartLine(*path.canvas, path.frame, last, p);
    last = p;
    t = next;
    step = std::min(step * 1.5, kLargestStep);
  }
  path.cursor.prev = path.cursor.cur = last;
}

}  // namespace kestrand
