// tests/design/complex_math_test.cpp: the fast hyperbolic tangent agrees with the library's and
// stays finite where the library's does.
#include <gtest/gtest.h>

#include <cmath>

#include "design/complex_math.h"

namespace kestrand {
namespace {

TEST(ComplexTanh, AgreesWithTheLibraryOverTheLineArguments) {
  const std::complex<double> arguments[] = {
      {0, 0},       {1e-300, 1e-300}, {1e-9, 1.5707963},  // near the pole of a quarter-wave stub
      {0, 1.5707963267948966},  {0.01, 3.0}, {-0.3, 12.7}, {2.5, -0.4}, {21.9, 1},
      {22.1, 1},    {-700, 0.3},      {1e-3, 1e6},  // many turns
      {7000.0 / 8.69, 2.0},           // an attenuation of 7000 dB
  };
  for (std::complex<double> w : arguments) {
    const std::complex<double> ours = ComplexTanh(w), library = std::tanh(w);
    const double scale = std::max(std::abs(library), 1e-300);
    EXPECT_LE(std::abs(ours - library) / scale, 1e-12) << w << " gives " << ours << " for " << library;
  }
  EXPECT_EQ(ComplexTanh({1e5, 0.5}).real(), 1.0);
  EXPECT_TRUE(std::isnan(ComplexTanh({NAN, 0}).real()));
}

TEST(MagnitudeTests, CompareLikeTheModulus) {
  EXPECT_TRUE(MagnitudeBelow({3e-7, 4e-7}, 1e-6));    // |z| = 5e-7
  EXPECT_FALSE(MagnitudeBelow({1.2e-6, 1.6e-6}, 1e-6));  // |z| = 2e-6
  EXPECT_TRUE(MagnitudeBelow({1e-200, 0}, 1e-20));    // the square underflows
  EXPECT_TRUE(MagnitudeAtLeast({1e200, 0}, 1e12));    // the square overflows
  EXPECT_FALSE(MagnitudeAtLeast({NAN, 0}, 1e12));
}

}  // namespace
}  // namespace kestrand
