// app/shell/chart_label_painting.h: the chart's labels in the shell's font: the font chosen for a
// picture's pixel ratio, the labels placed by the core with that font's sizes, and their painting.
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>

#include "chart/chart_labels.h"

namespace kestrand {

// The labels' font for a picture of device pixel ratio `ratio`: base at 85 % of its size, sized in
// device pixels, so that the labels keep their size on the screen and stay crisp at every scale.
QFont ChartLabelFont(const QFont& base, qreal ratio);

// The labels of the design's options over the evaluated sweep (points on frame) for a picture of
// size device pixels, measured in font, kept off what pathsDrawn says the paths cover.
ChartLabels PlaceLabels(const QFont& font, QSize size, const Design& design, const SweepResult& sweep,
                        const PathPoints& points, const ChartFrame& frame, HoverState hover,
                        const BoxOccupied& pathsDrawn = {});

// Whether a box of withPaths differs from withoutPaths (two 32-bit images of one size): where the
// paths were drawn.
BoxOccupied PathsDrawn(const QImage& withPaths, const QImage& withoutPaths);

// Draws labels in font through the canvas over painter, which draws in device pixels.
void PaintLabels(QPainter& painter, const QFont& font, const std::vector<ChartLabel>& labels);
// The same onto an image, in its pixels whatever its device pixel ratio.
void PaintLabels(QImage& image, const QFont& font, const std::vector<ChartLabel>& labels);

}  // namespace kestrand
