// chart/readouts.h: what the readout fields show for the cursor or a path point, and which path
// point lies under the cursor.
#pragma once
#include <string>
#include <string_view>

#include "chart/geometry.h"
#include "chart/path_points.h"
#include "design/design.h"
#include "design/design_point.h"
#include "design/evaluation.h"

namespace kestrand {

// Stands for the right-hand end of the axis (reflection coefficient +1), where the impedance is
// unbounded.
inline constexpr Impedance kInfiniteImpedance{1e8, 1e8};

// The impedance at window position (px, py) against the reference z0. Offsets from the centre
// saturate at the 16-bit range, a radius of 1e-6 or less counts as 1e-6, and a cursor outside the
// outer circle is not clamped (negative resistance).
Impedance CursorImpedance(int px, int py, const ChartFrame& frame, double z0);

// The widest readout text of the impedances a sweep records (never below 1e-6 ohm): the admittance
// of 1e-6 ohm in both parts. A readout field as wide as this never changes its width.
inline constexpr std::string_view kWidestReadoutText = "-1000000.0000,-1000000.0000";

// The texts of the Z, Y, S, G and V fields, each the whole content of its field.
struct ReadoutTexts {
  std::string z, y, s, g, v;
};

ReadoutTexts ShowReadouts(Impedance z, double z0);

// The texts of the design point's readouts: the input impedance as the Z field shows an impedance,
// the return loss -20 log10 |gamma| in dB and the VSWR, each "%3.2f".
struct DesignPointTexts {
  std::string z, returnLoss, vswr;
};

DesignPointTexts ShowDesignPoint(const DesignPoint& point);

// The texts of the F_PROMPT label and the F field.
struct FrequencyTexts {
  std::string label, value;
};

// "F:" and the frequency of sweep point k in the frequency unit; a point the last sweep did not
// fill gives the blank texts of ClearPointFrequency.
FrequencyTexts ShowPointFrequency(const SweepResult& sweep, int k, int frequencyUnit);

// Blanks wide enough to cover what ShowPointFrequency wrote.
FrequencyTexts ClearPointFrequency();

// The path point within 4 pixels of (px, py): the source-side point of slots 0..lastSlot-1 (the
// network end is never hit) at the sweep points of points. Candidates are taken in slot order,
// then point order, and a later one wins only when it is closer than the whole pixels of the best
// so far. -1, -1 when none is that close.
HoverState HitTest(const PathPoints& points, int px, int py);

}  // namespace kestrand
