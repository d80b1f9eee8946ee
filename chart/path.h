// chart/path.h: the drawing primitives of the chart (a segment between chart points, an arc as a
// polyline or an ellipse) and the drawing of a step's trace.
#pragma once
#include <optional>

#include "chart/canvas.h"
#include "chart/geometry.h"

namespace kestrand {

// Where the next trace starts (prev) and the chart point of the latest running impedance (cur).
struct PathCursor {
  ChartPoint prev, cur;
};

// What a step needs to draw its trace. canvas may be nullptr: nothing is drawn and the points are
// still computed.
struct PathContext {
  Canvas* canvas = nullptr;
  ChartFrame frame;
  bool endpointsOnly = false;  // draw no trace segments or arcs
  PathCursor cursor;
};

// A segment from p1 to p2 with the canvas's pen, in device coordinates (frame left and top taken
// off); the end pixel is not set.
void DrawChartLine(Canvas& canvas, const ChartFrame& frame, ChartPoint p1, ChartPoint p2);

// Part of the ellipse of centre (cx, cy) and radii rx, ry (chart coordinates) from fromDegrees to
// toDegrees, counterclockwise with y up, as chords of about 4 pixels; or, with asEllipse, the whole
// ellipse with the pen in force and a hollow brush. With a palette colour it draws with its own
// 1-pixel solid pen of that colour and puts the previous pen back. fromDegrees > toDegrees draws
// nothing.
void DrawArc(Canvas& canvas, const ChartFrame& frame, double cx, double cy, double fromDegrees,
             double toDegrees, double rx, double ry, std::optional<Color> palette,
             bool asEllipse);

// A whole circle of centre (cx, cy) and radius (chart coordinates) with the pen in force, as
// chords that stay within a quarter pixel of it.
void DrawCircle(Canvas& canvas, const ChartFrame& frame, double cx, double cy, double radius);

// Draws a lumped step's trace from prev to cur with the pen in force.
void DrawTrace(Canvas& canvas, const ChartFrame& frame, const Trace& trace, ChartPoint prev,
               ChartPoint cur);

}  // namespace kestrand
