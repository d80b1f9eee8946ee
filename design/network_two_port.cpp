// design/network_two_port.cpp: the chain (ABCD) matrix of the network, component by component,
// and its scattering parameters.
#include "design/network_two_port.h"

#include <algorithm>
#include <cmath>

#include "design/complex_math.h"
#include "design/constants.h"
#include "design/floors.h"
#include "design/line.h"
#include "design/real_parts.h"
#include "design/transform.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// A chain matrix kept as m / transmission: a line's matrix holds cosh of its propagation, which
// overflows once the loss passes about 6000 dB, so each line enters as its matrix divided by that
// cosh, and the product of the 1 / cosh factors is kept apart. The scattering parameters need
// only ratios of m and the transmission (S21 = 2 transmission / (A + B / z0 + C z0 + D) of m).
struct Chain {
  Impedance a{1.0, 0.0}, b{0.0, 0.0}, c{0.0, 0.0}, d{1.0, 0.0};
  Impedance transmission{1.0, 0.0};

  // This chain followed, towards the load, by the matrix (ea eb; ec ed).
  void Then(Impedance ea, Impedance eb, Impedance ec, Impedance ed) {
    const Impedance na = a * ea + b * ec;
    const Impedance nb = a * eb + b * ed;
    const Impedance nc = c * ea + d * ec;
    const Impedance nd = c * eb + d * ed;
    a = na;
    b = nb;
    c = nc;
    d = nd;
  }
  void Series(Impedance z) { Then(1.0, z, 0.0, 1.0); }
  void Shunt(Impedance z) {
    if (MagnitudeBelow(z, kTightSumFloor)) z = Impedance(kTightSumFloor, 0.0);
    Then(1.0, 0.0, 1.0 / z, 1.0);
  }
};

// 1 / cosh(w) without overflow. Near a zero of cosh (a lossless line an odd number of quarter
// waves long) only cosh itself is accurate, so it is taken as it is while it cannot overflow;
// beyond, 2 e^-|w| / (1 + e^-2|w|), which then has nothing left to cancel.
Impedance Sech(Impedance w) {
  constexpr double kCoshRange = 350.0;  // cosh(350) is about 5e151, far from overflowing
  if (w.real() < 0.0) w = -w;
  if (w.real() < kCoshRange) return 1.0 / std::cosh(w);
  const Impedance e = std::exp(-w);
  return 2.0 * e / (1.0 + e * e);
}

// A component of real parts: the impedances of its parts in series or in shunt, a pair's
// combined as its step combines them.
void AddRealParts(const PreparedComponent& c, double frequencyHz, Chain& chain) {
  const Impedance zl = PartImpedance(c, PartFamily::Inductor, frequencyHz);
  const Impedance zc = PartImpedance(c, PartFamily::Capacitor, frequencyHz);
  switch (c.kind) {
    case Kind::SeriesInductor: chain.Series(zl); break;
    case Kind::ShuntInductor: chain.Shunt(zl); break;
    case Kind::SeriesCapacitor: chain.Series(zc); break;
    case Kind::ShuntCapacitor: chain.Shunt(zc); break;
    case Kind::SeriesParallelLC:
      if (AngularFrequency(frequencyHz) != 0.0) chain.Series(ParallelZ(zl, zc));
      break;
    case Kind::ShuntSeriesLC:
      if (AngularFrequency(frequencyHz) != 0.0) chain.Shunt(zl + zc);
      break;
    default:
      break;
  }
}

void AddComponent(const PreparedComponent& c, double frequencyHz, Chain& chain) {
  if (c.realParts) {
    AddRealParts(c, frequencyHz, chain);
    return;
  }
  const double omega = AngularFrequency(frequencyHz);
  const Impedance j(0.0, 1.0);
  switch (c.kind) {
    case Kind::SeriesInductor: chain.Series(j * InductorReactance(c, omega)); break;
    case Kind::ShuntInductor: chain.Shunt(j * InductorReactance(c, omega)); break;
    case Kind::SeriesCapacitor: chain.Series(j * (-1.0 / CapacitorSusceptance(c, omega))); break;
    case Kind::ShuntCapacitor: chain.Shunt(j * (-1.0 / CapacitorSusceptance(c, omega))); break;
    case Kind::SeriesResistor: chain.Series(c.resistance); break;
    case Kind::ShuntResistor: chain.Shunt(c.resistance); break;
    case Kind::SeriesParallelLC: {
      const LCPairReactances pair = LCPairAt(c, omega);
      chain.Series(pair.capacitorOpen ? j * pair.xl : ParallelZ(j * pair.xl, j * pair.xc));
      break;
    }
    case Kind::ShuntSeriesLC: {
      const LCPairReactances pair = LCPairAt(c, omega);
      if (!pair.capacitorOpen) chain.Shunt(j * pair.xc + j * pair.xl);
      break;
    }
    case Kind::Transformer: chain.Then(c.turnsRatio, 0.0, 0.0, 1.0 / c.turnsRatio); break;
    case Kind::SeriesLine:
    case Kind::ShortedStub:
    case Kind::OpenStub: {
      const LineElement e = LineElementOf(LineAt(c.line, frequencyHz));
      if (e.form == LineElement::Form::Series) {
        // The matrix over cosh: (1, zo tanh; tanh / zo, 1). A line the step takes as matched
        // passes nothing through.
        chain.Then(1.0, e.zo * e.tanh, e.tanh / e.zo, 1.0);
        chain.transmission *= e.matched ? Impedance(0.0, 0.0) : Sech(e.propagation);
      } else if (e.form == LineElement::Form::Shunt) {
        chain.Shunt(e.stubImpedance);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

ScatteringMatrix NetworkScattering(const PreparedNetwork& network, int lastSlot, double z0,
                                   double frequencyHz) {
  Chain chain;
  const int last = std::clamp(lastSlot, 0, kLastSlotMax);
  for (int slot = 0; slot <= last; ++slot) {
    AddComponent(network[static_cast<std::size_t>(slot)], frequencyHz, chain);
  }
  const Impedance bz = chain.b / z0;
  const Impedance cz = chain.c * z0;
  const Impedance denominator = chain.a + bz + cz + chain.d;
  ScatteringMatrix s;
  s.s11 = (chain.a + bz - cz - chain.d) / denominator;
  s.s22 = (-chain.a + bz - cz + chain.d) / denominator;
  // Every element is reciprocal (its chain matrix has determinant 1), so is the network.
  s.s21 = 2.0 * chain.transmission / denominator;
  s.s12 = s.s21;
  return s;
}

ScatteringMatrix NetworkScattering(const Design& design, double frequencyHz) {
  return NetworkScattering(PrepareNetwork(design), LastSlot(design),
                           FlooredReference(design.sourceImpedance), frequencyHz);
}

Impedance LoadedReflection(const ScatteringMatrix& s, double z0, Impedance load) {
  const Impedance gammaLoad = (load - z0) / (load + z0);
  return s.s11 + s.s12 * s.s21 * gammaLoad / (1.0 - s.s22 * gammaLoad);
}

}  // namespace kestrand
