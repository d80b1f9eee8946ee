// design/line.cpp: the series line, the shorted stub and the open stub at their intermediate
// lengths and at their full length.
#include "design/line.h"

#include <cmath>

#include "design/angles.h"
#include "design/complex_math.h"
#include "design/constants.h"
#include "design/floors.h"
#include "design/saturation.h"
#include "design/transform.h"
#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

constexpr double kLengthFloor = 1e-6;           // metres, also the wavelength floor
constexpr double kFrequencyFloor = 1e-6;        // hertz
constexpr double kAngularFrequencyFloor = 1e-6; // rad/s, for the lengths of partial lines
constexpr double kDenominatorFloor = 1e-6;      // of the length's conversion
constexpr double kElectricalLengthCap = 7200.0; // twenty turns bound the trace
constexpr double kSmallArgument = 1e-5;         // below this an open stub is still open
constexpr double kLineLargeArgument = 1e10;     // beyond this tanh is taken as 1 (kinds 7, 8)
constexpr double kOpenStubLargeArgument = 1e8;
constexpr double kQuarterWave = 90.0;           // degrees: a lossless shorted stub has no effect
const Impedance kOpenCircuitSubstitute(1e8, 1e8);


double Beta(double lambda) { return 2.0 * kPi / lambda; }

double FlooredWavelength(double lambda) { return lambda < kLengthFloor ? kLengthFloor : lambda; }

// The physical length, in metres, of a line t degrees long at the angular frequency omega.
double PartialLength(double tDegrees, double omega) {
  return kSpeedOfLight * ProgramRadians(tDegrees) / omega;
}

// The input impedance of a series line terminated in zl, t being tanh of its propagation.
Impedance SeriesLineInput(double zo, Impedance zl, Impedance t) {
  Impedance d = zo + zl * t;
  if (MagnitudeBelow(d, kImpedanceFloor)) d = Impedance(kImpedanceFloor, 0.0);
  return zo * (zl + zo * t) / d;
}

Impedance FlooredTanh(Impedance argument) {
  Impedance t = ComplexTanh(argument);
  if (MagnitudeBelow(t, kImpedanceFloor)) t = Impedance(kImpedanceFloor, 0.0);
  return t;
}

// Everything of the line at the frequency but its electrical length; *lambda gets c / f'.
LineParameters LineWithoutLength(const LineConstants& line, double frequencyHz, double* lambda) {
  LineParameters p;
  p.kind = line.kind;
  p.length = line.length;
  p.zo = line.zo;
  p.alpha = line.alpha;
  p.frequency = frequencyHz > kFrequencyFloor ? frequencyHz : kFrequencyFloor;
  p.omega = frequencyHz * 2.0 * kPi;
  if (std::fabs(p.omega) < kAngularFrequencyFloor) p.omega = kAngularFrequencyFloor;
  *lambda = kSpeedOfLight / p.frequency;
  p.beta = Beta(*lambda);
  p.flooredBeta = *lambda < kLengthFloor ? Beta(kLengthFloor) : p.beta;
  return p;
}

}  // namespace

LineConstants PrepareLine(const Component& line, double frequencyScale, bool raiseAttenuation) {
  LineConstants c;
  c.kind = line.kind;
  const double attenuation =
      raiseAttenuation ? RaisedToValueFloor(line.attenuation) : line.attenuation;
  double den = frequencyScale * RaisedToValueFloor(line.attenuationFrequency) * 360.0;
  if (std::fabs(den) < kDenominatorFloor) den = kDenominatorFloor;
  c.length = RaisedToValueFloor(line.lineLength) * kSpeedOfLight / den;
  if (c.length < kLengthFloor) c.length = kLengthFloor;
  c.twoPiLength = 2.0L * kPi * c.length;
  c.zo = RaisedToValueFloor(line.lineImpedance);
  c.alpha = std::fabs(attenuation / kDecibelsPerNeper) / c.length;
  return c;
}

