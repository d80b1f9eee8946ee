// design/transform.cpp: the step of one component at one frequency, the guarded parallel
// combination, and the load at every sweep point.
#include "design/transform.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "design/complex_math.h"
#include "design/constants.h"
#include "design/floors.h"
#include "design/real_parts.h"
#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

// The new impedance of the lumped kind K (1..6, 12, 13). At 0 Hz the capacitor of an L-C pair is
// open and -1 / (omega C) has no value: the pair is then taken at that limit (the inductor alone
// in kind 12, an open branch in kind 13) and *traced is cleared, since the pair's sweep from 0 Hz
// to the point's frequency is empty.
template <Kind K>
Impedance Lumped(const PreparedComponent& c, Impedance z, double omega, bool* traced) {
  const Impedance j(0.0, 1.0);
  *traced = true;
  if constexpr (K == Kind::SeriesInductor) {
    const double x = InductorReactance(c, omega);
    return z + j * x;
  } else if constexpr (K == Kind::ShuntInductor) {
    const double xl = InductorReactance(c, omega);
    Impedance s = z + j * xl;
    if (MagnitudeBelow(s, kTightSumFloor)) s = Impedance(kTightSumFloor, 0.0);
    return (z * (j * xl)) / s;
  } else if constexpr (K == Kind::SeriesCapacitor) {
    const double b = CapacitorSusceptance(c, omega);
    return z + j * (-1.0 / b);
  } else if constexpr (K == Kind::ShuntCapacitor) {
    const double b = CapacitorSusceptance(c, omega);
    const Impedance zc = j * (-1.0 / b);
    Impedance s = z + zc;
    if (MagnitudeBelow(s, kImpedanceFloor)) s = Impedance(kImpedanceFloor, 0.0);
    return (z * zc) / s;
  } else if constexpr (K == Kind::SeriesResistor) {
    return z + c.resistance;
  } else if constexpr (K == Kind::ShuntResistor) {
    Impedance s = z + c.resistance;
    if (MagnitudeBelow(s, kImpedanceFloor)) s = Impedance(kImpedanceFloor, 0.0);
    return (c.resistance * z) / s;
  } else {
    static_assert(K == Kind::SeriesParallelLC || K == Kind::ShuntSeriesLC);
    const LCPairReactances pair = LCPairAt(c, omega);
    if constexpr (K == Kind::SeriesParallelLC) {
      if (pair.capacitorOpen) {
        *traced = false;
        return z + j * pair.xl;
      }
      return z + ParallelZ(j * pair.xl, j * pair.xc);
    } else {
      if (pair.capacitorOpen) {
        *traced = false;
        return z;
      }
      const Impedance zs = j * pair.xc + j * pair.xl;
      return ParallelZ(zs, z);
    }
  }
}

// The new impedance by the rule of kind K, its real part floored; the transformer is the plain
// (z k) k of drag tuning with PlainTransformer, else left alone for a ratio of exactly 1. Kinds
// without a rule (EmptySlot stands for them all) leave z.
template <Kind K, bool PlainTransformer>
Impedance Rule(const PreparedComponent& c, Impedance z, double frequencyHz, StepEffect* effect) {
  *effect = StepEffect::Unchanged;
  if constexpr (K == Kind::SeriesLine || K == Kind::ShortedStub || K == Kind::OpenStub) {
    const LineParameters p = LineAt(c.line, frequencyHz);
    if (!p.unchanged) {
      z = LineResult(p, z);
      *effect = StepEffect::Moved;
    }
  } else if constexpr (K == Kind::Transformer) {
    const Impedance zNew = (z * c.turnsRatio) * c.turnsRatio;
    if (PlainTransformer) return zNew;
    // A ratio of exactly 1 leaves the point where it is and draws nothing.
    if (zNew != z) {
      z = zNew;
      FloorRealPart(z);
      *effect = StepEffect::Moved;
    }
  } else if constexpr (K != Kind::EmptySlot) {
    bool traced = true;
    z = Lumped<K>(c, z, AngularFrequency(frequencyHz), &traced);
    FloorRealPart(z);
    *effect = traced ? StepEffect::Moved : StepEffect::MovedUntraced;
  }
  return z;
}

