// design/complex_math.h: fast forms of the complex arithmetic the line steps repeat: magnitude
// tests without a square root, and the hyperbolic tangent. The floors of the
// analysis compare magnitudes against fixed limits many thousand times a sweep; comparing squared
// magnitudes gives the same answers (a square that overflows is above any limit, one that
// underflows below it) at a fraction of the cost of hypot.
#pragma once
#include <complex>

namespace kestrand {

// |z| < limit, for a limit > 0.
inline bool MagnitudeBelow(std::complex<double> z, double limit) { return std::norm(z) < limit * limit; }

// |z| >= limit, for a limit > 0.
inline bool MagnitudeAtLeast(std::complex<double> z, double limit) { return std::norm(z) >= limit * limit; }

// tanh(w), as (sinh x cosh x + j sin y cos y) / (sinh^2 x + cos^2 y) for w = x + jy: one expm1 and
// one sincos where the library spends a sinh, a cosh and a sincos. A real part beyond 22, where
// tanh x is 1 to double precision, gives magnitude 1 instead of overflowing; infinite and NaN
// arguments go to the library.
std::complex<double> ComplexTanh(std::complex<double> w);

}  // namespace kestrand
