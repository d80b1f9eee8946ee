// chart/tolerance_cloud.cpp: the samples' input impedances as pixels on the chart.
#include "chart/tolerance_cloud.h"

#include "chart/path_drawing.h"

namespace kestrand {

void DrawToleranceCloud(const MonteCarloResult& result, double z0, int scheme, const ChartFrame& frame,
                        Canvas& canvas) {
  if (result.cancelled) return;
  for (int k = 0; k < result.pointCount; ++k) {
    const Color color = PathColor(k, scheme);
    for (int sample = 0; sample < result.sampleCount && sample < kCloudSamples; ++sample) {
      const ChartPoint p = MapToChart(result.Input(sample, k), z0, frame);
      canvas.SetPixel(p.x - frame.left, p.y - frame.top, color);
    }
  }
}

}  // namespace kestrand
