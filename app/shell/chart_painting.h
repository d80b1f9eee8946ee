// app/shell/chart_painting.h: the whole chart drawn on a QPainter or an image, shared by the chart
// window and the chart export so that a file shows what the window shows. The paths are drawn from
// an evaluated sweep; nothing here evaluates.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

#include "chart/geometry.h"
#include "chart/path_points.h"
#include "design/design.h"
#include "design/design_point.h"
#include "design/evaluation.h"

namespace kestrand {

// Pixel by pixel on an image or a window; antialiased, with the lines on pixel centres, in a
// vector file, and everywhere for a smooth chart.
void SetChartRenderHints(QPainter& painter, bool smooth);

// The picture the chart window keeps between repaints: background, disc, grids, VSWR circle and
// Q curves. The painter draws in device pixels. While the design's chart is smooth, every line is
// lineScale times as wide (the screen's pixels per point); otherwise lineScale is not used.
void PaintStaticChart(QPainter& painter, QSize size, const ChartFrame& frame, const Design& design,
                      QColor background, double lineScale = 1.0);

// Draws the measured load's locus (when shown), then every path of the evaluated sweep, the
// hovered step and the design point's mark, over what the painter holds; points are the sweep's
// chart points on frame. lineScale as above.
void PaintPaths(QPainter& painter, const Design& design, const SweepResult& sweep,
                const PathPoints& points, const ChartFrame& frame, HoverState hover,
                const DesignPoint& designPoint, double lineScale = 1.0);

// The same, setting the pixels straight into an image of 32-bit pixels (RGB32 or ARGB32): far
// faster than a painter for the tens of thousands of chords; antialiased for a smooth chart.
void PaintPathsOnImage(QImage& image, const Design& design, const SweepResult& sweep,
                       const PathPoints& points, const ChartFrame& frame, HoverState hover,
                       const DesignPoint& designPoint, double lineScale = 1.0);

// The paths with the labels of the design's options in labelFont. On an image, whose pixels before
// the paths withoutPaths holds: the paths pixel by pixel, then the labels where the paths left
// room. Through a painter in device pixels of a picture of size, which cannot tell where the
// paths went: the grid's values under the paths, the frequencies over them.
void PaintLabelledPathsOnImage(QImage& image, const QImage& withoutPaths, const QFont& labelFont,
                               const Design& design, const SweepResult& sweep,
                               const PathPoints& points, const ChartFrame& frame, HoverState hover,
                               const DesignPoint& designPoint, double lineScale = 1.0);
void PaintLabelledPaths(QPainter& painter, QSize size, const QFont& labelFont, const Design& design,
                        const SweepResult& sweep, const PathPoints& points, const ChartFrame& frame,
                        HoverState hover, const DesignPoint& designPoint, double lineScale = 1.0);

// The whole chart of the evaluated sweep, with the design point's mark, as an image of size
// pixels, as the chart window shows it (labels in the application's font).
QImage RenderChartImage(QSize size, const Design& design, const SweepResult& sweep,
                        HoverState hover, QColor background);

// The static picture, the paths of the evaluated sweep and the design point's mark for a picture
// of size device pixels, with the frame of ChartFrameForSize.
void PaintChart(QPainter& painter, QSize size, const Design& design, const SweepResult& sweep,
                HoverState hover, QColor background);

// The background around the disc: the window colour of the application's palette.
QColor ChartBackground();

}  // namespace kestrand
