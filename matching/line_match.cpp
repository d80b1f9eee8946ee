// matching/line_match.cpp: the stub and quarter-wave matches, in lossless lines.
#include "matching/line_match.h"

#include <cmath>
#include <numbers>

namespace kestrand {
namespace {

using Complex = std::complex<double>;

constexpr double kTurn = 2.0 * std::numbers::pi;  // radians in one wavelength of line

// An angle brought into [0, pi): a length of line within half a wavelength that does the same.
double WithinHalfTurn(double radians) {
  double a = std::fmod(radians, std::numbers::pi);
  if (a < 0.0) a += std::numbers::pi;
  return a;
}

// The impedance at the far end of a lossless line of zo, electrical length theta (radians),
// terminated in z.
Complex AlongLine(Complex z, double zo, double theta) {
  const double c = std::cos(theta), s = std::sin(theta);
  return zo * (z * c + Complex(0.0, zo * s)) / (zo * c + Complex(0.0, 1.0) * z * s);
}

void AppendLine(ElementNetwork& network, ElementKind kind, double radians, double zo) {
  if (radians > kNegligibleShare) network.push_back({kind, radians / kTurn, zo});
}

// The electrical lengths (radians, within half a wavelength) of a line of z0 after which the
// load's conductance is 1/z0: the roots t = tan(beta d) of the textbook's quadratic, and the
// quarter wave that stands for the infinite root when the load's resistance is z0.
std::vector<double> StubPositions(Complex load, double z0) {
  const double r = load.real(), x = load.imag();
  std::vector<double> positions;
  if (std::abs(r - z0) > 1e-12 * z0) {
    const double root = std::sqrt(r * ((z0 - r) * (z0 - r) + x * x) / z0);
    for (double sign : {+1.0, -1.0}) positions.push_back(WithinHalfTurn(std::atan((x + sign * root) / (r - z0))));
  } else {
    positions.push_back(WithinHalfTurn(std::atan(-x / (2.0 * z0))));
    positions.push_back(std::numbers::pi / 2.0);
  }
  if (positions[0] == positions[1]) positions.pop_back();
  return positions;
}

}  // namespace

FormNetworks StubMatches(Complex load, double z0) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form)) return form;
  for (double position : StubPositions(load, z0)) {
    // The stub must bring the susceptance left at its node to zero: stubSusceptance = -B.
    const double b = (1.0 / AlongLine(load, z0, position)).imag();
    const double stubShare = -b * z0;
    // An open stub is j Y0 tan(beta l), a shorted one -j Y0 cot(beta l).
    const double open = WithinHalfTurn(std::atan(stubShare));
    const double shorted = WithinHalfTurn(std::atan(-1.0 / stubShare));
    for (const auto& [kind, length] : {std::pair{ElementKind::OpenStub, open},
                                       std::pair{ElementKind::ShortedStub, shorted}}) {
      ElementNetwork network;
      if (std::abs(stubShare) > kNegligibleShare) AppendLine(network, kind, length, z0);
      AppendLine(network, ElementKind::SeriesLine, position, z0);
      // Without a stub the open and the shorted variant are the same line.
      if (network.size() == 1 && kind == ElementKind::ShortedStub) continue;
      if (!network.empty()) form.networks.push_back(std::move(network));
    }
  }
  return form;
}

FormNetworks QuarterWaveMatches(Complex load, double z0) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form)) return form;
  constexpr double kQuarterWave = kTurn / 4.0;
  if (std::abs(load.imag()) <= kNegligibleShare * std::abs(load)) {
    ElementNetwork network;
    AppendLine(network, ElementKind::SeriesLine, kQuarterWave, std::sqrt(z0 * load.real()));
    form.networks.push_back(std::move(network));
    return form;
  }
  // Towards the source the reflection turns by -2 beta d: real where its angle is 0 (the voltage
  // maximum, resistance z0 s) or pi (the minimum, z0 / s).
  const Complex gamma = (load - z0) / (load + z0);
  const double rho = std::abs(gamma), angle = std::arg(gamma);
  const double vswr = (1.0 + rho) / (1.0 - rho);
  for (const auto& [turn, resistance] :
       {std::pair{angle / 2.0, z0 * vswr}, std::pair{(angle + std::numbers::pi) / 2.0, z0 / vswr}}) {
    ElementNetwork network;
    AppendLine(network, ElementKind::SeriesLine, kQuarterWave, std::sqrt(z0 * resistance));
    AppendLine(network, ElementKind::SeriesLine, WithinHalfTurn(turn), z0);
    form.networks.push_back(std::move(network));
  }
  return form;
}

}  // namespace kestrand
