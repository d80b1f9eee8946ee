// design/real_parts.cpp: the impedances of real inductors and capacitors and their steps.
#include "design/real_parts.h"

#include <cmath>

#include "design/complex_math.h"
#include "design/constants.h"
#include "design/floors.h"
#include "design/transform.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

bool HasLoss(const PartModel& model) { return model.q > 0.0; }
bool HasSelfResonance(const PartModel& model) { return model.selfResonanceHz > 0.0; }

// The shunt step of a part: Z_part z / (Z_part + z) with the sum floored at sumFloor.
Impedance Shunt(Impedance part, Impedance z, double sumFloor) {
  Impedance s = z + part;
  if (MagnitudeBelow(s, sumFloor)) s = Impedance(sumFloor, 0.0);
  return (z * part) / s;
}

}  // namespace

double QAt(const PartModel& model, double frequencyHz) {
  if (!HasLoss(model)) return 0.0;
  if (model.law == QLaw::SquareRoot && model.qFrequencyHz > 0.0) {
    return model.q * std::sqrt(std::fabs(frequencyHz) / model.qFrequencyHz);
  }
  return model.q;
}

Impedance RealInductorImpedance(double henries, const PartModel& model, double frequencyHz) {
  const double omega = AngularFrequency(frequencyHz);
  if (omega == 0.0) return Impedance(0.0, 0.0);
  const double q = QAt(model, frequencyHz);
  const double reactance = omega * henries;
  const Impedance winding(q > 0.0 ? reactance / q : 0.0, reactance);
  if (!HasSelfResonance(model)) return winding;
  const double omegaResonance = AngularFrequency(model.selfResonanceHz);
  const double parallelCapacitance = 1.0 / (omegaResonance * omegaResonance * henries);
  // The winding's capacitance as an impedance, then the guarded parallel combination, which
  // stands an open circuit in for the lossless part at its resonance.
  const Impedance capacitance(0.0, -1.0 / (omega * parallelCapacitance));
  return ParallelZ(winding, capacitance);
}

Impedance RealCapacitorImpedance(double farads, const PartModel& model, double frequencyHz,
                                 bool floorSusceptance) {
  const double omega = AngularFrequency(frequencyHz);
  double susceptance = omega * farads;
  if (floorSusceptance && std::fabs(susceptance) < kImpedanceFloor) susceptance = kImpedanceFloor;
  if (susceptance == 0.0) return Impedance(kOpenCircuitCap, kOpenCircuitCap);
  const double reactance = -1.0 / susceptance;
  const double q = QAt(model, frequencyHz);
  const double esr = q > 0.0 && omega != 0.0 ? std::fabs(reactance) / q : 0.0;
  double leadReactance = 0.0;
  if (HasSelfResonance(model)) {
    const double omegaResonance = AngularFrequency(model.selfResonanceHz);
    leadReactance = omega / (omegaResonance * omegaResonance * farads);
  }
  return Impedance(esr, leadReactance + reactance);
}

Impedance RealPartStep(Kind kind, double henries, double farads, const PartModel& inductor,
                       const PartModel& capacitor, Impedance z, double frequencyHz) {
  switch (kind) {
    case Kind::SeriesInductor: z = z + RealInductorImpedance(henries, inductor, frequencyHz); break;
    case Kind::ShuntInductor:
      z = Shunt(RealInductorImpedance(henries, inductor, frequencyHz), z, kTightSumFloor);
      break;
    case Kind::SeriesCapacitor:
      z = z + RealCapacitorImpedance(farads, capacitor, frequencyHz, true);
      break;
    case Kind::ShuntCapacitor:
      z = Shunt(RealCapacitorImpedance(farads, capacitor, frequencyHz, true), z, kImpedanceFloor);
      break;
    case Kind::SeriesParallelLC:
      // At 0 Hz the capacitor is open and the inductor a short: the pair is a short circuit.
      if (AngularFrequency(frequencyHz) == 0.0) break;
      z = z + ParallelZ(RealInductorImpedance(henries, inductor, frequencyHz),
                        RealCapacitorImpedance(farads, capacitor, frequencyHz, false));
      break;
    case Kind::ShuntSeriesLC:
      // At 0 Hz the branch is open.
      if (AngularFrequency(frequencyHz) == 0.0) break;
      z = ParallelZ(RealInductorImpedance(henries, inductor, frequencyHz) +
                        RealCapacitorImpedance(farads, capacitor, frequencyHz, false),
                    z);
      break;
    default:
      return z;
  }
  FloorRealPart(z);
  return z;
}

Impedance PartImpedance(const PreparedComponent& c, PartFamily family, double frequencyHz) {
  const bool floored = c.kind == Kind::SeriesCapacitor || c.kind == Kind::ShuntCapacitor;
  switch (family) {
    case PartFamily::Inductor:
      if (c.realParts) return RealInductorImpedance(c.henries, c.inductorModel, frequencyHz);
      return Impedance(0.0, AngularFrequency(frequencyHz) * c.henries);
    case PartFamily::Capacitor: {
      if (c.realParts) return RealCapacitorImpedance(c.farads, c.capacitorModel, frequencyHz, floored);
      double b = AngularFrequency(frequencyHz) * c.farads;
      if (floored && std::fabs(b) < kImpedanceFloor) b = kImpedanceFloor;
      if (b == 0.0) return Impedance(kOpenCircuitCap, kOpenCircuitCap);
      return Impedance(0.0, -1.0 / b);
    }
    case PartFamily::Resistor: break;
  }
  return Impedance(c.resistance, 0.0);
}

bool HasReactiveParts(Kind kind) {
  switch (kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: case Kind::SeriesCapacitor:
    case Kind::ShuntCapacitor: case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return true;
    default:
      return false;
  }
}

}  // namespace kestrand
