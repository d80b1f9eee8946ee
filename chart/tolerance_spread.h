// chart/tolerance_spread.h: the spread of the tolerance samples on the frequency plot.
#pragma once
#include "chart/frequency_plot.h"
#include "design/monte_carlo.h"

namespace kestrand {

// Gives model the spread of result: at each sweep point, the figure of the plot's quantity of the
// worst and of the best sample (by return loss), the lower as spreadLow and the higher as
// spreadHigh, each kept within the value axis. A cancelled result, or one of other points than
// the model's, gives none.
void AddToleranceSpread(FrequencyPlotModel& model, const MonteCarloResult& result);

}  // namespace kestrand
