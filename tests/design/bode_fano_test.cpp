// tests/design/bode_fano_test.cpp: the single-reactance fit of a load and the best constant
// reflection over a band, against a published case and cases worked out by hand.
#include "design/bode_fano.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "design/measured_load.h"
#include "design/point_figures.h"
#include "test_support.h"

namespace kestrand {
namespace {

using Outcome = LoadModelFit::Outcome;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

LoadModelFit Fitted(LoadModel model, double resistance, double element) {
  return LoadModelFit{Outcome::Fitted, model, resistance, element};
}

double BestOverBand(const LoadModelFit& fit, double lowHz, double highHz) {
  return BestConstantMagnitude(fit, kTwoPi * lowHz, kTwoPi * highHz);
}

// A load that is exactly the model, sampled at nine frequencies across the band.
struct Samples {
  std::vector<double> omegas;
  std::vector<Impedance> loads;
};

Samples SampleModel(LoadModel model, double resistance, double element, double lowHz, double highHz) {
  Samples s;
  for (int i = 0; i < kBandLoadSamples; ++i) {
    const double omega = kTwoPi * (lowHz + (highHz - lowHz) * i / (kBandLoadSamples - 1));
    s.omegas.push_back(omega);
    s.loads.push_back(ModelImpedance(model, resistance, element, omega));
  }
  return s;
}

// The published case: a series RC of 15 ohm and 0.5 pF over 8 to 18 GHz can be matched at best
// to a VSWR of about 1.269 (|G| = exp(-pi R C / (1/w1 - 1/w2)) = 0.11862, VSWR 1.26917).
TEST(BodeFano, SeriesRcOfFifteenOhmAndHalfAPicofaradOverEightToEighteenGigahertz) {
  const double best = BestOverBand(Fitted(LoadModel::SeriesRC, 15.0, 0.5e-12), 8e9, 18e9);
  EXPECT_NEAR(best, 0.1186194807, 1e-9);
  EXPECT_NEAR(Vswr(best), 1.269, 5e-4);
}

// The same load as a design's complex-load table in MHz, fitted at 13 GHz by the design path.
TEST(BodeFano, TheDesignsComplexLoadIsFittedAtTheBandsCentre) {
  Design design = testing::NewTestDesign();  // MHz, pF
  const Samples s = SampleModel(LoadModel::SeriesRC, 15.0, 0.5e-12, 8e9, 18e9);
  for (int i = 0; i < kBandLoadSamples; ++i) {
    const auto row = static_cast<std::size_t>(i);
    design.complexLoad[row] = {8000.0 + 1250.0 * i, s.loads[row].real(), s.loads[row].imag()};
  }
  design.useComplexLoad = 1;
  const BodeFanoLimit limit = BodeFanoForBand(design, TargetBand{8e9, 18e9});
  EXPECT_EQ(limit.centreHz, 13e9);
  ASSERT_EQ(limit.fit.outcome, Outcome::Fitted);
  EXPECT_EQ(limit.fit.model, LoadModel::SeriesRC);
  EXPECT_NEAR(limit.fit.resistance, 15.0, 1e-5);     // the table keeps single precision
  EXPECT_NEAR(limit.fit.element, 0.5e-12, 1e-18);
  EXPECT_NEAR(Vswr(limit.bestMagnitude), 1.2692, 1e-4);
}

// The same load measured at 201 points, from 7 to 19 GHz: the limit of the file, not of the table
// typed before, and in double precision.
TEST(BodeFano, TheTouchstoneLoadInForceIsFitted) {
  Design design = testing::NewTestDesign();
  auto measured = std::make_shared<TouchstoneLoad>();
  for (int i = 0; i <= 200; ++i) {
    const double f = 7e9 + 12e9 * i / 200;
    measured->load.frequencyHz.push_back(f);
    measured->load.impedance.push_back(ModelImpedance(LoadModel::SeriesRC, 15.0, 0.5e-12, kTwoPi * f));
  }
  UseTouchstoneLoad(design, measured);
  design.complexLoad = {};  // only the file counts
  const BodeFanoLimit limit = BodeFanoForBand(design, TargetBand{8e9, 18e9});
  ASSERT_EQ(limit.fit.outcome, Outcome::Fitted);
  EXPECT_EQ(limit.fit.model, LoadModel::SeriesRC);
  EXPECT_NEAR(limit.fit.resistance, 15.0, 1e-9);
  EXPECT_NEAR(limit.fit.element, 0.5e-12, 1e-24);  // 13 GHz is a measured point
  EXPECT_NEAR(limit.bestMagnitude, 0.1186194807, 1e-6);
  const std::vector<Impedance> loads = BandLoads(design, TargetBand{8e9, 18e9});
  EXPECT_EQ(loads[4], MeasuredLoadAt(measured->load, 13e9).impedance);
}

struct HandCase {
  const char* name;
  LoadModel model;
  double resistance, element, lowHz, highHz;
  double best;  // worked out by hand
};

class BestConstantOverBand : public ::testing::TestWithParam<HandCase> {};

TEST_P(BestConstantOverBand, FollowsTheIntegralLimit) {
  const HandCase& c = GetParam();
  EXPECT_NEAR(BestOverBand(Fitted(c.model, c.resistance, c.element), c.lowHz, c.highHz), c.best,
              1e-12)
      << c.name;
}

// Over 1 to 2 GHz: d omega = 2 pi 1e9, and 1/w1 - 1/w2 = 0.5e-9 / (2 pi).
INSTANTIATE_TEST_SUITE_P(
    Models, BestConstantOverBand,
    ::testing::Values(
        // pi / (R C d omega) = pi / (5e-10 x 2 pi 1e9) = 1
        HandCase{"parallel RC 50 ohm 10 pF", LoadModel::ParallelRC, 50, 10e-12, 1e9, 2e9, std::exp(-1.0)},
        // pi R / (L d omega) = pi 50 / (25e-9 x 2 pi 1e9) = 1
        HandCase{"series RL 50 ohm 25 nH", LoadModel::SeriesRL, 50, 25e-9, 1e9, 2e9, std::exp(-1.0)},
        // pi R C / (0.5e-9 / 2 pi) = 4 pi^2 x 0.01 = 0.3947842
        HandCase{"series RC 10 ohm 1 pF", LoadModel::SeriesRC, 10, 1e-12, 1e9, 2e9, 0.6738254512314336},
        // pi (L / R) / (0.5e-9 / 2 pi) = 4 pi^2 x 0.1 = 3.947842
        HandCase{"parallel RL 50 ohm 5 nH", LoadModel::ParallelRL, 50, 5e-9, 1e9, 2e9, 0.01929630291101678},
        // A band from 0 Hz: the series RC's integral weights 1/omega^2, so nothing can be matched.
        HandCase{"series RC from 0 Hz", LoadModel::SeriesRC, 10, 1e-12, 0, 2e9, 1.0},
        // The parallel RC over 0 to 1 GHz: pi / (5e-10 x 2 pi 1e9) = 1 again.
        HandCase{"parallel RC from 0 Hz", LoadModel::ParallelRC, 50, 10e-12, 0, 1e9, std::exp(-1.0)},
        // One frequency alone can be matched perfectly.
        HandCase{"zero width", LoadModel::SeriesRL, 50, 25e-9, 1e9, 1e9, 0.0}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A parallel RL is the dual of a series RC: with L / R = R C the limits agree.
TEST(BodeFano, ParallelRlIsTheDualOfSeriesRc) {
  EXPECT_NEAR(BestOverBand(Fitted(LoadModel::ParallelRL, 20.0, 0.1e-9), 0.5e9, 3e9),
              BestOverBand(Fitted(LoadModel::SeriesRC, 10.0, 0.5e-12), 0.5e9, 3e9), 1e-15);
}

struct ModelCase {
  LoadModel model;
  double resistance, element;
};

class FitLoadModelTo : public ::testing::TestWithParam<ModelCase> {};

TEST_P(FitLoadModelTo, ALoadThatIsTheModelAcrossTheBand) {
  const ModelCase& c = GetParam();
  const Samples s = SampleModel(c.model, c.resistance, c.element, 100e6, 200e6);
  const LoadModelFit fit = FitLoadModel(s.omegas, s.loads, kBandLoadSamples / 2);
  ASSERT_EQ(fit.outcome, Outcome::Fitted);
  EXPECT_EQ(fit.model, c.model);
  EXPECT_NEAR(fit.resistance, c.resistance, 1e-9 * c.resistance);
  EXPECT_NEAR(fit.element, c.element, 1e-9 * c.element);
}

INSTANTIATE_TEST_SUITE_P(Models, FitLoadModelTo,
                         ::testing::Values(ModelCase{LoadModel::ParallelRC, 100, 20e-12},
                                           ModelCase{LoadModel::SeriesRC, 12.5, 72e-12},
                                           ModelCase{LoadModel::SeriesRL, 5, 30e-9},
                                           ModelCase{LoadModel::ParallelRL, 200, 150e-9}));

// Only the centre sample fixes the values, exactly; the others pick the model.
TEST(FitLoadModel, MatchesTheLoadAtTheCentreExactly) {
  const std::vector<Impedance> loads(kBandLoadSamples, Impedance(12.5, -15.0));
  std::vector<double> omegas;
  for (int i = 0; i < kBandLoadSamples; ++i) omegas.push_back(kTwoPi * (140e6 + 1.5e6 * i));
  const LoadModelFit fit = FitLoadModel(omegas, loads, 4);
  ASSERT_EQ(fit.outcome, Outcome::Fitted);
  const Impedance atCentre = ModelImpedance(fit.model, fit.resistance, fit.element, omegas[4]);
  EXPECT_NEAR(std::abs(atCentre - loads[4]), 0.0, 1e-12);
}

TEST(FitLoadModel, AResistiveLoadHasNoLimitAndALoadWithoutResistanceNoMatch) {
  const std::vector<double> omegas(3, kTwoPi * 146e6);
  const std::vector<Impedance> resistive(3, Impedance(25.0, 0.0));
  const LoadModelFit fit = FitLoadModel(omegas, resistive, 1);
  EXPECT_EQ(fit.outcome, Outcome::Resistive);
  EXPECT_EQ(BestConstantMagnitude(fit, omegas[0], 2.0 * omegas[0]), 0.0);  // a perfect match
  EXPECT_FALSE(ShareOfLimit(0.1, 0.0).has_value());

  for (const Impedance load : {Impedance(0.0, -30.0), Impedance(-5.0, 10.0), Impedance(NAN, 1.0)}) {
    const std::vector<Impedance> loads(3, load);
    const LoadModelFit none = FitLoadModel(omegas, loads, 1);
    EXPECT_EQ(none.outcome, Outcome::NoResistance) << load;
    EXPECT_EQ(BestConstantMagnitude(none, omegas[0], 2.0 * omegas[0]), 1.0);
  }
  EXPECT_EQ(FitLoadModel(omegas, resistive, 3).outcome, Outcome::NoResistance);  // no centre
}

TEST(BodeFano, TheShareIsTheWorstReturnLossOverTheBest) {
  // 20 log10(1/0.2) = 13.98 dB against 20 dB.
  EXPECT_NEAR(*ShareOfLimit(0.2, 0.1), 0.69897000433601886, 1e-12);
  EXPECT_FALSE(ShareOfLimit(0.2, 1.0).has_value());
  EXPECT_FALSE(ShareOfLimit(NAN, 0.1).has_value());
}

TEST(BodeFano, AnUnusableBandGivesNoFit) {
  const Design design = testing::NewTestDesign();
  const BodeFanoLimit limit = BodeFanoForBand(design, TargetBand{2e6, 1e6});
  EXPECT_EQ(limit.fit.outcome, Outcome::NoResistance);
  EXPECT_EQ(limit.bestMagnitude, 1.0);
}

}  // namespace
}  // namespace kestrand
