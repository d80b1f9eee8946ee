// chart/path_drawing.cpp: each sweep point's impedance path, drawn from the evaluation.
#include "chart/path_drawing.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cmath>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "chart/drawing_threads.h"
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

// Where point k's path starts on canvas.
PathContext StartPath(const Design& design, const PathPoints& points, int k, const ChartFrame& frame,
                      Canvas& canvas) {
  PathContext path;
  path.canvas = &canvas;
  path.frame = frame;
  path.endpointsOnly = design.endpointsOnly != 0;
  path.cursor.prev = path.cursor.cur = points.load[static_cast<std::size_t>(k)];
  return path;
}

Pen PathPen(const Design& design, int k) {
  return Pen{PathColor(k, design.chartColorScheme), design.thickLines != 0 ? 2 : 1, false};
}

// Point k's path with its pen: the X at the load, every step and the circle and pixel at the end.
// The path's cursor ends on the input end.
void DrawPointPath(const Design& design, const PreparedNetwork& prepared, const SweepResult& result,
                   const PathPoints& points, int k, PathContext& path) {
  Canvas& canvas = *path.canvas;
  const Pen pathPen = PathPen(design, k);
  canvas.SetPen(pathPen);
  DrawLoadMarker(canvas, path.frame, path.cursor.prev);
  for (int slot = result.lastSlot; slot >= 0; --slot) {
    DrawStep(prepared[static_cast<std::size_t>(slot)], result, k, slot, points.SourceSide(k, slot),
             path);
  }
  DrawEndCircle(canvas, path.frame, path.cursor.cur);
  canvas.SetPixel(path.cursor.cur.x - path.frame.left, path.cursor.cur.y - path.frame.top,
                  pathPen.color);
}

bool DrawsHover(HoverState hover, const SweepResult& result, int k) {
  return hover.slot != -1 && hover.point != -1 && k == result.pointCount - 1;
}

void DrawPreparedPath(const Design& design, const PreparedNetwork& prepared, const SweepResult& result,
                      const PathPoints& points, int k, const ChartFrame& frame, HoverState hover,
                      Canvas& canvas) {
  const Pen keptPen = canvas.pen();
  PathContext path = StartPath(design, points, k, frame, canvas);
  DrawPointPath(design, prepared, result, points, k, path);
  if (DrawsHover(hover, result, k)) {
    DrawHoveredStep(prepared, result, points, hover, path, PathPen(design, k));
  }
  canvas.SetPen(keptPen);
}

// A sweep drawn from the top is cut into parts of neighbouring points, at most this many, that are
// drawn side by side on the machine's threads, each but the top one on a layer of its own, and
// merged from the top down. The parts follow from the number of points and the chart's size, never
// from the machine, so the picture is the same wherever it is drawn.
constexpr int kMostPartsFromTheTop = 12;
// What the layers of one chart may take.
constexpr double kLayersMemoryBytes = 96.0 * 1024 * 1024;

int PartsFromTheTop(int count, const Canvas& canvas) {
  const double layerBytes = canvas.LayerBytes();
  if (!(layerBytes > 0) || count < 2) return 1;
  const double layers = kLayersMemoryBytes / layerBytes;
  const double parts = std::min<double>(layers + 1, std::min(count, kMostPartsFromTheTop));
  return std::clamp(static_cast<int>(parts), 1, kMostPartsFromTheTop);
}

// The paths of points from..to - 1, from the last down, on a canvas drawing underneath.
void DrawPointsFromTheTop(const Design& design, const PreparedNetwork& prepared,
                          const SweepResult& result, const PathPoints& points, int from, int to,
                          const ChartFrame& frame, Canvas& canvas) {
  for (int k = to - 1; k >= from; --k) {
    PathContext path = StartPath(design, points, k, frame, canvas);
    DrawPointPath(design, prepared, result, points, k, path);
  }
}

