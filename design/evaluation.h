// design/evaluation.h: the network's impedances over a sweep, numbers only. The chart, the data
// table, the exports and drag tuning read what an evaluation leaves; anything that needs only
// numbers (an optimiser, a thousand tolerance samples) pays for no drawing.
#pragma once
#include <array>
#include <span>
#include <vector>

#include "design/design.h"
#include "design/transform.h"

namespace kestrand {

// One evaluated sweep. The vectors are indexed by sweep point and only ever grow, so that a result
// evaluated again and again allocates nothing after the first time; entries from pointCount on
// keep what an earlier, longer sweep left there.
struct SweepResult {
  int pointCount = 0;                        // points of the last evaluation
  int lastSlot = 0;                          // the network's end slot, within 0..9
  double referenceImpedance = kImpedanceFloor;  // Z0 as the reflection coefficient used it
  std::vector<double> frequencyHz;           // the point's frequency
  std::vector<Impedance> load;               // the load at the point, as given
  std::vector<Impedance> gamma;              // (input - Z0) / (input + Z0), the sum floored at 1e-6
  // Per slot 0..lastSlot and point: the impedance after the slot's step, towards the source, and
  // how the step left it. Slot s's load side is slot s + 1's source side, and the load itself for
  // the end slot.
  std::array<std::vector<Impedance>, kSlotCount> sourceSide;
  std::array<std::vector<StepEffect>, kSlotCount> effect;

  // The impedance before slot's step (as it reached the slot, before the entry floor) and after
  // it, at point k; slot within 0..lastSlot, k below pointCount.
  Impedance LoadSide(int k, int slot) const;
  Impedance SourceSide(int k, int slot) const;
  StepEffect Effect(int k, int slot) const;
  // The network's input impedance at point k: the source side of slot 0.
  Impedance Input(int k) const { return SourceSide(k, 0); }
};

// pointCount as the sweep takes it: truncated toward zero, a NaN or minus infinity as 0, more than
// the 100 records of the sweep table as 100 (RepairForSweep stores this back).
double WholePointCount(const Design& design);

// How many points a sweep of the design has: WholePointCount, none when that is below 1.
int SweepPointCount(const Design& design);

// The design's own load at the points of a sweep from fLow to fHigh (in the design's frequency
// unit) whose frequencies in hertz are frequenciesHz: the Touchstone load at each frequency while
// it is in force (TouchstoneLoadInForce), its end values held outside its range; the complex-load
// table interpolated over fLow..fHigh at frequenciesHz.size() points while useComplexLoad is set
// without one; else the fixed load. loads has the size of frequenciesHz. Whatever evaluates the
// design with its own load takes the load from here.
void DesignLoads(const Design& design, double fLow, double fHigh,
                 std::span<const double> frequenciesHz, std::span<Impedance> loads);

// Evaluates the network at every sweep point: the frequencies run from lowFrequency upwards by
// equal steps, accumulated (so late points may drift in the last digit), in the design's frequency
// unit; the load is the design's own (DesignLoads). The design is read only: every value below its
// floor acts at its floor, as if RepairForSweep had run.
void EvaluateSweep(const Design& design, SweepResult& result);

// The same with the load at each point given: loads[k] for point k, the fixed load where loads
// ends (a measured load, a Touchstone file, a Monte-Carlo sample of a load).
void EvaluateSweep(const Design& design, std::span<const Impedance> loads, SweepResult& result);

SweepResult EvaluateSweep(const Design& design);

// The network at the frequencies given (hertz; any number of them), loads[k] at frequenciesHz[k]
// and the fixed load where loads ends: a frequency plot, a measured load at its own frequencies.
void EvaluateAt(const Design& design, std::span<const double> frequenciesHz,
                std::span<const Impedance> loads, SweepResult& result);

// The cascade of a prepared network (PrepareNetwork, perhaps with its values changed: a tolerance
// sample) at the result's first pointCount points, whose frequencies and loads are already in
// result; lastSlot is taken within 0..9 and Z0 through its floor, as for a design. Allocates
// nothing: the result must hold pointCount points.
void EvaluatePrepared(const PreparedNetwork& prepared, int lastSlot, double sourceImpedance,
                      SweepResult& result);

// The sweep the program runs whenever it needs the numbers of the design as it is: RepairForSweep,
// then EvaluateSweep.
void RunSweep(Design& design, SweepResult& result);

// The impedance after slot `slot` at frequencyHz, evaluated from load towards the source as drag
// tuning does (TuningStep, with a magnitude below 1e-20 raised to 1e-20 between the steps).
Impedance EvaluateForTuning(const Design& design, double frequencyHz, Impedance load, int slot);

}  // namespace kestrand
