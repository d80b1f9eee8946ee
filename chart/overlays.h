// chart/overlays.h: the VSWR circle and the constant-Q curves over the grid.
#pragma once
#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/design.h"

namespace kestrand {

// The circle of vswrValue about the centre (when shown and vswrValue > 1) and the two curves of
// reactance +/- qValue times resistance (when shown and qValue > 0), dotted, in the scheme's
// colours. The pen in force is put back; with both overlays off the canvas is not touched.
void DrawVswrAndQ(Canvas& canvas, const ChartFrame& frame, const Design& design);

}  // namespace kestrand
