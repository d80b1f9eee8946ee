// chart/overlays.cpp: the VSWR circle and the constant-Q curves.
#include "chart/overlays.h"

#include "chart/chart_colors.h"
#include "chart/path.h"

namespace kestrand {

namespace {

void DrawVswrCircle(Canvas& canvas, const ChartFrame& frame, const Design& design) {
  const double z0 = design.sourceImpedance;
  // The radius is a whole number of pixels, rounded the way every chart point is.
  const ChartPoint edge = MapToChart(Impedance(z0 * design.vswrValue, 0.0), z0, frame);
  const double radius = static_cast<double>(edge.x) - frame.centerX;
  const Pen previous = canvas.pen();
  canvas.SetPen(Pen{VswrCircleColor(design.chartColorScheme), 1, true});
  DrawArc(canvas, frame, frame.centerX, frame.centerY, 0, 360, radius, radius, std::nullopt, true);
  canvas.SetPen(previous);
}

void DrawQCurves(Canvas& canvas, const ChartFrame& frame, const Design& design) {
  const double z0 = design.sourceImpedance;
  const double q = design.qValue;
  const Pen previous = canvas.pen();
  canvas.SetPen(Pen{QCurveColor(design.chartColorScheme), 1, true});
  // From a millionth of Z0 to a million times Z0 by a factor 1.25: 124 segments per curve. The
  // resistance must actually grow, or a Z0 in the subnormal range would never get there.
  double r = z0 * 1e-6;
  const double rMax = z0 * 1e6;
  while (r < rMax) {
    const double r1 = r * 1.25;
    if (!(r1 > r)) break;
    DrawChartLine(canvas, frame, MapToChart(Impedance(r, q * r), z0, frame),
                  MapToChart(Impedance(r1, q * r1), z0, frame));
    DrawChartLine(canvas, frame, MapToChart(Impedance(r, -q * r), z0, frame),
                  MapToChart(Impedance(r1, -q * r1), z0, frame));
    r = r1;
  }
  canvas.SetPen(previous);
}

}  // namespace

void DrawVswrAndQ(Canvas& canvas, const ChartFrame& frame, const Design& design) {
  if (design.showVswrCircle != 0 && design.vswrValue > 1) DrawVswrCircle(canvas, frame, design);
  if (design.showQArcs != 0 && design.qValue > 0) DrawQCurves(canvas, frame, design);
}

}  // namespace kestrand
