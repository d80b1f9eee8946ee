// app/shell/plot_picture.h: the frequency plot as one picture, the texts above the chart, for the
// plot export and the printout. Needs a QApplication (the chart is a graphics widget).
#pragma once
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include "chart/frequency_plot.h"

namespace kestrand {

// The verdict and the Bode-Fano text, one paragraph each, as the picture shows them.
QString PlotTexts(const FrequencyPlotModel& model);

// Draws the plot of model on a white picture of size pixels: the texts at the top, wrapped to the
// width, and the chart below them.
void PaintPlotPicture(QPainter& painter, QSize size, const FrequencyPlotModel& model);

// The same as an image of size pixels at scale device pixels per pixel (sharper for a printer).
QImage RenderPlotImage(QSize size, const FrequencyPlotModel& model, qreal scale = 1.0);

}  // namespace kestrand
