// tests/design/band_test.cpp: the target band, the limit and the worst point of a sweep inside
// the band.
#include "design/band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kestrand {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TargetBand, FromTwoEdgesInEitherOrder) {
  EXPECT_EQ(BandBetween(152e6, 140e6), (TargetBand{140e6, 152e6}));
  EXPECT_EQ(BandBetween(0.0, 1.0), (TargetBand{0.0, 1.0}));
  for (const auto& [a, b] : {std::pair{1e6, 1e6}, {-1.0, 1e6}, {kNaN, 1e6}, {1e6, kInf}})
    EXPECT_FALSE(BandBetween(a, b).has_value()) << a << " " << b;
  EXPECT_FALSE(IsUsableBand(TargetBand{kNaN, 2e6}));
}

TEST(MatchLimit, UsableValuesAndTheirMagnitudes) {
  EXPECT_TRUE(IsUsableLimit({LimitKind::Vswr, 1.0}));
  EXPECT_FALSE(IsUsableLimit({LimitKind::Vswr, 0.99}));
  EXPECT_TRUE(IsUsableLimit({LimitKind::ReturnLoss, 0.0}));
  EXPECT_FALSE(IsUsableLimit({LimitKind::ReturnLoss, -1.0}));
  EXPECT_FALSE(IsUsableLimit({LimitKind::ReturnLoss, kNaN}));
  EXPECT_FALSE(IsUsableLimit({LimitKind::Vswr, kInf}));
  EXPECT_DOUBLE_EQ(LimitMagnitude({LimitKind::Vswr, 2.0}), 1.0 / 3.0);
  EXPECT_DOUBLE_EQ(LimitMagnitude({LimitKind::ReturnLoss, 20.0}), 0.1);
}

TEST(MatchLimit, IsJudgedInItsOwnTerms) {
  EXPECT_TRUE(KeepsLimit(0.3, {LimitKind::Vswr, 1.86}));    // VSWR 1.857
  EXPECT_FALSE(KeepsLimit(0.3, {LimitKind::Vswr, 1.85}));
  EXPECT_TRUE(KeepsLimit(0.3, {LimitKind::ReturnLoss, 10.45}));  // 10.458 dB
  EXPECT_FALSE(KeepsLimit(0.3, {LimitKind::ReturnLoss, 10.46}));
  EXPECT_TRUE(KeepsLimit(0.0, {LimitKind::ReturnLoss, 100.0}));  // a perfect match is 600 dB
  EXPECT_FALSE(KeepsLimit(1.0, {LimitKind::Vswr, 1e6}));         // total reflection, about 2e7
  EXPECT_FALSE(KeepsLimit(kNaN, {LimitKind::Vswr, 1e6}));
}

// Five points 1..5 MHz with |gamma| 0.5, 0.1, 0.3, 0.2, 0.6.
FrequencySeries FivePoints() {
  return {{1e6, 2e6, 3e6, 4e6, 5e6}, {{0.5, 0}, {0, 0.1}, {-0.3, 0}, {0.2, 0}, {0, -0.6}}};
}

TEST(JudgeBand, TheWorstPointInsideTheBandEdgesIncluded) {
  const BandVerdict verdict = JudgeBand(FivePoints(), TargetBand{2e6, 4e6}, std::nullopt);
  EXPECT_EQ(verdict.pointsInBand, 3);
  EXPECT_EQ(verdict.worstPoint, 2);
  EXPECT_DOUBLE_EQ(verdict.worstMagnitude, 0.3);
  EXPECT_FALSE(verdict.keepsLimit.has_value());

  EXPECT_TRUE(*JudgeBand(FivePoints(), TargetBand{2e6, 4e6}, MatchLimit{LimitKind::Vswr, 2.0}).keepsLimit);
  EXPECT_FALSE(*JudgeBand(FivePoints(), TargetBand{2e6, 4e6}, MatchLimit{LimitKind::ReturnLoss, 15.0}).keepsLimit);
  EXPECT_FALSE(*JudgeBand(FivePoints(), TargetBand{0.5e6, 5e6}, MatchLimit{LimitKind::Vswr, 2.0}).keepsLimit);
  // An unusable limit judges nothing.
  EXPECT_FALSE(JudgeBand(FivePoints(), TargetBand{2e6, 4e6}, MatchLimit{LimitKind::Vswr, 0.5}).keepsLimit);
}

TEST(JudgeBand, ABandWithoutPointsOrWithANaNPoint) {
  const BandVerdict empty = JudgeBand(FivePoints(), TargetBand{2.1e6, 2.9e6}, MatchLimit{LimitKind::Vswr, 2.0});
  EXPECT_EQ(empty.pointsInBand, 0);
  EXPECT_EQ(empty.worstPoint, -1);
  EXPECT_FALSE(empty.keepsLimit.has_value());

  FrequencySeries broken = FivePoints();
  broken.gamma[1] = {kNaN, 0.0};
  const BandVerdict nan = JudgeBand(broken, TargetBand{1e6, 5e6}, MatchLimit{LimitKind::Vswr, 1e9});
  EXPECT_EQ(nan.worstPoint, 1);
  EXPECT_FALSE(*nan.keepsLimit);
}

}  // namespace
}  // namespace kestrand
