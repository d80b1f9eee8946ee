// tests/chart/frequency_plot_test.cpp: the frequency plot's figures, axes and texts: the sweep's
// points in each quantity, the band with its verdict, the limit line and the Bode-Fano line.
#include "chart/frequency_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "design/bode_fano.h"
#include "test_support.h"

namespace kestrand {
namespace {

using testing::NewTestDesign;

// 1, 2 and 3 MHz with |gamma| 0.1, 0.2 and 0.3: return loss 20, 13.98 and 10.46 dB, VSWR 1.22,
// 1.5 and 1.857.
FrequencySeries ThreePoints() { return {{1e6, 2e6, 3e6}, {{0.1, 0}, {0, -0.2}, {-0.3, 0}}}; }

TEST(FrequencyPlot, TheSeriesComesFromTheLastSweep) {
  // A result that held three points once and two in its last evaluation.
  SweepResult sweep;
  sweep.frequencyHz = {1e6, 2e6, 3e6};
  sweep.gamma = {{0.1, 0.2}, {0.3, 0.0}, {0.5, 0.0}};
  sweep.pointCount = 2;
  const FrequencySeries series = SeriesFromSweep(sweep);
  EXPECT_EQ(series.frequencyHz, (std::vector<double>{1e6, 2e6}));
  EXPECT_EQ(series.gamma, (std::vector<Impedance>{{0.1, 0.2}, {0.3, 0.0}}));
}

TEST(FrequencyPlot, EachQuantityOnItsAxis) {
  const Design design = NewTestDesign();  // MHz
  const FrequencyPlotModel rl = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::ReturnLoss);
  ASSERT_EQ(rl.points.size(), 3u);
  EXPECT_EQ(rl.points[0].x, 1.0);
  EXPECT_NEAR(rl.points[0].y, 20.0, 1e-12);
  EXPECT_NEAR(rl.points[2].y, 10.457574905606752, 1e-12);
  EXPECT_EQ(rl.xTitle, "Frequency (MHz)");
  EXPECT_EQ(rl.yTitle, "Return loss (dB)");
  EXPECT_EQ(rl.yMin, 0.0);
  EXPECT_EQ(rl.yMax, 20.0);
  EXPECT_EQ(rl.xMin, 1.0);
  EXPECT_EQ(rl.xMax, 3.0);
  EXPECT_EQ(rl.xTick, 0.5);
  EXPECT_EQ(rl.yTick, 5.0);
  EXPECT_TRUE(rl.verdictText.empty());
  EXPECT_TRUE(rl.bodeFanoText.empty());

  const FrequencyPlotModel vswr = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::Vswr);
  EXPECT_NEAR(vswr.points[1].y, 1.5, 1e-12);
  EXPECT_EQ(vswr.yMin, 1.0);
  EXPECT_EQ(vswr.yMax, 2.0);
  EXPECT_DOUBLE_EQ(vswr.yTick, 0.2);

  const FrequencyPlotModel s11 = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::S11Magnitude);
  EXPECT_NEAR(s11.points[1].y, 0.2, 1e-15);
  EXPECT_EQ(s11.yTitle, "|S11|");
  EXPECT_EQ(s11.yMax, 1.0);
}

// A perfect match (600 dB) and a total reflection (VSWR 2e7) do not stretch the axes.
TEST(FrequencyPlot, ExtremesStayOffTheAxes) {
  const Design design = NewTestDesign();
  const FrequencySeries extremes{{1e6, 2e6}, {{0, 0}, {1, 0}}};
  EXPECT_EQ(MakeFrequencyPlot(design, extremes, PlotQuantity::ReturnLoss).yMax, 60.0);
  const FrequencyPlotModel vswr = MakeFrequencyPlot(design, extremes, PlotQuantity::Vswr);
  EXPECT_EQ(vswr.yMax, 10.0);
  EXPECT_NEAR(vswr.points[1].y, 2.0 / (1.0 - 0.9999999), 1e-3);
  // One point alone still gives a frequency range.
  const FrequencyPlotModel one = MakeFrequencyPlot(design, {{146e6}, {{0.1, 0}}}, PlotQuantity::Vswr);
  EXPECT_LT(one.xMin, 146.0);
  EXPECT_GT(one.xMax, 146.0);
}

