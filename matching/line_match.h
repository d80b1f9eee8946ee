// matching/line_match.h: the matching networks made of lines in closed form: a single shunt stub
// after a series line, and the quarter-wave transformer.
#pragma once
#include <complex>

#include "matching/match_elements.h"

namespace kestrand {

// The single shunt stub of characteristic impedance z0 at the source, after a series line of z0
// from the load (strip order: stub, line). The line is as long as brings the load's conductance
// to 1/z0 (two lengths within half a wavelength, one of them a quarter wave when the load's
// resistance is z0); the stub cancels the susceptance left there, as an open stub and as a
// shorted stub, each shorter than half a wavelength. So up to four networks. A line of negligible
// length, or a stub that would cancel nothing, is left out.
FormNetworks StubMatches(std::complex<double> load, double z0);

// The quarter-wave transformer: for a real load, a 90-degree line of sqrt(z0 R); for a complex
// load, the same after a series line of z0 that turns the load real, at the first voltage
// maximum (resistance z0 s, s the load's VSWR) and at the first minimum (z0 / s). Strip order:
// the transformer at the source.
FormNetworks QuarterWaveMatches(std::complex<double> load, double z0);

}  // namespace kestrand
