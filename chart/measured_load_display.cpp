// chart/measured_load_display.cpp: the measured load's locus and the notes on the load in force.
#include "chart/measured_load_display.h"

#include <memory>

#include "chart/chart_colors.h"
#include "chart/path.h"
#include "design/c_format.h"
#include "design/floors.h"
#include "design/units.h"

namespace kestrand {

void MapLoadLocus(const MeasuredLoad& load, double z0, const ChartFrame& frame,
                  std::vector<ChartPoint>& points) {
  points.clear();
  for (const Impedance z : load.impedance) {
    const ChartPoint at = MapToChart(z, z0, frame);
    if (points.empty() || at.x != points.back().x || at.y != points.back().y) points.push_back(at);
  }
}

namespace {

// The locus drawn last, kept with its load (so that no other load can take its address), so that
// the repaints of a drag, all with the same load, reference and frame, map nothing.
struct MappedLocus {
  std::shared_ptr<const TouchstoneLoad> load;
  double z0 = 0.0;
  ChartFrame frame;
  std::vector<ChartPoint> points;
};

const std::vector<ChartPoint>& LocusPoints(const std::shared_ptr<const TouchstoneLoad>& load, double z0,
                                           const ChartFrame& frame) {
  thread_local MappedLocus last;
  const bool same = last.load == load && last.z0 == z0 && last.frame == frame;
  if (!same) {
    MapLoadLocus(load->load, z0, frame, last.points);
    last.load = load;
    last.z0 = z0;
    last.frame = frame;
  }
  return last.points;
}

}  // namespace

void DrawLoadLocus(const Design& design, const ChartFrame& frame, Canvas& canvas) {
  if (TouchstoneLoadInForce(design) == nullptr || design.showLoadLocus == 0) return;
  const std::vector<ChartPoint>& points =
      LocusPoints(design.touchstoneLoad, FlooredReference(design.sourceImpedance), frame);
  if (points.empty()) return;
  const Color color = LoadLocusColor(design.chartColorScheme);
  if (points.size() == 1) {
    canvas.SetPixel(points.front().x - frame.left, points.front().y - frame.top, color);
    return;
  }
  const Pen before = canvas.pen();
  canvas.SetPen(Pen{color, design.thickLines != 0 ? 2 : 1, false});
  for (std::size_t i = 1; i < points.size(); ++i) DrawChartLine(canvas, frame, points[i - 1], points[i]);
  canvas.SetPen(before);
}

namespace {

std::string FileName(const TouchstoneLoad& load) {
  const std::size_t slash = load.path.find_last_of('/');
  return load.path.substr(slash == std::string::npos ? 0 : slash + 1);
}

}  // namespace

std::string LoadNoteText(const Design& design, const SweepResult& sweep) {
  const TouchstoneLoad* measured = TouchstoneLoadInForce(design);
  if (measured == nullptr) return {};
  std::string text = "Load: " + FileName(*measured);
  const std::vector<double>& f = measured->load.frequencyHz;
  if (f.empty()) return text;
  bool outside = false;
  for (int k = 0; k < sweep.pointCount; ++k) {
    const double at = sweep.frequencyHz[static_cast<std::size_t>(k)];
    outside = outside || MeasuredLoadAt(measured->load, at).outsideRange;
  }
  if (outside) {
    const double scale = UnitScale(design.frequencyUnit);
    text += CFormat("\nheld outside %g to %g ", f.front() / scale, f.back() / scale);
    text += FrequencyUnitName(design.frequencyUnit);
  }
  return text;
}

std::string ComplexLoadNoteText(const TouchstoneLoad* load, bool useComplexLoad) {
  if (load == nullptr) {
    return useComplexLoad ? "The load is the table below."
                          : "Use Complex Load is off, so the fixed load is in force; the table below "
                            "is the load when it is on.";
  }
  const std::vector<double>& f = load->load.frequencyHz;
  const std::string file =
      "the Touchstone file " + FileName(*load) +
      (f.empty() ? std::string()
                 : CFormat(" (%zu points from %g to %g MHz)", f.size(), f.front() / kHertzPerMegahertz,
                           f.back() / kHertzPerMegahertz));
  if (!useComplexLoad) {
    return "The complex load is " + file +
           ", shown at 15 frequencies below; Use Complex Load is off, so the fixed load is in force.";
  }
  return "The load is " + file +
         ". The rows show it at 15 frequencies and stand in for it where the file is missing; they "
         "replace the rows typed before.";
}

}  // namespace kestrand
