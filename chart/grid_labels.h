// chart/grid_labels.h: the value labels of the impedance grid (resistance circles, reactance arcs)
// and of the admittance grid (conductance circles, susceptance arcs).
#pragma once
#include <vector>

#include "chart/label_placement.h"
#include "design/design.h"

namespace kestrand {

// A label for each circle and arc of the grids the design shows, in normalised values ("0.5",
// "j2", "-j0.2"; a susceptance by its own sign, positive below the axis). Each label sits on its
// own line, centred on a point of it, on a patch of the disc's colour, wholly inside the disc and
// in view and clear of the markers and labels already in space: at the line's classic place (a
// resistance or conductance circle where it crosses the axis, a reactance or susceptance arc near
// the outer circle), else at the next of a few points further along the line, else (zoomed in)
// where the line enters the view nearest that place. A label without a free place is left out.
// The impedance grid's labels are placed first, in the grid's colour; the admittance grid's in
// dark grey while the impedance grid is shown too. Every label placed is taken in space.
std::vector<ChartLabel> PlaceGridLabels(const Design& design, const MeasureText& measure,
                                        LabelSpace& space);

}  // namespace kestrand