TEST(FrequencyPlot, TheBandTheLimitAndTheVerdict) {
  Design design = NewTestDesign();
  design.targetBand = TargetBand{1.5e6, 3e6};
  design.matchLimit = MatchLimit{LimitKind::Vswr, 2.0};
  FrequencyPlotModel model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::ReturnLoss);
  ASSERT_TRUE(model.band.has_value());
  EXPECT_EQ(model.band->low, 1.5);
  EXPECT_EQ(model.band->high, 3.0);
  EXPECT_NEAR(*model.limitY, 20.0 * std::log10(3.0), 1e-12);  // VSWR 2 is |gamma| 1/3
  EXPECT_EQ(model.verdictText,
            "Worst in the band 1.50 to 3.00 MHz: RL 10.46 dB at 3.00 MHz. Meets the limit of VSWR 2.00.");

  design.matchLimit = MatchLimit{LimitKind::ReturnLoss, 12.0};
  model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::Vswr);
  EXPECT_NEAR(*model.limitY, (1.0 + std::pow(10.0, -0.6)) / (1.0 - std::pow(10.0, -0.6)), 1e-12);
  EXPECT_EQ(model.verdictText,
            "Worst in the band 1.50 to 3.00 MHz: VSWR 1.86 at 3.00 MHz. Misses the limit of RL 12.00 dB "
            "(RL 10.46 dB).");

  design.targetBand = TargetBand{2.2e6, 2.8e6};
  model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::S11Magnitude);
  EXPECT_EQ(model.verdictText, "No sweep point lies in the band 2.20 to 2.80 MHz.");

  // The band widens the frequency axis when it reaches past the sweep.
  design.targetBand = TargetBand{0.5e6, 4e6};
  model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::S11Magnitude);
  EXPECT_EQ(model.xMin, 0.5);
  EXPECT_EQ(model.xMax, 4.0);
}

TEST(FrequencyPlot, TheBodeFanoLineAndItsText) {
  Design design = NewTestDesign();  // 50 ohm source and load: resistive
  design.targetBand = TargetBand{1e6, 3e6};
  FrequencyPlotModel model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::ReturnLoss);
  EXPECT_FALSE(model.bestY.has_value());
  EXPECT_EQ(model.bodeFanoText,
            "Bode-Fano: the load is resistive at 2.00 MHz; a perfect match is possible, there is no limit.");

  design.loadResistance = 0.0;
  model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::ReturnLoss);
  EXPECT_EQ(model.bodeFanoText,
            "Bode-Fano: the load has no positive resistance at 2.00 MHz; the limit does not apply.");

  // 15 - j50 ohm is fitted as an RC at 2 MHz; the line lies at the bound of that fit.
  design.loadResistance = 15.0;
  design.loadReactance = -50.0;
  model = MakeFrequencyPlot(design, ThreePoints(), PlotQuantity::ReturnLoss);
  const BodeFanoLimit bound = BodeFanoForBand(design, *design.targetBand);
  ASSERT_EQ(bound.fit.outcome, LoadModelFit::Outcome::Fitted);
  ASSERT_TRUE(model.bestY.has_value());
  EXPECT_NEAR(*model.bestY, -20.0 * std::log10(bound.bestMagnitude), 1e-12);
  EXPECT_NE(model.bodeFanoText.find("Bode-Fano: the load at 2.00 MHz as "), std::string::npos);
  // The worst in the band is 0.3 (10.46 dB): a share of the best return loss.
  const double share = 10.457574905606752 / *model.bestY * 100.0;
  char expected[64];
  std::snprintf(expected, sizeof expected, " This design reaches %.1f%% of it.", share);
  EXPECT_TRUE(model.bodeFanoText.ends_with(expected)) << model.bodeFanoText;
}

