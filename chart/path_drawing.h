// chart/path_drawing.h: the impedance paths of an evaluated sweep on the chart: per sweep point the
// load marker, every step's trace, the end marker and, over the last point, the hovered step again
// in yellow. The numbers come from the evaluation; only the traces are computed here, as they are
// drawn.
#pragma once
#include "chart/canvas.h"
#include "chart/path.h"
#include "chart/path_points.h"
#include "design/evaluation.h"

namespace kestrand {

// The path colour of sweep point index in colour scheme `scheme`.
Color PathColor(int index, int scheme);

// Draws the trace of slot's step at point k of result from path.cursor.prev (the step's load-side
// point) to end (its source-side point), with the pen in force: the arc or segment of a lumped
// kind or the transformer, the intermediate points of a line and its last segment, the chords of
// a step of real parts (chart/real_part_traces.h); nothing with
// path.endpointsOnly or for a step that left the impedance as it was or has nothing to trace. On
// return path.cursor.prev == path.cursor.cur == end, except after an unchanged step, which leaves
// the cursor's current point where it was.
void DrawStep(const PreparedComponent& component, const SweepResult& result, int k, int slot,
              ChartPoint end, PathContext& path);

// Draws the path of point k of result (which must be the design's evaluation, and points its
// chart points on frame): the X at the load, each step from the end slot to slot 0, the circle and
// the pixel at the input end, and, when k is the last point and hover names a path point of the
// result, that step once more in yellow. The pen in force is put back.
void DrawPath(const Design& design, const SweepResult& result, const PathPoints& points, int k,
              const ChartFrame& frame, HoverState hover, Canvas& canvas);

// The order a sweep's paths are drawn in. Both leave the same pixels: in order, DrawPath for one
// point after the other; from the top, on a canvas that can draw underneath (elsewhere in order),
// the last point's path first, each below those drawn before it, with the runs of segments that
// would land on pixels already set left out.
enum class SweepOrder { InOrder, FromTheTop };

// From the top where the sweep's lossy traces wind round so often that what they hide outweighs
// the cost of drawing underneath; else in order.
SweepOrder SweepOrderFor(const Design& design, const SweepResult& result);

// DrawPath for every point of result, in the order given.
void DrawSweep(const Design& design, const SweepResult& result, const PathPoints& points,
               const ChartFrame& frame, HoverState hover, Canvas& canvas, SweepOrder order);

// The same in the order SweepOrderFor chooses.
void DrawSweep(const Design& design, const SweepResult& result, const PathPoints& points,
               const ChartFrame& frame, HoverState hover, Canvas& canvas);

}  // namespace kestrand
