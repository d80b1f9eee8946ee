// chart/grid.h: the static chart picture: the disc, the impedance and admittance grids, and with
// the overlays the whole image that the chart window saves between repaints.
#pragma once
#include <cstdint>

#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/design.h"

namespace kestrand {

// The filled disc under the grid, of radius trunc(radius + 5): outline in the scheme's foreground,
// interior in its background.
void DrawChartDisc(Canvas& canvas, const ChartFrame& frame, std::int16_t scheme);

// One reactance (impedance grid) or susceptance (admittance grid) arc of normalised value v, from
// start to end degrees, as a polyline in colour: centre (cx + R, cy - k) or (cx - R, cy - k), radii
// |k|, with k = trunc(R / v + 0.5) truncated toward zero.
void DrawGridArc(Canvas& canvas, const ChartFrame& frame, double value, double startDegrees,
                 double endDegrees, bool admittance, Color color);

// The admittance grid when shown, the impedance grid over it when shown, or with neither the
// outer circle and the axis alone.
void DrawGrid(Canvas& canvas, const ChartFrame& frame, const Design& design);

// Disc, grid, VSWR circle and Q curves: the picture the chart window keeps between repaints.
void DrawStaticChart(Canvas& canvas, const ChartFrame& frame, const Design& design);

}  // namespace kestrand
