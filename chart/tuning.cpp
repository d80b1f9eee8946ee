// chart/tuning.cpp: evaluation of the network up to one slot and the search of drag tuning.
#include "chart/tuning.h"

#include <algorithm>
#include <cmath>

#include "design/evaluation.h"
#include "design/floors.h"
#include "design/repairs.h"

namespace kestrand {
namespace {

constexpr double kTolerance = 0.005;       // of Z0: close enough to the cursor
constexpr double kFirstStep = 0.75;        // the value is tried at 1.75 and 0.25 times itself first
constexpr double kSmallestStep = 1e-5;
constexpr int kMaxPasses = 50;

bool IsSweptPoint(const SweepResult& sweep, int k) {
  return k >= 0 && k < sweep.pointCount && k < kSweepTableSize;
}

}  // namespace

Impedance EvaluateAtSlot(Design& design, const SweepResult& sweep, int k, int slot) {
  if (!IsSweptPoint(sweep, k)) return Impedance(0.0, 0.0);
  const auto point = static_cast<std::size_t>(k);
  RepairForTuning(design, slot);
  return EvaluateForTuning(design, sweep.frequencyHz[point], sweep.load[point], slot);
}

bool TuneToTarget(Design& design, const SweepResult& sweep, Impedance target, int k, int focusedField,
                  int* passes, double zoom) {
  if (passes) *passes = 0;
  if (!IsSweptPoint(sweep, k)) return false;
  double* const value = ValueAddress(design, focusedField);
  if (!value) return false;

  const int slot = design.selectedSlot;
  const double tolerance = design.sourceImpedance * kTolerance / (zoom > 1.0 ? zoom : 1.0);
  double step = kFirstStep;
  double dist = std::abs(target - TuningFloored(EvaluateAtSlot(design, sweep, k, slot)));
  for (int pass = 1;; ++pass) {
    const double saved = *value;
    bool kept = false;
    for (const double factor : {1.0 + step, 1.0 - step}) {
      *value = saved * factor;
      const double tried = std::abs(target - EvaluateAtSlot(design, sweep, k, slot));
      if (tried < dist) {
        dist = tried;
        kept = true;
        break;
      }
    }
    // A rejected trial leaves dist alone: it still measures the value that stays, so a later pass
    // never trades the best point so far for a worse one.
    if (!kept) *value = saved;
    step *= 0.5;
    if (passes) *passes = pass;
    if (dist <= tolerance || step <= kSmallestStep || pass >= kMaxPasses) break;
  }
  return true;
}

}  // namespace kestrand
