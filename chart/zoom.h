// chart/zoom.h: the chart zoomed and panned in its window. Zoom is a change of the frame (a larger
// radius, a centre moved), so everything that maps impedances to chart points and back (paths,
// grid, hit test, readouts, drag tuning) works at any zoom unchanged. The view is the window's
// state, not the design's.
#pragma once
#include "chart/chart_point.h"
#include "chart/geometry.h"

namespace kestrand {

// How far the chart is zoomed and where: zoom 1 with the centre 0 is the chart that fits its
// window.
struct ChartView {
  double zoom = 1.0;  // the radius against the fitted radius, at least 1
  // The reflection coefficient shown at the middle of the fitted chart (its centre point).
  double centerReal = 0.0, centerImag = 0.0;
  friend bool operator==(const ChartView&, const ChartView&) = default;
};

// The most a chart can be zoomed in its window: 32 times, and less where the window is so large
// that a further zoom would put a point of the unit circle (or a marker beside it) outside the
// 16-bit range of chart points, where points saturate and lines between them would bend. At least
// 1.
double MaximumZoom(const ChartFrame& fitted);

// The view within its bounds: zoom within 1..MaximumZoom, and the centre no further from the
// chart's centre than 1 - 1 / zoom, so that the view never leaves the chart and zoom 1 shows the
// chart that fits. A NaN anywhere gives the fitted view.
ChartView ClampView(ChartView view, const ChartFrame& fitted);

// The frame of the view: the fitted frame with radius fitted.radius * zoom and the centre moved so
// that the view's centre lies at the fitted centre; the fitted frame itself at zoom 1 and centre 0.
ChartFrame ViewFrame(const ChartFrame& fitted, const ChartView& view);

// The view zoomed by factor about the window position `at`: what lay under `at` stays there, as
// far as the bounds allow.
ChartView ZoomAround(const ChartView& view, const ChartFrame& fitted, ChartPoint at, double factor);

// The view moved by dx, dy pixels of the window (x to the right, y downward): the chart moves the
// other way under it.
ChartView PanBy(const ChartView& view, const ChartFrame& fitted, double dx, double dy);

}  // namespace kestrand
