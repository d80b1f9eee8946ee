// chart/chart_labels.h: every label the chart shows for the design's options: the grid's values
// (drawn under the paths) and the frequencies beside the markers (drawn over them).
#pragma once
#include <vector>

#include "chart/label_placement.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

struct ChartLabels {
  std::vector<ChartLabel> grid;
  std::vector<ChartLabel> frequency;
  bool empty() const { return grid.empty() && frequency.empty(); }
};

// The labels of the evaluated sweep (points on frame) in a picture whose visible pixels are
// `visible`: none while the options are off. The markers of every sweep point, the points between
// its steps and the hovered point are kept free, and so is whatever pathsDrawn says the paths
// cover (given where the paths are drawn before the labels are placed); the frequencies are placed
// first, so that the grid's labels make way.
ChartLabels PlaceChartLabels(const Design& design, const SweepResult& sweep, const PathPoints& points,
                             HoverState hover, const ChartFrame& frame, DeviceArea visible,
                             const MeasureText& measure, const BoxOccupied& pathsDrawn = {});

}  // namespace kestrand
