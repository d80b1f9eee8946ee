// design/sweep.h: the frequency sweep, which evaluates and draws the network at every sweep
// frequency and keeps the results that the table, the export and the readouts read.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/design.h"

namespace kestrand {

struct SweepPoint {
  ChartPoint endPoint;        // chart point of the network's input impedance
  double frequencyHz = 0.0;
  Impedance gamma;            // input reflection coefficient against Z0
};

// The path point under the cursor; -1 for none.
struct HoverState {
  std::int16_t slot = -1;
  std::int16_t point = -1;
};

// What the last sweep left behind.
struct Sweep {
  std::array<SweepPoint, kSweepTableSize> table{};
  std::int16_t sweepPointCount = 0;  // 0 until the first sweep
  std::optional<std::vector<Impedance>> complexLoadValues;  // only while useComplexLoad is set
};

// Evaluates the network at every sweep point and draws each point's path on canvas: resizes every
// network slot's per-point arrays, fills the sweep table and sweepPointCount. pointCount is
// truncated to a whole number and stored back; a count that is not finite or below 1 gives no
// points, and more than the table holds is limited to the table.
void RunSweep(Design& design, Sweep& sweep, Canvas& canvas, const ChartFrame& frame,
              HoverState hover = {});

// Evaluates and draws the path of sweep point `point` (the frequency must be in the table): load
// marker, every component's trace, end marker and, at the last point, the hovered step again in
// yellow. Fills element `point` of the per-point arrays. Returns the input impedance; *endPoint
// gets its chart point.
Impedance DrawPath(Design& design, Sweep& sweep, int point, Canvas& canvas,
                   const ChartFrame& frame, HoverState hover, ChartPoint* endPoint = nullptr);

// The path colour of sweep point index in colour scheme `scheme`.
Color PathColor(int index, int scheme);


}  // namespace kestrand
