// chart/real_part_traces.h: the trace of a step of real parts. A lossy part moves the impedance off
// the circles an ideal part keeps to; its trace is the straight line from the old impedance to the
// new in the impedance plane for the series kinds (the part's impedance added a growing fraction
// at a time) and in the admittance plane for the shunt kinds, which the chart shows as an arc.
#pragma once
#include "chart/path.h"
#include "design/component.h"

namespace kestrand {

// Draws the trace from zOld (already through the entry floor) to zNew of a step of kind (1..4, 12,
// 13) from path.cursor.prev as chords of at most about 5 pixels, against the reference z0; the
// cursor ends on the chart point of zNew.
void DrawRealPartTrace(ComponentKind kind, Impedance zOld, Impedance zNew, double z0, PathContext& path);

}  // namespace kestrand
