// chart/design_point_marker.h: the mark of the design point on the chart, over the paths.
#pragma once
#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/design_point.h"

namespace kestrand {

// The square of the design point at the chart point of its input impedance: 7 by 7 pixels filled
// in the chart's line colour, framed 9 by 9 in the disc's colour so that it stands out from the
// paths and the grid under it. The pen in force is put back.
void DrawDesignPointMarker(Canvas& canvas, const ChartFrame& frame, const DesignPoint& point,
                           std::int16_t colorScheme);

}  // namespace kestrand
