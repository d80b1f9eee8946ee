// design/complex_math.cpp: the complex hyperbolic tangent of the line steps.
#include "design/complex_math.h"

#include <cmath>

namespace kestrand {

std::complex<double> ComplexTanh(std::complex<double> w) {
  const double x = w.real(), y = w.imag();
  if (!std::isfinite(x) || !std::isfinite(y)) return std::tanh(w);
  // Beyond this tanh x rounds to 1 and the imaginary part to 4 sin y cos y e^(-2|x|).
  constexpr double kSaturatedReal = 22.0;
  double sinY = 0.0, cosY = 1.0;
  sincos(y, &sinY, &cosY);
  if (std::fabs(x) > kSaturatedReal)
    return {std::copysign(1.0, x), 4.0 * sinY * cosY * std::exp(-2.0 * std::fabs(x))};
  const double em = std::expm1(x);  // e^x - 1, exact near x = 0 where sinh x is small
  const double ex = em + 1.0;
  const double sinhX = em * (em + 2.0) / (2.0 * ex);
  const double coshX = 1.0 + em * em / (2.0 * ex);
  const double denominator = sinhX * sinhX + cosY * cosY;
  return {sinhX * coshX / denominator, sinY * cosY / denominator};
}

}  // namespace kestrand