LineParameters LineAt(const LineConstants& line, double frequencyHz) {
  double lambda = 0.0;
  LineParameters p = LineWithoutLength(line, frequencyHz, &lambda);
  // Only the series line's electrical length sees the floored wavelength. In extended precision,
  // as the program always computed it: a line of 90 degrees at its own frequency is then exactly
  // 90 degrees, where double arithmetic misses by an ulp.
  const double thetaLambda = line.kind == Kind::SeriesLine ? FlooredWavelength(lambda) : lambda;
  p.theta = static_cast<double>((line.twoPiLength / thetaLambda) * 180.0L / kPi);

  if (line.kind == Kind::ShortedStub) {
    if (p.theta == kQuarterWave) {
      p.unchanged = true;
      return p;
    }
    p.direction = p.theta > kQuarterWave ? +1 : -1;
  }
  if (p.theta > kElectricalLengthCap) {
    p.theta = kElectricalLengthCap + SaturateToInt(p.theta) % 360;
  }
  return p;
}

LineParameters ComputeLineParameters(const Design& design, const Component& line, double frequencyHz) {
  return LineAt(PrepareLine(line, UnitScale(design.frequencyUnit)), frequencyHz);
}

LineElement LineElementOf(const LineParameters& p) {
  LineElement e;
  if (p.unchanged) return e;
  e.form = LineElement::Form::None;
  e.zo = p.zo;
  const double l = p.length;
  if (p.kind == Kind::SeriesLine) {
    const Impedance gamma(p.alpha, p.beta);
    e.form = LineElement::Form::Series;
    e.propagation = gamma * l;
    e.matched = MagnitudeAbove(e.propagation, kLineLargeArgument);
    e.tanh = e.matched ? Impedance(1.0, 0.0) : ComplexTanh(e.propagation);
  } else if (p.kind == Kind::ShortedStub) {
    const Impedance gamma(p.alpha, p.flooredBeta);
    e.form = LineElement::Form::Shunt;
    e.stubImpedance = MagnitudeAbove(gamma * l, kLineLargeArgument) ? Impedance(p.zo, 0.0)
                                                                     : p.zo * ComplexTanh(gamma * l);
  } else {
    // The open stub is evaluated at the capped length, so its result turns with the trace.
    const double xc = PartialLength(p.theta, p.omega);
    const Impedance gamma(p.alpha, p.beta);
    if (MagnitudeAbove(gamma * xc, kSmallArgument)) {
      Impedance t = MagnitudeAbove(gamma * l, kOpenStubLargeArgument) ? Impedance(1.0, 0.0)
                                                                      : ComplexTanh(gamma * xc);
      if (MagnitudeBelow(t, kImpedanceFloor)) t = Impedance(kImpedanceFloor, 0.0);
      e.form = LineElement::Form::Shunt;
      e.stubImpedance = p.zo / t;
    }
  }
  return e;
}

Impedance LineResult(const LineParameters& p, Impedance zl) {
  const LineElement e = LineElementOf(p);
  Impedance z = zl;
  if (e.form == LineElement::Form::Series) {
    z = SeriesLineInput(e.zo, zl, e.tanh);
  } else if (e.form == LineElement::Form::Shunt) {
    z = ParallelZ(e.stubImpedance, zl);
  }
  FloorRealPart(z);
  return z;
}

double LengthAt(const LineParameters& p, double tDegrees) { return PartialLength(tDegrees, p.omega); }

Impedance SeriesLineAt(const LineParameters& p, Impedance zl, double tDegrees) {
  const Impedance gamma(p.alpha, p.beta);
  Impedance z = SeriesLineInput(p.zo, zl, ComplexTanh(gamma * PartialLength(tDegrees, p.omega)));
  FloorRealPart(z);
  return z;
}

Impedance ShortedStubAt(const LineParameters& p, Impedance zl, double tDegrees, double a) {
  const double x = PartialLength(tDegrees, p.omega);
  Impedance z = ParallelZ(p.zo * ComplexTanh(Impedance(a, p.flooredBeta) * x), zl);
  FloorRealPart(z);
  return z;
}

Impedance OpenStubAt(const LineParameters& p, Impedance zl, double tDegrees) {
  const Impedance gamma(p.alpha, p.flooredBeta);
  const double x = PartialLength(tDegrees, p.omega);
  Impedance z;
  if (MagnitudeAtMost(gamma * x, kSmallArgument)) {
    z = ParallelZ(zl, kOpenCircuitSubstitute);
  } else {
    z = ParallelZ(p.zo / FlooredTanh(gamma * x), zl);
  }
  FloorRealPart(z);
  return z;
}

}  // namespace kestrand