// The paths from the top down on a canvas drawing underneath: the hovered step, drawn last of all,
// first; then the points from the last to the first, part by part, the lower parts on layers drawn
// on other threads while the top part is drawn on the canvas.
void DrawSweepFromTheTop(const Design& design, const PreparedNetwork& prepared,
                         const SweepResult& result, const PathPoints& points, int count,
                         const ChartFrame& frame, HoverState hover, Canvas& canvas) {
  const Pen keptPen = canvas.pen();
  if (count > 0 && DrawsHover(hover, result, count - 1)) {
    // Where the last path left the cursor, at its input end: a hovered step that leaves the
    // impedance as it is draws its circle there.
    PathContext path = StartPath(design, points, count - 1, frame, canvas);
    path.cursor.prev = path.cursor.cur = points.End(count - 1);
    DrawHoveredStep(prepared, result, points, hover, path, PathPen(design, count - 1));
  }
  const int parts = PartsFromTheTop(count, canvas);
  auto drawPart = [&](int part, Canvas& on) {
    auto start = [&](int p) { return static_cast<int>(static_cast<long long>(count) * p / parts); };
    DrawPointsFromTheTop(design, prepared, result, points, start(part), start(part + 1), frame, on);
  };
  // Part parts - 1 is the top one; the layers of the others are made by whoever draws them.
  std::vector<std::unique_ptr<Canvas>> layers(static_cast<std::size_t>(parts - 1));
  std::atomic<int> nextPart{0};
  auto drawLayers = [&] {
    for (int part = nextPart++; part < parts - 1; part = nextPart++) {
      std::unique_ptr<Canvas> layer;
      try {
        layer = canvas.NewLayer();
      } catch (const std::bad_alloc&) {
        // Without the memory for a layer, the part is drawn on the canvas once the others are.
      }
      if (layer) {
        drawPart(part, *layer);
        layer->DrawHeldBack();
      }
      layers[static_cast<std::size_t>(part)] = std::move(layer);
    }
  };
  // Once every part is drawn, the layers are merged band by band of rows, each band on whichever
  // thread takes it, from the top layer down.
  const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int bands = parts > 1 ? threads : 0;
  std::atomic<int> nextBand{0};
  std::atomic<bool> everyLayer{true};
  auto mergeBands = [&] {
    if (!everyLayer) return;
    for (int band = nextBand++; band < bands; band = nextBand++)
      for (int part = parts - 2; part >= 0; --part)
        canvas.MergeUnderneath(*layers[static_cast<std::size_t>(part)], band, bands);
  };
  const int helpersWanted = std::min(threads, parts) - 1;
  std::barrier drawn(helpersWanted + 1, [&]() noexcept {
    for (const std::unique_ptr<Canvas>& layer : layers) everyLayer = everyLayer && layer != nullptr;
  });
  auto help = [&] {
    drawLayers();
    drawn.arrive_and_wait();
    mergeBands();
  };
  // Where fewer threads help, the parts left are drawn on this one.
  DrawingHelpers helpers;
  for (int missing = helpers.Start(helpersWanted, help); missing < helpersWanted; ++missing)
    drawn.arrive_and_drop();
  drawPart(parts - 1, canvas);
  drawLayers();
  canvas.DrawHeldBack();
  drawn.arrive_and_wait();
  mergeBands();
  helpers.Wait();
  if (!everyLayer) {
    // A layer that could not be had: the parts are merged, or drawn, one after another.
    for (int part = parts - 2; part >= 0; --part) {
      const std::unique_ptr<Canvas>& layer = layers[static_cast<std::size_t>(part)];
      if (layer) canvas.MergeUnderneath(*layer);
      else drawPart(part, canvas);
    }
  }
  canvas.EndUnderneath();
  canvas.SetPen(keptPen);
}

// The number of steps of a sweep's lossy line traces above which drawing from the top pays: the
// turns of such traces pile up on each other, and below so many the bookkeeping of the pixels set
// costs more than the turns it leaves out. Ordinary designs stay far below it and are drawn in
// order, as fast as ever.
constexpr double kStepsDrawnFromTheTop = 1e6;

// About how many steps the trace of a lossy line of electrical length theta degrees draws: every 2
// degrees along a series line or an open stub, every degree of a shorted stub from 90 degrees. A
// lossless trace draws one turn, however long the line, and piles nothing up: it counts none.
double LossyTraceSteps(const LineParameters& line) {
  const double length = std::min<double>(line.theta, kLongestTrace);
  if (!(length >= 0) || line.alpha == 0) return 0;
  return line.kind == ComponentKind::ShortedStub ? std::fabs(length - 90) : length / 2;
}

}  // namespace

SweepOrder SweepOrderFor(const Design& design, const SweepResult& result) {
  if (design.endpointsOnly != 0) return SweepOrder::InOrder;
  const PreparedNetwork prepared = PrepareNetwork(design);
  double steps = 0;
  for (int slot = 0; slot <= result.lastSlot; ++slot) {
    const PreparedComponent& component = prepared[static_cast<std::size_t>(slot)];
    if (!IsLineKind(component.kind)) continue;
    for (int k = 0; k < result.pointCount; ++k) {
      if (result.Effect(k, slot) == StepEffect::Unchanged) continue;
      steps += LossyTraceSteps(LineAt(component.line, result.frequencyHz[static_cast<std::size_t>(k)]));
    }
  }
  return steps > kStepsDrawnFromTheTop ? SweepOrder::FromTheTop : SweepOrder::InOrder;
}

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
               const ChartFrame& frame, HoverState hover, Canvas& canvas, SweepOrder order) {
  const PreparedNetwork prepared = PrepareNetwork(design);
  const int count = result.pointCount < points.pointCount ? result.pointCount : points.pointCount;
  if (order == SweepOrder::FromTheTop && canvas.BeginUnderneath()) {
    DrawSweepFromTheTop(design, prepared, result, points, count, frame, hover, canvas);
    return;
  }
  for (int k = 0; k < count; ++k) {
    DrawPreparedPath(design, prepared, result, points, k, frame, hover, canvas);
  }
}

void DrawSweep(const Design& design, const SweepResult& result, const PathPoints& points,
               const ChartFrame& frame, HoverState hover, Canvas& canvas) {
  DrawSweep(design, result, points, frame, hover, canvas, SweepOrderFor(design, result));
}

}  // namespace kestrand
