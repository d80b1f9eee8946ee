// chart/grid_labels.cpp: where the grid's value labels go.
#include "chart/grid_labels.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "chart/chart_colors.h"
#include "design/c_format.h"

namespace kestrand {
namespace {

using Gamma = std::complex<double>;

constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};

// Along a circle of constant real part, by the imaginary part: the axis first, then outwards,
// above before below.
constexpr double kAlongCircle[] = {0, 0.1, -0.1, 0.2, -0.2, 0.35, -0.35, 0.5, -0.5, 0.75, -0.75,
                                   1, -1, 1.5, -1.5, 2, -2, 3, -3};
// Along an arc of constant imaginary part, by the real part: from the outer circle inwards.
constexpr double kAlongArc[] = {0.02, 0.05, 0.1, 0.15, 0.2, 0.3, 0.5, 0.75, 1, 1.5, 2, 3, 5};

// One grid line: the circle of normalised real part `value` (constantReal) or of imaginary part
// `value`, of the impedance or of the admittance grid.
struct GridLine {
  double value;
  bool constantReal;
  bool admittance;
};

// The reflection coefficient of normalised impedance z, or of admittance y on the admittance grid.
Gamma GammaOf(Gamma w, bool admittance) {
  const Gamma g = (w - 1.0) / (w + 1.0);
  return admittance ? -g : g;
}

// The line's circle in the reflection-coefficient plane.
void LineCircle(const GridLine& line, Gamma& center, double& radius) {
  const double v = line.value;
  if (line.constantReal) {
    center = Gamma(v / (1 + v), 0);
    radius = 1 / (1 + v);
  } else {
    center = Gamma(1, 1 / v);
    radius = 1 / std::fabs(v);
  }
  if (line.admittance) center = -center;
}

std::string LabelText(const GridLine& line) {
  if (line.constantReal) return CFormat("%g", line.value);
  return CFormat(line.value < 0 ? "-j%g" : "j%g", std::fabs(line.value));
}

struct DevicePoint {
  double x, y;
};

DevicePoint ToDevice(Gamma g, const ChartFrame& frame) {
  return {frame.centerX - frame.left + frame.radius * g.real(),
          frame.centerY - frame.top - frame.radius * g.imag()};
}

// Where the line's circle crosses the lines of rect (device pixels), on the part of the line
// inside the chart.
std::vector<DevicePoint> EdgeCrossings(const GridLine& line, const ChartFrame& frame, double left,
                                       double top, double right, double bottom) {
  std::vector<DevicePoint> found;
  Gamma center;
  double radius = 0;
  LineCircle(line, center, radius);
  const DevicePoint c = ToDevice(center, frame);
  const double r = radius * frame.radius;
  auto keep = [&](double x, double y) {
    if (x < left - 0.5 || x > right + 0.5 || y < top - 0.5 || y > bottom + 0.5) return;
    const double gx = (x - (frame.centerX - frame.left)) / frame.radius;
    const double gy = ((frame.centerY - frame.top) - y) / frame.radius;
    if (gx * gx + gy * gy < 1.0) found.push_back({x, y});
  };
  for (const double x : {left, right}) {
    const double d = r * r - (x - c.x) * (x - c.x);
    if (d < 0) continue;
    keep(x, c.y - std::sqrt(d));
    keep(x, c.y + std::sqrt(d));
  }
  for (const double y : {top, bottom}) {
    const double d = r * r - (y - c.y) * (y - c.y);
    if (d < 0) continue;
    keep(c.x - std::sqrt(d), y);
    keep(c.x + std::sqrt(d), y);
  }
  return found;
}

// The places to try for the line's label, best first.
std::vector<DevicePoint> Candidates(const GridLine& line, const ChartFrame& frame, TextSize size,
                                    DeviceArea visible) {
  std::vector<DevicePoint> places;
  const auto& along = line.constantReal ? std::vector<double>(std::begin(kAlongCircle), std::end(kAlongCircle))
                                        : std::vector<double>(std::begin(kAlongArc), std::end(kAlongArc));
  for (const double t : along) {
    const Gamma w = line.constantReal ? Gamma(line.value, t) : Gamma(t, line.value);
    places.push_back(ToDevice(GammaOf(w, line.admittance), frame));
  }
  // Zoomed in, the classic places lie out of view: where the line enters it, nearest first.
  const double halfWidth = (size.width + 2 * kLabelPadding) / 2.0 + 1;
  const double halfHeight = (size.height + 2 * kLabelPadding) / 2.0 + 1;
  std::vector<DevicePoint> edges =
      EdgeCrossings(line, frame, visible.left + halfWidth, visible.top + halfHeight,
                    visible.right - halfWidth, visible.bottom - halfHeight);
  const DevicePoint best = places.front();
  std::sort(edges.begin(), edges.end(), [best](DevicePoint a, DevicePoint b) {
    return std::hypot(a.x - best.x, a.y - best.y) < std::hypot(b.x - best.x, b.y - best.y);
  });
  places.insert(places.end(), edges.begin(), edges.end());
  return places;
}

void PlaceLines(bool admittance, Color color, Color patch, const MeasureText& measure,
                LabelSpace& space, std::vector<ChartLabel>& labels) {
  std::vector<GridLine> lines;
  for (const double v : kGridValues) lines.push_back({v, true, admittance});
  for (const double v : kGridValues) lines.push_back({v, false, admittance});
  for (const double v : kGridValues) lines.push_back({-v, false, admittance});
  for (const GridLine& line : lines) {
    const std::string text = LabelText(line);
    const TextSize size = measure(text);
    for (const DevicePoint& place : Candidates(line, space.frame(), size, space.visible())) {
      const DeviceArea box = LabelSpace::CenteredBox(place.x, place.y, size);
      if (!space.IsFree(box, true)) continue;
      space.Take(box);
      labels.push_back({text, box, color, patch});
      break;
    }
  }
}

}  // namespace

std::vector<ChartLabel> PlaceGridLabels(const Design& design, const MeasureText& measure,
                                        LabelSpace& space) {
  std::vector<ChartLabel> labels;
  const ChartPalette palette = ChartPaletteFor(design.chartColorScheme);
  const bool impedance = design.showImpedanceGrid != 0;
  if (impedance) PlaceLines(false, palette.foreground, palette.background, measure, space, labels);
  if (design.showAdmittanceGrid != 0) {
    const Color color = impedance ? Color::DarkGray : palette.foreground;
    PlaceLines(true, color, palette.background, measure, space, labels);
  }
  return labels;
}

}  // namespace kestrand
