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
// real resistance.
struct HalfMatch {
  double seriesReactance = 0.0;    // ohms
  double shuntSusceptance = 0.0;   // siemens
  double Value(ElementKind kind) const {
    return kind == ElementKind::SeriesReactance ? seriesReactance : shuntSusceptance;
  }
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

// Two L sections back to back through the virtual resistance: for a Pi the shunt element at each
// end and the two series elements joined in the middle, for a T the reverse. Four networks, the
// signs of the two halves.
void BackToBack(Complex load, double z0, double virtualResistance, bool pi, FormNetworks& form) {
  const ElementKind outer = pi ? ElementKind::ShuntSusceptance : ElementKind::SeriesReactance;
  const ElementKind inner = pi ? ElementKind::SeriesReactance : ElementKind::ShuntSusceptance;
  const Complex virtualLoad(virtualResistance, 0.0);
  for (int sourceSign : kSigns) {
    for (int loadSign : kSigns) {
      // A Pi's load half ends in its shunt element at the load, a T's in its series element.
      const HalfMatch atLoad = pi ? ShuntAtLoad(load, virtualResistance, loadSign)
                                  : SeriesAtLoad(load, virtualResistance, loadSign);
      const HalfMatch atSource = pi ? SeriesAtLoad(virtualLoad, z0, sourceSign)
                                    : ShuntAtLoad(virtualLoad, z0, sourceSign);
      ElementNetwork network;
      Append(network, outer, atSource.Value(outer), z0);
      Append(network, inner, atSource.Value(inner) + atLoad.Value(inner), z0);
      Append(network, outer, atLoad.Value(outer), z0);
      AppendUnique(form.networks, std::move(network));
    }
  }
}

}  // namespace

FormNetworks LSections(Complex load, double z0) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form)) return form;
  const Complex y = 1.0 / load;
  // The section's two elements in strip order, the series one first when seriesFirst.
  auto add = [&](const HalfMatch& half, bool seriesFirst) {
    const ElementKind first = seriesFirst ? ElementKind::SeriesReactance : ElementKind::ShuntSusceptance;
    const ElementKind second = seriesFirst ? ElementKind::ShuntSusceptance : ElementKind::SeriesReactance;
    ElementNetwork network;
    Append(network, first, half.Value(first), z0);
    Append(network, second, half.Value(second), z0);
    AppendUnique(form.networks, std::move(network));
  };
  // On the boundary the root is zero and one element is left: the two variants meet there.
  if (y.real() * z0 <= 1.0 + kBoundarySlack) {
    for (int sign : kSigns) add(ShuntAtLoad(load, z0, sign), true);
  } else {
    form.notes.push_back(
        "No L section with its shunt element at the load: that needs a load conductance below "
        "1/Z0.");
  }
  if (load.real() <= z0 * (1.0 + kBoundarySlack)) {
    for (int sign : kSigns) add(SeriesAtLoad(load, z0, sign), false);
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
  BackToBack(load, z0, std::max(z0, ParallelResistance(load)) / (1.0 + q * q), true, form);
  return form;
}

FormNetworks TeeNetworks(Complex load, double z0, double q) {
  FormNetworks form;
  if (!MatchableLoad(load, z0, form) || !UsableQ(q, LeastTeeQ(load, z0), "T", form)) return form;
  BackToBack(load, z0, std::min(z0, load.real()) * (1.0 + q * q), false, form);
  return form;
}

}  // namespace kestrand
