// tests/design/design_point_test.cpp: the design frequency and the network evaluated there.
#include "design/design_point.h"

#include <gtest/gtest.h>

#include "design/evaluation.h"
#include "design/measured_load.h"
#include "files/settings_file.h"
#include "test_support.h"

namespace kestrand {
namespace {

Design Sample() {
  Design design;
  EXPECT_TRUE(ReadSettings(design, std::string(KESTRAND_RESOURCES) + "/sample.KD$", false).ok);
  return design;
}

TEST(DesignFrequencyHz, IsTheSweepsCentreUntilSet) {
  Design design = Sample();  // 140 to 152 MHz
  EXPECT_EQ(DesignFrequencyHz(design), 146e6);
  design.frequencyUnit = 3;
  design.lowFrequency = 2.3;
  design.highFrequency = 2.5;
  EXPECT_DOUBLE_EQ(DesignFrequencyHz(design), 2.4e9);
  design.designFrequencyHz = 150e6;
  EXPECT_EQ(DesignFrequencyHz(design), 150e6);
}

// At a frequency that is also a sweep point the design point is that point, to the last bit, with
// the fixed load and with the complex load alike.
TEST(EvaluateDesignPoint, IsTheSweepsPointAtTheSameFrequency) {
  enum class Load { Fixed, Table, Measured };
  for (const Load kind : {Load::Fixed, Load::Table, Load::Measured}) {
    const int complexLoad = static_cast<int>(kind);
    Design design = Sample();
    if (kind == Load::Table) {
      design.useComplexLoad = 1;
      design.complexLoad[0] = {100, 10, -20};
      design.complexLoad[1] = {200, 40, 30};
    }
    if (kind == Load::Measured) {
      auto measured = std::make_shared<TouchstoneLoad>();
      measured->load = {{120e6, 146e6, 170e6}, {Impedance(20, -5), Impedance(13, -14), Impedance(9, -30)}};
      UseTouchstoneLoad(design, measured);
    }
    const SweepResult sweep = EvaluateSweep(design);
    ASSERT_EQ(sweep.frequencyHz[3], 146e6);
    const DesignPoint point = EvaluateDesignPoint(design);
    EXPECT_EQ(point.frequencyHz, 146e6);
    EXPECT_EQ(point.input, sweep.Input(3)) << complexLoad;
    EXPECT_EQ(point.gamma, sweep.gamma[3]) << complexLoad;
    EXPECT_EQ(point.referenceImpedance, 50.0);
  }
  // The sample matches at its centre: a reflection of a few hundredths.
  EXPECT_LT(std::abs(EvaluateDesignPoint(Sample()).gamma), 0.05);
}

TEST(EvaluateDesignPoint, TakesAFrequencyBetweenTheSweepPoints) {
  Design design = Sample();
  design.designFrequencyHz = 147e6;
  const std::vector<double> at{147e6};
  SweepResult alone;
  EvaluateAt(design, at, std::vector<Impedance>{}, alone);
  EXPECT_EQ(EvaluateDesignPoint(design).input, alone.Input(0));
}

}  // namespace
}  // namespace kestrand