// Calls f with the kind as a compile-time constant, EmptySlot for every kind without a rule.
template <typename F>
decltype(auto) WithKind(Kind kind, F&& f) {
  switch (kind) {
    case Kind::SeriesInductor: return f(std::integral_constant<Kind, Kind::SeriesInductor>{});
    case Kind::ShuntInductor: return f(std::integral_constant<Kind, Kind::ShuntInductor>{});
    case Kind::SeriesCapacitor: return f(std::integral_constant<Kind, Kind::SeriesCapacitor>{});
    case Kind::ShuntCapacitor: return f(std::integral_constant<Kind, Kind::ShuntCapacitor>{});
    case Kind::SeriesResistor: return f(std::integral_constant<Kind, Kind::SeriesResistor>{});
    case Kind::ShuntResistor: return f(std::integral_constant<Kind, Kind::ShuntResistor>{});
    case Kind::SeriesLine: return f(std::integral_constant<Kind, Kind::SeriesLine>{});
    case Kind::ShortedStub: return f(std::integral_constant<Kind, Kind::ShortedStub>{});
    case Kind::OpenStub: return f(std::integral_constant<Kind, Kind::OpenStub>{});
    case Kind::Transformer: return f(std::integral_constant<Kind, Kind::Transformer>{});
    case Kind::SeriesParallelLC: return f(std::integral_constant<Kind, Kind::SeriesParallelLC>{});
    case Kind::ShuntSeriesLC: return f(std::integral_constant<Kind, Kind::ShuntSeriesLC>{});
    default: return f(std::integral_constant<Kind, Kind::EmptySlot>{});
  }
}

}  // namespace

double AngularFrequency(double frequencyHz) { return frequencyHz * (2.0 * kPi); }

double InductorReactance(const PreparedComponent& c, double omega) { return omega * c.henries; }

double CapacitorSusceptance(const PreparedComponent& c, double omega) {
  const double b = omega * c.farads;
  return std::fabs(b) < kImpedanceFloor ? kImpedanceFloor : b;
}

LCPairReactances LCPairAt(const PreparedComponent& c, double omega) {
  LCPairReactances pair;
  pair.xl = InductorReactance(c, omega);
  const double wc = omega * c.farads;
  pair.xc = wc != 0.0 ? -1.0 / wc : 0.0;
  pair.capacitorOpen = wc == 0.0 || !std::isfinite(pair.xc);
  return pair;
}

Impedance ParallelZ(Impedance a, Impedance b) {
  const Impedance s = a + b;
  Impedance p;
  if (MagnitudeBelow(s, kTightSumFloor)) {
    p = (a * b) / kTightSumFloor;
  } else {
    p = (a * b) / s;
  }
  if (MagnitudeAtLeast(p, kOpenCircuitCap)) p = Impedance(kOpenCircuitCap, kOpenCircuitCap);
  return p;
}

bool IsLumpedKind(Kind kind) {
  switch (kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: case Kind::SeriesCapacitor:
    case Kind::ShuntCapacitor: case Kind::SeriesResistor: case Kind::ShuntResistor:
    case Kind::SeriesParallelLC: case Kind::ShuntSeriesLC:
      return true;
    default:
      return false;
  }
}

bool IsLineKind(Kind kind) {
  return kind == Kind::SeriesLine || kind == Kind::ShortedStub || kind == Kind::OpenStub;
}

namespace {

// The multipliers of the design's three units.
struct UnitScales {
  double frequency, capacitance, inductance;
};

UnitScales ScalesOf(const Design& design) {
  return {UnitScale(design.frequencyUnit), UnitScale(design.capacitanceUnit),
          UnitScale(design.inductanceUnit)};
}

PreparedComponent Prepare(const UnitScales& scales, const PartOptions& options,
                          const Component& component, bool forTuning) {
  PreparedComponent c;
  c.kind = component.kind;
  c.resistance = RaisedToValueFloor(component.resistance);
  c.farads = CapacitanceToFaradsAt(RaisedToValueFloor(component.capacitance), scales.capacitance);
  c.henries = InductanceToHenriesAt(RaisedToValueFloor(component.inductance), scales.inductance);
  double secondary = RaisedToValueFloor(component.secondaryTurns);
  if (std::fabs(secondary) < kImpedanceFloor) secondary = kImpedanceFloor;
  c.turnsRatio = RaisedToValueFloor(component.primaryTurns) / secondary;
  if (IsLineKind(component.kind)) {
    const bool raiseAttenuation = forTuning && component.kind != Kind::OpenStub;
    c.line = PrepareLine(component, scales.frequency, raiseAttenuation);
  }
  if (options.realParts && HasReactiveParts(component.kind)) {
    c.realParts = true;
    c.inductorModel = EffectiveModel(options, component.parts, PartFamily::Inductor);
    c.capacitorModel = EffectiveModel(options, component.parts, PartFamily::Capacitor);
  }
  return c;
}

// The step of a component of real parts; the trace follows a straight line in the impedance or
// admittance plane.
Impedance RealStep(const PreparedComponent& c, Impedance z, double frequencyHz, StepEffect* effect) {
  *effect = StepEffect::MovedReal;
  return RealPartStep(c.kind, c.henries, c.farads, c.inductorModel, c.capacitorModel, z, frequencyHz);
}

}  // namespace

