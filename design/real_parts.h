// design/real_parts.h: the impedance of a real inductor and a real capacitor (finite Q, self-
// resonance) and the step of a component built of them.
//
// An inductor L is its winding, L in series with the loss resistance R(f) = omega L / Q(f), in
// parallel with the winding's capacitance Cp = 1 / (omega_srf^2 L):
//     Z_L(f) = (R(f) + j omega L) || 1 / (j omega Cp).
// A capacitor C is C in series with its loss resistance ESR(f) = 1 / (omega C Q(f)) and its lead
// inductance Ls = 1 / (omega_srf^2 C):
//     Z_C(f) = ESR(f) + j omega Ls + 1 / (j omega C).
// Q(f) = Q at the stated frequency f_q, times sqrt(f / f_q) under the square-root law. omega is
// 2 pi f with the program's pi, so a part resonates at its stated frequency in the program's own
// terms. Without a Q (0 or less) R and ESR are 0; without a self-resonant frequency Cp and Ls are 0.
// At 0 Hz an inductor is a short circuit and a capacitor is open.
#pragma once
#include <complex>

#include "design/component.h"
#include "design/part_options.h"
#include "design/transform.h"

namespace kestrand {

// The part's Q at frequencyHz under its law; 0 for a part without loss.
double QAt(const PartModel& model, double frequencyHz);

Impedance RealInductorImpedance(double henries, const PartModel& model, double frequencyHz);

// The capacitor with its reactance limited as the ideal capacitors of kinds 3 and 4 limit theirs
// (the susceptance omega C floored at 1e-6 S, so no more than 1e6 ohm) when floorSusceptance is
// set; the L-C pairs have no such floor. The ESR is the limited reactance over Q.
Impedance RealCapacitorImpedance(double farads, const PartModel& model, double frequencyHz,
                                 bool floorSusceptance);

// The step of a component of kind 1, 2, 3, 4, 12 or 13 built of real parts on the running
// impedance z (already through the entry floor), real part floored at 1e-20 afterwards:
//   series inductor, series capacitor: z + Z_part;
//   shunt inductor, shunt capacitor:   Z_part z / (Z_part + z), the sum floored as the ideal kinds
//                                      floor it (1e-12 for the inductor, 1e-6 for the capacitor);
//   parallel L-C in series (12):       z + ParallelZ(Z_L, Z_C);
//   series L-C in shunt (13):          ParallelZ(Z_L + Z_C, z).
// Any other kind leaves z.
Impedance RealPartStep(ComponentKind kind, double henries, double farads, const PartModel& inductor,
                       const PartModel& capacitor, Impedance z, double frequencyHz);

// Whether a kind is built of inductors or capacitors, whose real parts the mode models.
bool HasReactiveParts(ComponentKind kind);

// The impedance of one part of a prepared component at frequencyHz, as its step takes it: the real
// part's in the real-parts mode, else the ideal jX; a capacitor of kinds 3 and 4 with its
// susceptance floor, one of an L-C pair without it (open, 1e12 + j1e12, at 0 Hz); a resistor's R.
Impedance PartImpedance(const PreparedComponent& component, PartFamily family, double frequencyHz);

}  // namespace kestrand
