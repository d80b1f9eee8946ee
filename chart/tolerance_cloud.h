// chart/tolerance_cloud.h: the cloud of the tolerance samples on the chart: where the input
// impedance of every sample lies at every sweep point, a light overlay under the paths.
#pragma once
#include "chart/canvas.h"
#include "chart/geometry.h"
#include "design/monte_carlo.h"

namespace kestrand {

// The most samples the cloud shows: enough to see the spread, few enough to draw at every paint.
inline constexpr int kCloudSamples = 2000;

// One pixel per sample (the first kCloudSamples) and sweep point, in the path colour of the point
// (colour scheme `scheme`), at the chart point of the sample's input impedance against the
// reference z0. A cancelled or empty result draws nothing.
void DrawToleranceCloud(const MonteCarloResult& result, double z0, int scheme, const ChartFrame& frame,
                        Canvas& canvas);

}  // namespace kestrand
