// design/point_figures.cpp: impedance, admittance, S11, reflection coefficient and VSWR of one
// sweep point, computed the same way wherever they are shown.
#include "design/point_figures.h"

#include <algorithm>
#include <cmath>

#include "design/angles.h"
#include "design/constants.h"
#include "design/units.h"

namespace kestrand {
namespace {

// A reflection coefficient of magnitude exactly 1 would divide by zero; the denominator takes
// this instead, so a total reflection shows a VSWR of about 2e7.
constexpr double kTotalReflectionDenominator = 0.9999999;
constexpr double kGammaFloor = 1e-30;  // S11 of a perfect match is -600 dB, not -infinity

}  // namespace

double S11Decibels(double magnitude) { return 20.0 * std::log10(std::max(magnitude, kGammaFloor)); }

double ReturnLossDecibels(double magnitude) { return -S11Decibels(magnitude); }

double Vswr(double magnitude) {
  const double w = magnitude == 1.0 ? kTotalReflectionDenominator : magnitude;
  return (1.0 + magnitude) / (1.0 - w);
}

PointFigures FiguresOf(double frequencyHz, Impedance gamma, double z0, int frequencyUnit) {
  PointFigures figures;
  const Impedance g = gamma;
  figures.frequency = frequencyHz / UnitScale(frequencyUnit);
  figures.z = Impedance(z0 * (1.0 + g.real()), z0 * g.imag()) / Impedance(1.0 - g.real(), -g.imag());
  figures.y = 1.0 / figures.z;
  figures.magnitude = std::abs(g);
  figures.s11Decibels = S11Decibels(figures.magnitude);
  // A zero gamma has no direction; its signed zeros must not turn into 180 degrees.
  figures.angleDegrees =
      g == Impedance(0.0, 0.0) ? 0.0 : ProgramDegrees(std::atan2(g.imag(), g.real()));
  figures.vswr = Vswr(figures.magnitude);
  return figures;
}

PointFigures FiguresOf(const SweepResult& result, int k, double z0, int frequencyUnit) {
  const auto point = static_cast<std::size_t>(k);
  if (k < 0 || point >= result.gamma.size()) return FiguresOf(0.0, Impedance(), z0, frequencyUnit);
  return FiguresOf(result.frequencyHz[point], result.gamma[point], z0, frequencyUnit);
}

}  // namespace kestrand
