// chart/grid.cpp: the chart disc and the grid lines of constant resistance, reactance,
// conductance and susceptance.
#include "chart/grid.h"

#include <cmath>
#include <optional>

#include "chart/chart_colors.h"
#include "chart/chart_point.h"
#include "chart/overlays.h"
#include "chart/path.h"

namespace kestrand {

namespace {

struct GridArc {
  double value, startDegrees, endDegrees;
};

// Each arc runs from the point of reflection coefficient +1 to the outer circle. The angles are the
// program's own and not quite symmetric (112 / 112.5, 216 / 217, 247 / 247.5).
constexpr GridArc kReactanceArcs[] = {
    {0.2, 247.5, 270}, {0.5, 217, 270}, {1, 180, 270},  {2, 143, 270},  {5, 112, 270},
    {-0.2, 90, 112.5}, {-0.5, 90, 143}, {-1, 90, 180}, {-2, 90, 216}, {-5, 90, 247},
};

// The same arcs mirrored about the vertical axis, from reflection coefficient -1.
constexpr GridArc kSusceptanceArcs[] = {
    {0.2, 270, 292.5}, {0.5, 270, 323}, {1, 270, 360}, {2, 270, 397}, {5, 270, 428},
    {-0.2, 67.5, 90},  {-0.5, 37, 90},  {-1, 0, 90},   {-2, -36, 90}, {-5, -67, 90},
};

// The display's full-circle ellipse primitive: its own 1-pixel pen in the colour, the previous pen
// put back afterwards. Centre in chart coordinates, radius in whole pixels.
void DisplayCircle(Canvas& canvas, const ChartFrame& frame, long double cx, long double cy,
                   int radius, Color color, std::optional<Color> fill) {
  const Pen previous = canvas.pen();
  canvas.SetPen(Pen{color, 1, false});
  const long double x = cx - frame.left;
  const long double y = cy - frame.top;
  canvas.Ellipse(SaturateToInt(x - radius), SaturateToInt(y - radius), SaturateToInt(x + radius),
                 SaturateToInt(y + radius), fill);
  canvas.SetPen(previous);
}

// The real axis from reflection coefficient -1 to +1 with the display's line primitive.
void DrawAxis(Canvas& canvas, const ChartFrame& frame, Color color) {
  const Pen previous = canvas.pen();
  canvas.SetPen(Pen{color, 1, false});
  const long double y = static_cast<long double>(frame.centerY) - frame.top;
  canvas.MoveTo(SaturateToInt(SaturateToInt(frame.centerX - frame.radius) -
                              static_cast<long double>(frame.left)),
                SaturateToInt(y));
  canvas.LineTo(SaturateToInt(SaturateToInt(frame.centerX + frame.radius) -
                              static_cast<long double>(frame.left)),
                SaturateToInt(y));
  canvas.SetPen(previous);
}

void DrawAdmittanceGrid(Canvas& canvas, const ChartFrame& frame, Color color) {
  const double r = frame.radius;
  // Normalised conductance 0, 0.2, 0.5, 1, 2 and 5; i = 0 is the outer circle.
  for (int i = 0; i <= 5; ++i) {
    const int d = SaturateToInt(r * i / 6 + 0.5);
    DisplayCircle(canvas, frame, static_cast<long double>(frame.centerX) - d, frame.centerY,
                  SaturateToInt(r - d), color, std::nullopt);
  }
  for (const GridArc& arc : kSusceptanceArcs)
    DrawGridArc(canvas, frame, arc.value, arc.startDegrees, arc.endDegrees, true, color);
  DrawAxis(canvas, frame, color);
}

void DrawImpedanceGrid(Canvas& canvas, const ChartFrame& frame, Color color) {
  const double r = frame.radius;
  // Normalised resistance 0, 0.2, 0.5, 1, 2 and 5. Unlike the conductance circles these are
  // polylines with centres that are not rounded to the pixel.
  for (int i = 0; i <= 5; ++i) {
    const double d = r * i / 6;
    DrawArc(canvas, frame, frame.centerX + d, frame.centerY, 0, 360, r - d, r - d, color, false);
  }
  for (const GridArc& arc : kReactanceArcs)
    DrawGridArc(canvas, frame, arc.value, arc.startDegrees, arc.endDegrees, false, color);
  DrawAxis(canvas, frame, color);
}

}  // namespace

void DrawChartDisc(Canvas& canvas, const ChartFrame& frame, std::int16_t scheme) {
  const ChartPalette palette = ChartPaletteFor(scheme);
  DisplayCircle(canvas, frame, frame.centerX, frame.centerY, SaturateToInt(frame.radius + 5),
                palette.foreground, palette.background);
}

void DrawGridArc(Canvas& canvas, const ChartFrame& frame, double value, double startDegrees,
                 double endDegrees, bool admittance, Color color) {
  const double r = frame.radius;
  const int k = SaturateToInt(r / value + 0.5);
  const double cx = admittance ? frame.centerX - r : frame.centerX + r;
  const double radius = std::fabs(static_cast<double>(k));
  DrawArc(canvas, frame, cx, static_cast<double>(frame.centerY) - k, startDegrees, endDegrees,
          radius, radius, color, false);
}

void DrawGrid(Canvas& canvas, const ChartFrame& frame, const Design& design) {
  const ChartPalette palette = ChartPaletteFor(design.chartColorScheme);
  const bool impedance = design.showImpedanceGrid != 0;
  const bool admittance = design.showAdmittanceGrid != 0;
  if (admittance)
    DrawAdmittanceGrid(canvas, frame,
                       impedance ? AdmittanceUnderlayColor(design.chartColorScheme)
                                 : palette.foreground);
  if (impedance) DrawImpedanceGrid(canvas, frame, palette.foreground);
  if (!impedance && !admittance) {
    DisplayCircle(canvas, frame, frame.centerX, frame.centerY, SaturateToInt(frame.radius),
                  palette.foreground, std::nullopt);
    DrawAxis(canvas, frame, palette.foreground);
  }
}

void DrawStaticChart(Canvas& canvas, const ChartFrame& frame, const Design& design) {
  DrawChartDisc(canvas, frame, design.chartColorScheme);
  DrawGrid(canvas, frame, design);
  DrawVswrAndQ(canvas, frame, design);
}

}  // namespace kestrand
