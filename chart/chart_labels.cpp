// chart/chart_labels.cpp: the chart's labels placed together, so that none covers another.
#include "chart/chart_labels.h"

#include "chart/frequency_labels.h"
#include "chart/grid_labels.h"

namespace kestrand {
namespace {

constexpr int kHoveredPointReach = 5;  // pixels kept free around the hovered point

}  // namespace

ChartLabels PlaceChartLabels(const Design& design, const SweepResult& sweep, const PathPoints& points,
                             HoverState hover, const ChartFrame& frame, DeviceArea visible,
                             const MeasureText& measure, const BoxOccupied& pathsDrawn) {
  ChartLabels labels;
  const bool grid = design.showGridLabels != 0 && (design.showImpedanceGrid != 0 || design.showAdmittanceGrid != 0);
  const bool frequency = design.showFrequencyLabels != 0 && sweep.pointCount > 0;
  if (!grid && !frequency) return labels;
  LabelSpace space(visible, frame, pathsDrawn);
  for (const DeviceArea& marker : MarkerBoxes(points, frame, visible, design.thickLines != 0)) space.Take(marker);
  for (const DeviceArea& step : StepPointBoxes(points, frame, visible)) space.Take(step);
  if (hover.slot >= 0 && hover.slot <= points.lastSlot && hover.point >= 0 && hover.point < points.pointCount) {
    const ChartPoint at = points.SourceSide(hover.point, hover.slot);
    const int x = at.x - frame.left, y = at.y - frame.top;
    space.Take(DeviceArea{x - kHoveredPointReach, y - kHoveredPointReach, x + kHoveredPointReach,
                          y + kHoveredPointReach});
  }
  if (frequency) labels.frequency = PlaceFrequencyLabels(design, sweep, points, hover, measure, space);
  if (grid) labels.grid = PlaceGridLabels(design, measure, space);
  return labels;
}

}  // namespace kestrand
