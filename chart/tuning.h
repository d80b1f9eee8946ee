// chart/tuning.h: drag tuning, the search for the value of the selected component that brings its
// path point at one sweep frequency to the cursor.
#pragma once
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

// The impedance after slot `slot` at the frequency of point k of the last sweep, evaluated from the
// load that sweep used, as drag tuning evaluates it (RepairForTuning first, then
// EvaluateForTuning). A k that is not a point of the sweep gives 0 + j0 and touches nothing.
Impedance EvaluateAtSlot(Design& design, const SweepResult& sweep, int k, int slot);

// Moves the value that value field focusedField (1..4, 0 for none) edits in the selected component
// so that its path point at sweep point k comes as close to target as the search gets: steps of
// +-75 % halved every pass, until the point is within Z0 x 0.5 % of the target or the step falls to
// 1e-5 (at most 17 passes). On a chart zoomed `zoom` times (at least 1) the point must come that
// many times closer, so that it follows the cursor as closely in pixels as on the whole chart. Only
// the record changes; the caller redraws and reloads the fields. Returns false, touching nothing,
// without a focused field of the kind or for a k that is not a point of the last sweep. *passes,
// if given, gets the number of passes made.
bool TuneToTarget(Design& design, const SweepResult& sweep, Impedance target, int k, int focusedField,
                  int* passes = nullptr, double zoom = 1.0);

}  // namespace kestrand
