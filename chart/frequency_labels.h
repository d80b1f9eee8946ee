// chart/frequency_labels.h: the frequencies of the first, the last and the hovered path point,
// written beside their markers.
#pragma once
#include <vector>

#include "chart/label_placement.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

// The frequency ("145.00 MHz", as the F readout writes it) of the hovered path point (when hover
// names one), of the input end of the first sweep point and of the last one, each once, in the
// chart's foreground colour on a patch of the disc's. Each goes beside its point: to the right, the
// left, above or below it or at a corner, the first of these in view and clear of what space holds
// (markers, labels and drawn paths); failing that the first clear of all but the paths' lines;
// failing that the first in view. A point out of view gets no label.
// Every label placed is taken in space.
std::vector<ChartLabel> PlaceFrequencyLabels(const Design& design, const SweepResult& sweep,
                                             const PathPoints& points, HoverState hover,
                                             const MeasureText& measure, LabelSpace& space);

}  // namespace kestrand
