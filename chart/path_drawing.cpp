// chart/path_drawing.cpp: each sweep point's impedance path, drawn from the evaluation.
#include "chart/path_drawing.h"

#include "chart/line_traces.h"
#include "chart/real_part_traces.h"
#include "design/floors.h"

namespace kestrand {
namespace {

constexpr int kPathColorCount = 6;
constexpr double kMarkerRadius = 5.0;  // pixels, the circle at a path's input end

// Black lines on a white chart, then white lines on a black one.
constexpr Color kPathColorsOnWhite[kPathColorCount] = {Color::Cyan,    Color::Red,
                                                       Color::Blue,    Color::Magenta,
                                                       Color::Green,   Color::Brown};
constexpr Color kPathColorsOnBlack[kPathColorCount] = {Color::LightGreen,   Color::LightCyan,
                                                       Color::LightRed,     Color::LightMagenta,
                                                       Color::LightBlue,    Color::Magenta};
constexpr Color kHighlightColor = Color::Yellow;

ChartPoint Offset(ChartPoint p, int dx, int dy) {
  return ChartPoint{SaturateToPixel(static_cast<long double>(p.x) + dx),
                    SaturateToPixel(static_cast<long double>(p.y) + dy)};
}

// The X drawn at the load's chart point.
void DrawLoadMarker(Canvas& canvas, const ChartFrame& frame, ChartPoint at) {
  DrawChartLine(canvas, frame, Offset(at, 5, -5), Offset(at, -6, 6));
  DrawChartLine(canvas, frame, Offset(at, 5, 5), Offset(at, -6, -6));
}

void DrawEndCircle(Canvas& canvas, const ChartFrame& frame, ChartPoint at) {
  DrawArc(canvas, frame, at.x, at.y, 0.0, 360.0, kMarkerRadius, kMarkerRadius, std::nullopt,
          false);
}

// The hovered step at the hovered point, drawn again in the highlight colour from where the
// evaluation put it; the path's cursor is put back afterwards.
void DrawHoveredStep(const PreparedNetwork& prepared, const SweepResult& result,
                     const PathPoints& points, HoverState hover, PathContext& path, Pen pathPen) {
  const int slot = hover.slot;
  const int k = hover.point;
  if (slot < 0 || slot > result.lastSlot || k < 0 || k >= result.pointCount) return;
  const PathCursor kept = path.cursor;
  Canvas& canvas = *path.canvas;
  canvas.SetPen(Pen{kHighlightColor, pathPen.width, false});
  path.cursor.prev = points.LoadSide(k, slot);
  DrawStep(prepared[static_cast<std::size_t>(slot)], result, k, slot, points.SourceSide(k, slot),
           path);
  if (slot == 0) DrawEndCircle(canvas, path.frame, path.cursor.cur);
  canvas.SetPen(pathPen);
  path.cursor = kept;
}

void DrawPreparedPath(const Design& design, const PreparedNetwork& prepared, const SweepResult& result,
                      const PathPoints& points, int k, const ChartFrame& frame, HoverState hover,
                      Canvas& canvas) {
  const Color color = PathColor(k, design.chartColorScheme);
  PathContext path;
  path.canvas = &canvas;
  path.frame = frame;
  path.endpointsOnly = design.endpointsOnly != 0;
  path.cursor.prev = path.cursor.cur = points.load[static_cast<std::size_t>(k)];

  const Pen keptPen = canvas.pen();
  const Pen pathPen{color, design.thickLines != 0 ? 2 : 1, false};
  canvas.SetPen(pathPen);
  DrawLoadMarker(canvas, frame, path.cursor.prev);
  for (int slot = result.lastSlot; slot >= 0; --slot) {
    DrawStep(prepared[static_cast<std::size_t>(slot)], result, k, slot, points.SourceSide(k, slot),
             path);
  }
  DrawEndCircle(canvas, frame, path.cursor.cur);
  canvas.SetPixel(path.cursor.cur.x - frame.left, path.cursor.cur.y - frame.top, color);

  if (hover.slot != -1 && hover.point != -1 && k == result.pointCount - 1) {
    DrawHoveredStep(prepared, result, points, hover, path, pathPen);
  }
  canvas.SetPen(keptPen);
}

}  // namespace

Color PathColor(int index, int scheme) {
  const int entry = ((index % kPathColorCount) + kPathColorCount) % kPathColorCount;
  return scheme == 1 ? kPathColorsOnWhite[entry] : kPathColorsOnBlack[entry];
}

void DrawStep(const PreparedComponent& component, const SweepResult& result, int k, int slot,
              ChartPoint end, PathContext& path) {
  const auto point = static_cast<std::size_t>(k);
  const StepEffect effect = result.Effect(k, slot);
  if (effect != StepEffect::Unchanged) {
    const bool drawing = path.canvas != nullptr && !path.endpointsOnly;
    const double z0 = result.referenceImpedance;
    const Impedance zOld = EntryFloored(result.LoadSide(k, slot));
    if (IsLineKind(component.kind)) {
      if (drawing) DrawLineTrace(LineAt(component.line, result.frequencyHz[point]), zOld, z0, path);
      path.cursor.cur = end;
      if (drawing) DrawChartLine(*path.canvas, path.frame, path.cursor.prev, end);
    } else if (effect == StepEffect::MovedReal) {
      if (drawing) DrawRealPartTrace(component.kind, zOld, result.SourceSide(k, slot), z0, path);
      path.cursor.cur = end;
    } else {
      path.cursor.cur = end;
      if (drawing && effect == StepEffect::Moved) {
        const Trace trace = TraceGeometry(component.kind, zOld, result.SourceSide(k, slot),
                                          path.cursor.prev, end, z0, path.frame);
        DrawTrace(*path.canvas, path.frame, trace, path.cursor.prev, end);
      }
    }
  }
  path.cursor.prev = path.cursor.cur;
}

void DrawPath(const Design& design, const SweepResult& result, const PathPoints& points, int k,
              const ChartFrame& frame, HoverState hover, Canvas& canvas) {
  if (k < 0 || k >= result.pointCount || k >= points.pointCount) return;
  DrawPreparedPath(design, PrepareNetwork(design), result, points, k, frame, hover, canvas);
}

void DrawSweep(const Design& design, const SweepResult& result, const PathPoints& points,
               const ChartFrame& frame, HoverState hover, Canvas& canvas) {
  const PreparedNetwork prepared = PrepareNetwork(design);
  const int count = result.pointCount < points.pointCount ? result.pointCount : points.pointCount;
  for (int k = 0; k < count; ++k) {
    DrawPreparedPath(design, prepared, result, points, k, frame, hover, canvas);
  }
}

}  // namespace kestrand
