// design/standard_values.cpp: the tables of the E series and the search for standard values.
#include "design/standard_values.h"

#include <array>
#include <cmath>

namespace kestrand {
namespace {

// The tables as published for the series (two significant digits for E6 to E24, three for E48 to
// E192). E12 and E6 are every second and every fourth value of E24, E96 and E48 every second and
// every fourth of E192; each is written out so that it can be read against the published list.
constexpr std::uint16_t kE6[] = {10, 15, 22, 33, 47, 68};
constexpr std::uint16_t kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::uint16_t kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::uint16_t kE48[] = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::uint16_t kE96[] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::uint16_t kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// A value within this ratio of a standard value counts as that value.
constexpr double kSameValue = 1e-9;

constexpr std::array<std::string_view, kStandardSeriesCount> kNames = {"none", "E6",  "E12", "E24",
                                                                      "E48",  "E96", "E192"};

// 10^n, exact for the whole powers a double holds exactly.
double PowerOfTenExact(int n) {
  constexpr std::array<double, 23> kExact = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const int magnitude = n < 0 ? -n : n;
  const double power = magnitude < static_cast<int>(kExact.size())
                           ? kExact[static_cast<std::size_t>(magnitude)]
                           : std::pow(10.0, magnitude);
  return n < 0 ? 1.0 / power : power;
}

int DigitsOf(StandardSeries series) {
  return series == StandardSeries::E48 || series == StandardSeries::E96 ||
                 series == StandardSeries::E192
             ? 3
             : 2;
}

// The table entry `mantissa` in the decade of 10^decade: mantissa x 10^(decade - digits + 1),
// formed with one correctly rounded multiplication or division of exact numbers.
double ValueIn(std::uint16_t mantissa, int decade, int digits) {
  const int exponent = decade - digits + 1;
  const double power = PowerOfTenExact(exponent < 0 ? -exponent : exponent);
  return exponent < 0 ? mantissa / power : mantissa * power;
}

bool Usable(double value, StandardSeries series) {
  return series != StandardSeries::None && std::isfinite(value) && value > 0.0 &&
         !StandardMantissas(series).empty();
}

// Calls visit(candidate) for every standard value of the decades around value, in increasing
// order: the decade below, value's own and the one above, so that a decade misjudged by the
// rounding of log10 is still covered.
template <typename Visit>
void ForEachCandidate(double value, StandardSeries series, Visit&& visit) {
  const int decade = static_cast<int>(std::floor(std::log10(value)));
  const int digits = DigitsOf(series);
  for (int d = decade - 1; d <= decade + 1; ++d) {
    for (const std::uint16_t mantissa : StandardMantissas(series)) visit(ValueIn(mantissa, d, digits));
  }
}

}  // namespace

std::string_view StandardSeriesName(StandardSeries series) {
  const auto index = static_cast<std::size_t>(series);
  return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<StandardSeries> StandardSeriesNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<StandardSeries>(i);
  }
  return std::nullopt;
}

std::span<const std::uint16_t> StandardMantissas(StandardSeries series) {
  switch (series) {
    case StandardSeries::E6: return kE6;
    case StandardSeries::E12: return kE12;
    case StandardSeries::E24: return kE24;
    case StandardSeries::E48: return kE48;
    case StandardSeries::E96: return kE96;
    case StandardSeries::E192: return kE192;
    case StandardSeries::None: break;
  }
  return {};
}

double NearestStandardValue(double value, StandardSeries series) {
  if (!Usable(value, series)) return value;
  double best = value;
  double bestDistance = INFINITY;
  ForEachCandidate(value, series, [&](double candidate) {
    const double distance = std::fabs(std::log(candidate / value));
    // Candidates come in increasing order, so a tie goes to the larger.
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  });
  return best;
}

double StepStandardValue(double value, StandardSeries series, bool up) {
  if (!Usable(value, series)) return value;
  double found = value;
  bool any = false;
  ForEachCandidate(value, series, [&](double candidate) {
    if (up) {
      if (!any && candidate > value * (1.0 + kSameValue)) {
        found = candidate;
        any = true;
      }
    } else if (candidate < value * (1.0 - kSameValue)) {
      found = candidate;
    }
  });
  return found;
}

bool IsStandardValue(double value, StandardSeries series) {
  if (series == StandardSeries::None) return true;
  if (!Usable(value, series)) return false;
  return std::fabs(NearestStandardValue(value, series) / value - 1.0) <= kSameValue;
}

}  // namespace kestrand
