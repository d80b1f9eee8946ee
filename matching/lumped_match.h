// matching/lumped_match.h: the lumped matching networks in closed form: the two-element L sections
// and the Pi and T networks of a chosen loaded Q.
#pragma once
#include <complex>

#include "matching/match_elements.h"

namespace kestrand {

// Every two-element L section that matches load to the real source z0 (> 0) at one frequency,
// in strip order:
//  - series element at the source, shunt element at the load, which exists while the load's
//    conductance is below 1/z0;
//  - shunt element at the source, series element at the load, which exists while the load's
//    resistance is below z0.
// Each has two solutions (the signs of the square root), one when the root is zero. An element
// whose reactance or susceptance is negligible is left out; a matched load gives no network. A
// load without positive, finite resistance gives none, with a note.
FormNetworks LSections(std::complex<double> load, double z0);

// Pi networks (shunt, series, shunt) for the loaded Q q: the network is two L sections back to
// back through a virtual resistance Rv = Rh / (1 + q^2) below both ends, Rh the larger of z0 and
// the load's parallel resistance, so that the higher of the two node Qs is q. Four solutions (the
// signs of both halves), or a note when q is not above the L section's Q, sqrt(Rh / Rl - 1).
FormNetworks PiNetworks(std::complex<double> load, double z0, double q);

// T networks (series, shunt, series) for the loaded Q q: the virtual resistance
// Rv = Rl (1 + q^2) lies above both ends, Rl the smaller of z0 and the load's series resistance.
FormNetworks TeeNetworks(std::complex<double> load, double z0, double q);

// The loaded Q that a Pi or T network needs at least on this load: the Q of the L section
// between the two resistances, sqrt(Rh / Rl - 1), Pi with the load's parallel resistance, T with
// its series resistance.
double LeastPiQ(std::complex<double> load, double z0);
double LeastTeeQ(std::complex<double> load, double z0);

}  // namespace kestrand
