// design/transform.h: how one component changes the impedance seen through the network at one
// frequency, the guarded parallel combination that several kinds share, and the load at every
// sweep point.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "design/design.h"
#include "design/line.h"

namespace kestrand {

// a parallel b, with the sum floored at 1e-12 and a result of magnitude 1e12 or more replaced by
// 1e12 + j1e12 (an open circuit).
Impedance ParallelZ(Impedance a, Impedance b);

// Kinds 1..6, 12 and 13: the ones whose step is a formula of omega.
bool IsLumpedKind(ComponentKind kind);

// Kinds 7, 8 and 9.
bool IsLineKind(ComponentKind kind);

// How a step of the sweep left the running impedance.
enum class StepEffect : std::uint8_t {
  // Nothing to do: no rule for the kind (NetworkEnd, an empty slot, a code from outside), a shorted
  // stub exactly a quarter wave long at the point, a transformer whose product is the impedance
  // itself. The impedance is only the entry-floored one and the path point stays where it was.
  Unchanged,
  Moved,          // a new impedance, reached along the kind's trace
  MovedUntraced,  // an L-C pair at 0 Hz: the new impedance, with no sweep of the pair to trace
  // A component of real parts: the new impedance, reached along the straight line from the old one
  // in the impedance plane (series kinds) or the admittance plane (shunt kinds).
  MovedReal,
};

// A component as the steps use it, made once per sweep: each value its kind uses raised to the
// value floor (the record is not touched), capacitance and inductance in farads and henries.
struct PreparedComponent {
  ComponentKind kind = ComponentKind::EmptySlot;
  double resistance = 0.0;  // ohms
  double farads = 0.0;
  double henries = 0.0;
  double turnsRatio = 1.0;  // primary / secondary turns, the divisor at least 1e-6
  LineConstants line;       // kinds 7, 8 and 9
  // Kinds 1-4, 12 and 13 while the design's real-parts mode is on: the step uses these models of
  // the inductor and the capacitor (design/real_parts.h) in place of the ideal parts.
  bool realParts = false;
  PartModel inductorModel, capacitorModel;
};

// omega = f x (2 pi), with the program's pi.
double AngularFrequency(double frequencyHz);

// The element values of the lumped kinds at omega, as their steps take them. The reactance omega L
// of an inductor (kinds 1, 2); the susceptance omega C of a capacitor (kinds 3, 4), floored at
// 1e-6 S so that no capacitor is more than 1e6 ohm.
double InductorReactance(const PreparedComponent& c, double omega);
double CapacitorSusceptance(const PreparedComponent& c, double omega);

// The two reactances of an L-C pair (kinds 12, 13) at omega: omega L and -1 / (omega C), the
// latter with no floor. At 0 Hz the capacitor is open: capacitorOpen is set and xc is 0.
struct LCPairReactances {
  double xl = 0.0;
  double xc = 0.0;
  bool capacitorOpen = false;
};
LCPairReactances LCPairAt(const PreparedComponent& c, double omega);

// The component prepared for the design's units (and, in the real-parts mode, with the models of its
// parts). With forTuning, the attenuation of series lines
// and shorted stubs is raised to the value floor as well, as drag tuning evaluates them.
PreparedComponent PrepareComponent(const Design& design, const Component& component,
                                   bool forTuning = false);

// Every slot from fromSlot on prepared, the unit scales computed once; the slots before fromSlot
// are left as a default PreparedComponent.
using PreparedNetwork = std::array<PreparedComponent, kSlotCount>;
PreparedNetwork PrepareNetwork(const Design& design, bool forTuning = false, int fromSlot = 0);

// The sweep's step of the component on the running impedance z at frequencyHz (omega = f x 2 pi):
// z enters through the entry floor (a magnitude below 1e-6 becomes 1e-6 + j0), the kind's rule
// gives the new impedance, its real part floored at 1e-20. *effect tells how the path follows.
Impedance SweepStep(const PreparedComponent& component, Impedance z, double frequencyHz,
                    StepEffect* effect);

// SweepStep at every point: out[k] = SweepStep(component, in[k], frequenciesHz[k], &effects[k]),
// bit for bit. The spans have the size of frequenciesHz; out may be in.
void SweepSteps(const PreparedComponent& component, std::span<const double> frequenciesHz,
                std::span<const Impedance> in, std::span<Impedance> out,
                std::span<StepEffect> effects);

// The step as drag tuning evaluates it: a magnitude below 1e-20 becomes 1e-20 + j0 instead of the
// entry floor, and the transformer is a plain (z k) k with no test and no floor.
Impedance TuningStep(const PreparedComponent& component, Impedance z, double frequencyHz);

// Load impedances at loads.size() points evenly spaced from fLow to fHigh (current frequency
// unit), interpolated linearly from the complex-load table with single-precision brackets.
void InterpolateComplexLoad(const Design& design, double fLow, double fHigh,
                            std::span<Impedance> loads);
std::vector<Impedance> InterpolateComplexLoad(const Design& design, double fLow, double fHigh,
                                              int count);

}  // namespace kestrand
