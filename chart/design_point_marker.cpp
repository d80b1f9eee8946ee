// chart/design_point_marker.cpp: the design point's square.
#include "chart/design_point_marker.h"

#include "chart/chart_colors.h"
#include "design/saturation.h"

namespace kestrand {
namespace {

constexpr int kHalfSide = 3;  // pixels from the centre to the filled square's edge

}  // namespace

void DrawDesignPointMarker(Canvas& canvas, const ChartFrame& frame, const DesignPoint& point,
                           std::int16_t colorScheme) {
  const ChartPalette palette = ChartPaletteFor(colorScheme);
  const ChartPoint at = MapToChart(point.input, point.referenceImpedance, frame);
  const int x = SaturateToInt(static_cast<double>(at.x) - frame.left);
  const int y = SaturateToInt(static_cast<double>(at.y) - frame.top);
  const Pen kept = canvas.pen();
  canvas.SetPen(Pen{palette.background, 1, false});
  canvas.Rectangle(x - kHalfSide - 1, y - kHalfSide - 1, x + kHalfSide + 1, y + kHalfSide + 1);
  canvas.FillRectangle(x - kHalfSide, y - kHalfSide, x + kHalfSide, y + kHalfSide, ToRgb(palette.foreground));
  canvas.SetPen(kept);
}

}  // namespace kestrand
