// matching/lumped_match.cpp: L sections, Pi and T networks from the two half-steps that turn an
// impedance into a chosen resistance.
#include "matching/lumped_match.h"

#include <algorithm>
#include <cmath>

#include "design/c_format.h"

namespace kestrand {
namespace {

using Complex = std::complex<double>;

// One half of a lumped match: a series reactance and a shunt susceptance that bring a load to a
// real resistance, and the Q of the node between them.
struct HalfMatch {
  double seriesReactance = 0.0;    // ohms
  double shuntSusceptance = 0.0;   // siemens
  double nodeQ = 0.0;
};

// The shunt element across z, then the series element towards the source, bringing z to the
// resistance target: (b_z + B)^2 = G (1/target - G) for the load's admittance G + j b_z. Exists
// while G < 1/target; sign picks the root.
HalfMatch ShuntAtLoad(Complex z, double target, int sign) {
  const Complex y = 1.0 / z;
  const double g = y.real();
  const double u = sign * std::sqrt(std::max(0.0, g * (1.0 / target - g)));
  HalfMatch half;
  half.shuntSusceptance = u - y.imag();
  half.seriesReactance = u / (g * g + u * u);
  half.nodeQ = std::abs(u) / g;
  return half;
}

// The series element with z, then the shunt element towards the source, bringing z to the
// conductance 1/target: (x_z + X)^2 = R (target - R). Exists while R < target.
HalfMatch SeriesAtLoad(Complex z, double target, int sign) {
  const double r = z.real();
  const double v = sign * std::sqrt(std::max(0.0, r * (target - r)));
  HalfMatch half;
  half.seriesReactance = v - z.imag();
  half.shuntSusceptance = v / (r * r + v * v);
  half.nodeQ = std::abs(v) / r;
  return half;
}

// Appends the element unless it is negligible against the reference z0.
void Append(ElementNetwork& network, ElementKind kind, double value, double z0) {
  const double scale = kind == ElementKind::SeriesReactance ? z0 : 1.0 / z0;
  if (std::abs(value) > kNegligibleShare * scale) network.push_back({kind, value, 0.0});
}

void AppendUnique(std::vector<ElementNetwork>& networks, ElementNetwork network) {
  if (network.empty()) return;
  if (std::find(networks.begin(), networks.end(), network) == networks.end())
    networks.push_back(std::move(network));
}

double ParallelResistance(Complex load) { return 1.0 / (1.0 / load).real(); }

double LeastQ(double a, double b) {
  const double high = std::max(a, b), low = std::min(a, b);
  return std::sqrt(high / low - 1.0);
}

// A loaded Q that a Pi or T network can use here, else the note why not.
bool UsableQ(double q, double least, const char* network, FormNetworks& form) {
  if (std::isfinite(q) && q > least) return true;
  form.notes.push_back(CFormat("No %s network for a loaded Q of %.3g: this load needs a Q above %.3g.",
                               network, q, least));
  return false;
}

constexpr int kSigns[] = {+1, -1};

// A load within rounding of a boundary of an L section counts as on it (the root is then zero).
constexpr double kBoundarySlack = 1e-12;

}  // namespace

FormNetworks LSections(Complex load, double z0) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form)) return form;
  const Complex y = 1.0 / load;
  // On the boundary the root is zero and one element is left: the two variants meet there.
  if (y.real() * z0 <= 1.0 + kBoundarySlack) {
    for (int sign : kSigns) {
      const HalfMatch half = ShuntAtLoad(load, z0, sign);
      ElementNetwork network;
      Append(network, ElementKind::SeriesReactance, half.seriesReactance, z0);
      Append(network, ElementKind::ShuntSusceptance, half.shuntSusceptance, z0);
      AppendUnique(form.networks, std::move(network));
    }
  } else {
    form.notes.push_back(
        "No L section with its shunt element at the load: that needs a load conductance below "
        "1/Z0.");
  }
  if (load.real() <= z0 * (1.0 + kBoundarySlack)) {
    for (int sign : kSigns) {
      const HalfMatch half = SeriesAtLoad(load, z0, sign);
      ElementNetwork network;
      Append(network, ElementKind::ShuntSusceptance, half.shuntSusceptance, z0);
      Append(network, ElementKind::SeriesReactance, half.seriesReactance, z0);
      AppendUnique(form.networks, std::move(network));
    }
  } else {
    form.notes.push_back(
        "No L section with its series element at the load: that needs a load resistance below Z0.");
  }
  return form;
}

double LeastPiQ(Complex load, double z0) { return LeastQ(z0, ParallelResistance(load)); }

double LeastTeeQ(Complex load, double z0) { return LeastQ(z0, load.real()); }

FormNetworks PiNetworks(Complex load, double z0, double q) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form) || !UsableQ(q, LeastPiQ(load, z0), "Pi", form)) return form;
  const double virtualResistance = std::max(z0, ParallelResistance(load)) / (1.0 + q * q);
  for (int sourceSign : kSigns) {
    for (int loadSign : kSigns) {
      const HalfMatch atLoad = ShuntAtLoad(load, virtualResistance, loadSign);
      const HalfMatch atSource = SeriesAtLoad(Complex(virtualResistance, 0.0), z0, sourceSign);
      ElementNetwork network;
      Append(network, ElementKind::ShuntSusceptance, atSource.shuntSusceptance, z0);
      Append(network, ElementKind::SeriesReactance,
             atSource.seriesReactance + atLoad.seriesReactance, z0);
      Append(network, ElementKind::ShuntSusceptance, atLoad.shuntSusceptance, z0);
      AppendUnique(form.networks, std::move(network));
    }
  }
  return form;
}

FormNetworks TeeNetworks(Complex load, double z0, double q) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form) || !UsableQ(q, LeastTeeQ(load, z0), "T", form)) return form;
  const double virtualResistance = std::min(z0, load.real()) * (1.0 + q * q);
  for (int sourceSign : kSigns) {
    for (int loadSign : kSigns) {
      const HalfMatch atLoad = SeriesAtLoad(load, virtualResistance, loadSign);
      const HalfMatch atSource = ShuntAtLoad(Complex(virtualResistance, 0.0), z0, sourceSign);
      ElementNetwork network;
      Append(network, ElementKind::SeriesReactance, atSource.seriesReactance, z0);
      Append(network, ElementKind::ShuntSusceptance,
             atSource.shuntSusceptance + atLoad.shuntSusceptance, z0);
      Append(network, ElementKind::SeriesReactance, atLoad.seriesReactance, z0);
      AppendUnique(form.networks, std::move(network));
    }
  }
  return form;
}

}  // namespace kestrand
