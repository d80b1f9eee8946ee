// chart/measured_load_display.h: the measured load as the user sees it: its own locus on the
// chart, its points joined in the order of their frequencies, and the notes that say which load
// is in force.
#pragma once
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/design.h"
#include "design/evaluation.h"
#include "design/measured_load.h"

namespace kestrand {

// The chart points of the load's impedances against z0 on frame, a point on the same pixel as the
// one before it left out, so that a locus of many thousand points costs no more than its pixels.
void MapLoadLocus(const MeasuredLoad& load, double z0, const ChartFrame& frame,
                  std::vector<ChartPoint>& points);

// Draws the locus of the Touchstone load in force (TouchstoneLoadInForce) while showLoadLocus is
// set, one line through its points in LoadLocusColor, 2 pixels wide with thickLines; a locus of
// one point is that pixel. The pen in force is put back; otherwise the canvas is not touched. The
// points of the last locus drawn on the thread are kept, so that repaints of the same load on the
// same reference and frame map none again.
void DrawLoadLocus(const Design& design, const ChartFrame& frame, Canvas& canvas);

// The note beside the readouts while a Touchstone load is in force: "Load: <file name>", and when
// the sweep reaches below or above the measured frequencies a second line "held outside <first> to
// <last> <unit>" (the load keeps its end values there). Empty without a Touchstone load in force.
std::string LoadNoteText(const Design& design, const SweepResult& sweep);

// The note of the complex-load dialog on which load is in force: the Touchstone load (when there
// is one) or the table, each while useComplexLoad is set, else the fixed load. The file is named
// with its point count and range in MHz, the unit of the table's frequencies.
std::string ComplexLoadNoteText(const TouchstoneLoad* load, bool useComplexLoad);

}  // namespace kestrand