// The published series RC case written out, in the design's units (pF).
TEST(FrequencyPlot, TheBodeFanoTextNamesTheFittedLoad) {
  Design design = NewTestDesign();
  for (int i = 0; i < kBandLoadSamples; ++i) {
    const double hertz = 8e9 + 1.25e9 * i;
    const Impedance z = ModelImpedance(LoadModel::SeriesRC, 15.0, 0.5e-12, 2.0 * std::numbers::pi * hertz);
    design.complexLoad[static_cast<std::size_t>(i)] = {hertz / 1e6, z.real(), z.imag()};
  }
  design.useComplexLoad = 1;
  design.targetBand = TargetBand{8e9, 18e9};
  const FrequencyPlotModel model = MakeFrequencyPlot(design, {}, PlotQuantity::Vswr);
  EXPECT_EQ(model.bodeFanoText,
            "Bode-Fano: the load at 13000.00 MHz as series RC 15.00 ohm, 0.5 pF; best over the band "
            "RL 18.52 dB, VSWR 1.27.");
  EXPECT_NEAR(*model.bestY, 1.2692, 1e-4);
}

TEST(FrequencyPlot, TheCurveIsCutToTheValueAxis) {
  // Up through the top at x = 1.5, back in at x = 3.25, out through the bottom at x = 4 1/3.
  const std::vector<PlotPoint> points = {{0, 10}, {1, 30}, {2, 50}, {3, 50}, {4, 10}, {5, -20}};
  const auto runs = CutToValueRange(points, 0.0, 40.0);
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(runs[0].size(), 3u);
  EXPECT_EQ(runs[0][2].x, 1.5);
  EXPECT_EQ(runs[0][2].y, 40.0);
  ASSERT_EQ(runs[1].size(), 3u);
  EXPECT_EQ(runs[1][0].x, 3.25);
  EXPECT_EQ(runs[1][0].y, 40.0);
  EXPECT_EQ(runs[1][1].x, 4.0);
  EXPECT_EQ(runs[1][2].x, 4.0 + 1.0 / 3.0);
  EXPECT_EQ(runs[1][2].y, 0.0);
  // Wholly inside, one point alone, wholly outside.
  EXPECT_EQ(CutToValueRange({{0, 1}, {1, 2}, {2, 3}}, 0, 5).size(), 1u);
  EXPECT_EQ(CutToValueRange({{0, 1}}, 0, 5).size(), 1u);
  EXPECT_TRUE(CutToValueRange({{0, 9}, {1, 8}}, 0, 5).empty());
  // The model carries the cut curve: a perfect match (600 dB) is cut at the top of the axis.
  const FrequencyPlotModel model = MakeFrequencyPlot(NewTestDesign(), {{1e6, 2e6}, {{0.1, 0}, {0, 0}}},
                                                     PlotQuantity::ReturnLoss);
  ASSERT_EQ(model.curve.size(), 1u);
  EXPECT_EQ(model.curve[0].back().y, model.yMax);
}

TEST(FrequencyPlot, TheNearestPointAndItsReadout) {
  const Design design = NewTestDesign();
  EXPECT_EQ(NearestPoint(ThreePoints(), 0.0), 0);
  EXPECT_EQ(NearestPoint(ThreePoints(), 2.4e6), 1);
  EXPECT_EQ(NearestPoint(ThreePoints(), 2.5e6), 1);  // the earlier on a tie
  EXPECT_EQ(NearestPoint(ThreePoints(), 9e9), 2);
  EXPECT_EQ(NearestPoint(FrequencySeries{}, 1e6), -1);
  EXPECT_EQ(PlotPointText(design, ThreePoints(), 1), "2.00 MHz: RL 13.98 dB, VSWR 1.50, |S11| 0.200");
  EXPECT_EQ(PlotPointText(design, ThreePoints(), 3), "");
}

}  // namespace
}  // namespace kestrand
