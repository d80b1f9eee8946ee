// chart/tolerance_spread.cpp: the samples' spread as two lines of the plot's figure.
#include "chart/tolerance_spread.h"

#include <algorithm>
#include <cmath>

namespace kestrand {
namespace {

// The magnitude of a reflection of return loss rl dB.
double MagnitudeOf(double rl) { return std::pow(10.0, -rl / 20.0); }

}  // namespace

void AddToleranceSpread(FrequencyPlotModel& model, const MonteCarloResult& result) {
  model.spreadLow.clear();
  model.spreadHigh.clear();
  if (result.cancelled) return;
  for (int k = 0; k < result.pointCount; ++k) {
    const ReturnLossSpread& spread = result.spread[static_cast<std::size_t>(k)];
    const double worst = PlotValue(model.quantity, MagnitudeOf(spread.worst));
    const double best = PlotValue(model.quantity, MagnitudeOf(spread.best));
    if (std::isnan(worst) || std::isnan(best)) continue;
    const double x = result.frequencyHz[static_cast<std::size_t>(k)] / model.hertzPerUnit;
    model.spreadLow.push_back({x, std::clamp(std::min(worst, best), model.yMin, model.yMax)});
    model.spreadHigh.push_back({x, std::clamp(std::max(worst, best), model.yMin, model.yMax)});
  }
}

}  // namespace kestrand
