// tests/matching/match_load_test.cpp: the load a match is proposed for, where it is proposed, and
// the points a design is judged at.
#include <gtest/gtest.h>

#include "design/evaluation.h"
#include "design/measured_load.h"
#include "matching/band_points.h"
#include "matching/match_load.h"
#include "test_support.h"

namespace kestrand {
namespace {

TEST(DesignLoadAt, TheFixedLoadOrTheTableAsTheSweepInterpolatesIt) {
  Design design = testing::NewTestDesign();  // MHz
  design.loadResistance = 30;
  design.loadReactance = -12;
  EXPECT_EQ(DesignLoadAt(design, 150e6), Impedance(30, -12));
  EXPECT_EQ(LoadSourceName(design), "fixed load");
  design.complexLoad[0] = {100, 50, 0};
  design.complexLoad[1] = {200, 100, 50};
  design.useComplexLoad = 1;
  EXPECT_EQ(LoadSourceName(design), "complex-load table");
  EXPECT_NEAR(std::abs(DesignLoadAt(design, 150e6) - Impedance(75, 25)), 0.0, 1e-9);
  EXPECT_NEAR(std::abs(DesignLoadAt(design, 250e6) - Impedance(125, 75)), 0.0, 1e-9);
  // The same load as the sweep has at its own points.
  design.lowFrequency = 120;
  design.highFrequency = 180;
  design.pointCount = 3;
  const SweepResult sweep = EvaluateSweep(design);
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(std::abs(DesignLoadAt(design, sweep.frequencyHz[k]) - sweep.load[k]), 0.0, 1e-9);
}

TEST(DesignLoadAt, TheTouchstoneLoadWhileItIsInForce) {
  Design design = testing::NewTestDesign();
  auto measured = std::make_shared<TouchstoneLoad>();
  measured->load.frequencyHz = {100e6, 200e6};
  measured->load.impedance = {Impedance(20, -40), Impedance(40, 0)};
  UseTouchstoneLoad(design, measured);
  EXPECT_EQ(LoadSourceName(design), "Touchstone load");
  EXPECT_NEAR(std::abs(DesignLoadAt(design, 150e6) - Impedance(30, -20)), 0.0, 1e-12);
  EXPECT_EQ(DesignLoadAt(design, 300e6), Impedance(40, 0));  // its end value held
}

TEST(DesignBandPoints, TheTargetBandOrTheWholeSweep) {
  Design design = testing::NewTestDesign();
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 11;
  EXPECT_DOUBLE_EQ(DefaultMatchFrequency(design), 150e6);
  EXPECT_EQ(DesignBandPoints(design, EvaluateSweep(design)).points.size(), 11);
  design.targetBand = TargetBand{120e6, 140e6};
  EXPECT_DOUBLE_EQ(DefaultMatchFrequency(design), 130e6);
  const BandPointsResult in = DesignBandPoints(design, EvaluateSweep(design));
  ASSERT_TRUE(in.error.empty());
  EXPECT_EQ(in.points.size(), 3);  // 120, 130, 140
  design.targetBand = TargetBand{300e6, 400e6};
  EXPECT_EQ(DesignBandPoints(design, EvaluateSweep(design)).error,
            "The band 300 to 400 MHz holds no point of the sweep (100 to 200 MHz).");
}

}  // namespace
}  // namespace kestrand
