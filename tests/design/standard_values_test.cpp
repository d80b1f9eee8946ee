// tests/design/standard_values_test.cpp: the E-series tables against the published lists, the
// nearest standard value in the log sense and stepping through the series.
#include "design/standard_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kestrand {
namespace {

using S = StandardSeries;

std::vector<int> Table(S series) {
  const auto values = StandardMantissas(series);
  return std::vector<int>(values.begin(), values.end());
}

// Every n-th value of a table.
std::vector<int> EveryNth(const std::vector<int>& values, std::size_t n) {
  std::vector<int> picked;
  for (std::size_t i = 0; i < values.size(); i += n) picked.push_back(values[i]);
  return picked;
}

TEST(StandardValues, TablesAreThePublishedOnes) {
  EXPECT_EQ(Table(S::E6), (std::vector<int>{10, 15, 22, 33, 47, 68}));
  EXPECT_EQ(Table(S::E12), (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
  EXPECT_EQ(Table(S::E24), (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36,
                                             39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
  EXPECT_EQ(Table(S::E48).size(), 48u);
  EXPECT_EQ(Table(S::E96).size(), 96u);
  EXPECT_EQ(Table(S::E192).size(), 192u);
  // The series nest as published: each is every second value of the next finer one.
  EXPECT_EQ(EveryNth(Table(S::E24), 2), Table(S::E12));
  EXPECT_EQ(EveryNth(Table(S::E12), 2), Table(S::E6));
  EXPECT_EQ(EveryNth(Table(S::E192), 2), Table(S::E96));
  EXPECT_EQ(EveryNth(Table(S::E96), 2), Table(S::E48));
  EXPECT_TRUE(Table(S::None).empty());
}

// Where the published values are not the rounded geometric series 10^(i/n): the irregular E24
// values and 920 of E192; spot checks elsewhere.
TEST(StandardValues, HoldTheIrregularValuesWhereRoundingWouldDiffer) {
  struct Spot { S series; std::size_t index; int published; int geometric; };
  const Spot spots[] = {
      {S::E24, 10, 27, 26}, {S::E24, 11, 30, 29}, {S::E24, 12, 33, 32}, {S::E24, 13, 36, 35},
      {S::E24, 14, 39, 38}, {S::E24, 15, 43, 42}, {S::E24, 16, 47, 46}, {S::E24, 22, 82, 83},
      {S::E192, 185, 920, 919}, {S::E96, 47, 309, 309}, {S::E48, 23, 301, 301},
      {S::E96, 95, 976, 976}, {S::E192, 191, 988, 988}};
  for (const Spot& spot : spots) {
    const std::vector<int> table = Table(spot.series);
    const int digits = table.size() > 24 ? 3 : 2;
    const double n = static_cast<double>(table.size());
    const int rounded = static_cast<int>(
        std::lround(std::pow(10.0, digits - 1) * std::pow(10.0, static_cast<double>(spot.index) / n)));
    EXPECT_EQ(table[spot.index], spot.published) << StandardSeriesName(spot.series) << " " << spot.index;
    EXPECT_EQ(rounded, spot.geometric) << StandardSeriesName(spot.series) << " " << spot.index;
  }
}

TEST(StandardValues, NearestIsNearestByRatioInAnyDecade) {
  struct Case { double value; S series; double nearest; };
  const Case cases[] = {
      {79.577, S::E24, 82},       // 82 / 79.577 = 1.030 beats 79.577 / 75 = 1.061
      {79.577, S::E12, 82},
      {79.577, S::E6, 68},        // 79.577 / 68 = 1.170 beats 100 / 79.577 = 1.257
      {1.049, S::E24, 1.1},       // 1.0 is nearer in difference, 1.1 in ratio (1.0486 vs 1.049)
      {0.01049, S::E24, 0.011},
      {3.16, S::E6, 3.3},
      {9.6, S::E24, 10},          // into the next decade
      {1.04, S::E24, 1.0},        // 1.1 / 1.04 = 1.058 against 1.04
      {47e-12, S::E12, 47e-12},
      {1234.5, S::E96, 1240},
      {9.21, S::E192, 9.20},
      {5.0, S::None, 5.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestStandardValue(c.value, c.series), c.nearest)
        << c.value << " in " << StandardSeriesName(c.series);
  }
  // Values with no sensible standard value come back as they were.
  for (const double odd : {0.0, -4.7, double(INFINITY)}) EXPECT_EQ(NearestStandardValue(odd, S::E24), odd);
  EXPECT_TRUE(std::isnan(NearestStandardValue(NAN, S::E24)));
}

TEST(StandardValues, StepsToTheNeighboursAcrossDecades) {
  EXPECT_EQ(StepStandardValue(4.7, S::E24, true), 5.1);
  EXPECT_EQ(StepStandardValue(4.7, S::E24, false), 4.3);
  EXPECT_EQ(StepStandardValue(9.1, S::E24, true), 10);
  EXPECT_EQ(StepStandardValue(100, S::E24, false), 91);
  EXPECT_EQ(StepStandardValue(0.82, S::E12, true), 1.0);
  // Between two values: the next one each way.
  EXPECT_EQ(StepStandardValue(50, S::E12, true), 56);
  EXPECT_EQ(StepStandardValue(50, S::E12, false), 47);
  // A value a rounding away from a standard one counts as it.
  EXPECT_EQ(StepStandardValue(4.7 * (1 + 1e-12), S::E24, false), 4.3);
  EXPECT_EQ(StepStandardValue(3.3, S::None, true), 3.3);
  // Stepping up a whole decade of E96 visits every value once and lands on ten times the start.
  double value = 1.0;
  for (int i = 0; i < 96; ++i) value = StepStandardValue(value, S::E96, true);
  EXPECT_EQ(value, 10.0);
}

TEST(StandardValues, NamesReadBack) {
  for (int i = 0; i < kStandardSeriesCount; ++i) {
    const auto series = static_cast<S>(i);
    EXPECT_EQ(StandardSeriesNamed(StandardSeriesName(series)), series);
  }
  EXPECT_EQ(StandardSeriesName(S::E24), "E24");
  EXPECT_FALSE(StandardSeriesNamed("E25"));
  EXPECT_TRUE(IsStandardValue(0.47, S::E6));
  EXPECT_FALSE(IsStandardValue(0.5, S::E6));
}

}  // namespace
}  // namespace kestrand