PreparedComponent PrepareComponent(const Design& design, const Component& component,
                                   bool forTuning) {
  return Prepare(ScalesOf(design), design.parts, component, forTuning);
}

PreparedNetwork PrepareNetwork(const Design& design, bool forTuning, int fromSlot) {
  const UnitScales scales = ScalesOf(design);
  PreparedNetwork network;
  for (std::size_t slot = static_cast<std::size_t>(std::max(fromSlot, 0)); slot < network.size();
       ++slot)
    network[slot] = Prepare(scales, design.parts, design.components[slot], forTuning);
  return network;
}

Impedance SweepStep(const PreparedComponent& c, Impedance z, double frequencyHz,
                    StepEffect* effect) {
  if (c.realParts) return RealStep(c, EntryFloored(z), frequencyHz, effect);
  return WithKind(c.kind, [&](auto kind) {
    return Rule<decltype(kind)::value, false>(c, EntryFloored(z), frequencyHz, effect);
  });
}

void SweepSteps(const PreparedComponent& c, std::span<const double> frequenciesHz,
                std::span<const Impedance> in, std::span<Impedance> out,
                std::span<StepEffect> effects) {
  if (c.realParts) {
    for (std::size_t k = 0; k < frequenciesHz.size(); ++k)
      out[k] = RealStep(c, EntryFloored(in[k]), frequenciesHz[k], &effects[k]);
    return;
  }
  WithKind(c.kind, [&](auto kind) {
    // One loop per kind, so that the points, independent of each other, run side by side.
    for (std::size_t k = 0; k < frequenciesHz.size(); ++k) {
      out[k] = Rule<decltype(kind)::value, false>(c, EntryFloored(in[k]), frequenciesHz[k],
                                                  &effects[k]);
    }
  });
}

Impedance TuningStep(const PreparedComponent& c, Impedance z, double frequencyHz) {
  if (MagnitudeBelow(z, kValueFloor)) z = Impedance(kValueFloor, 0.0);
  StepEffect effect;
  if (c.realParts) return RealStep(c, z, frequencyHz, &effect);
  return WithKind(c.kind, [&](auto kind) {
    return Rule<decltype(kind)::value, true>(c, z, frequencyHz, &effect);
  });
}

void InterpolateComplexLoad(const Design& design, double fLow, double fHigh,
                            std::span<Impedance> loads) {
  const int count = static_cast<int>(loads.size());
  if (count < 1) return;

  const ComplexLoadTable& rows = design.complexLoad;
  int valid = 0;
  while (valid < kComplexLoadRows &&
         rows[static_cast<std::size_t>(valid)].frequencyMHz >
             (valid == 0 ? 0.0 : rows[static_cast<std::size_t>(valid - 1)].frequencyMHz)) {
    ++valid;
  }
  const double scale = 1e6 / UnitScale(design.frequencyUnit);

  // The brackets are kept in single precision, as the tables were made with.
  struct Bracket {
    float frequency, resistance, reactance;
  };
  auto rowBracket = [&](int i) {
    const ComplexLoadRow& row = rows[static_cast<std::size_t>(i)];
    return Bracket{static_cast<float>(row.frequencyMHz * scale),
                   static_cast<float>(row.resistance), static_cast<float>(row.reactance)};
  };
  Bracket lower, upper;
  int next = 2;
  if (valid < 2) {
    const float r = static_cast<float>(rows[0].resistance);
    const float x = static_cast<float>(rows[0].reactance);
    lower = Bracket{0.0f, r, x};
    upper = Bracket{1e25f, r, x};
  } else {
    lower = rowBracket(0);
    upper = rowBracket(1);
  }

  for (int k = 0; k < count; ++k) {
    const double f = count >= 2 ? fLow + (fHigh - fLow) * k / (count - 1) : fLow;
    while (next < valid && upper.frequency < f) {
      lower = upper;
      upper = rowBracket(next);
      ++next;
    }
    const double width = static_cast<double>(upper.frequency) - lower.frequency;
    double r = upper.resistance;
    double x = upper.reactance;
    // Rows that fall on one single-precision frequency make a step, not a slope.
    if (width != 0.0 && !std::isnan(width)) {
      const double along = f - lower.frequency;
      r = lower.resistance + (static_cast<double>(upper.resistance) - lower.resistance) * along / width;
      x = lower.reactance + (static_cast<double>(upper.reactance) - lower.reactance) * along / width;
    }
    loads[static_cast<std::size_t>(k)] = Impedance(r, x);
  }
}

std::vector<Impedance> InterpolateComplexLoad(const Design& design, double fLow, double fHigh,
                                              int count) {
  std::vector<Impedance> loads(count < 1 ? 0 : static_cast<std::size_t>(count));
  InterpolateComplexLoad(design, fLow, fHigh, std::span<Impedance>(loads));
  return loads;
}

}  // namespace kestrand
