// app/shell/chart_painting.cpp: the chart's layers on a QPainter through the core's drawing.
#include "app/shell/chart_painting.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>

#include "app/batch/batch_export.h"
#include "app/shell/chart_label_painting.h"
#include "app/shell/painter_canvas.h"
#include "chart/grid.h"
#include "chart/measured_load_display.h"
#include "chart/path_drawing.h"
#include "chart/raster_canvas.h"

namespace kestrand {

void SetChartRenderHints(QPainter& painter) {
  // On pixels the chart is drawn pixel by pixel: its points are whole pixels already, and
  // antialiased chords between them only blur the grid. A vector file is smoothed by whoever
  // shows it, so there the lines go through pixel centres to stay sharp at the picture's size.
  const QPaintEngine* engine = painter.paintEngine();
  const bool raster = engine == nullptr || engine->type() == QPaintEngine::Raster;
  painter.setRenderHint(QPainter::Antialiasing, !raster);
}

void PaintStaticChart(QPainter& painter, QSize size, const ChartFrame& frame, const Design& design,
                      QColor background) {
  SetChartRenderHints(painter);
  painter.fillRect(QRect(QPoint(0, 0), size), background);
  PainterCanvas canvas(painter);
  DrawStaticChart(canvas, frame, design);
}

void PaintPaths(QPainter& painter, const Design& design, const SweepResult& sweep,
                const PathPoints& points, const ChartFrame& frame, HoverState hover) {
  SetChartRenderHints(painter);
  PainterCanvas canvas(painter);
  DrawLoadLocus(design, frame, canvas);
  DrawSweep(design, sweep, points, frame, hover, canvas);
}

void PaintPathsOnImage(QImage& image, const Design& design, const SweepResult& sweep,
                       const PathPoints& points, const ChartFrame& frame, HoverState hover) {
  RasterCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                      image.height(), static_cast<int>(image.bytesPerLine() / 4));
  DrawLoadLocus(design, frame, canvas);
  DrawSweep(design, sweep, points, frame, hover, canvas);
}

void PaintLabelledPathsOnImage(QImage& image, const QImage& withoutPaths, const QFont& labelFont,
                               const Design& design, const SweepResult& sweep,
                               const PathPoints& points, const ChartFrame& frame, HoverState hover) {
  PaintPathsOnImage(image, design, sweep, points, frame, hover);
  ChartLabels labels = PlaceLabels(labelFont, image.size(), design, sweep, points, frame, hover,
                                   PathsDrawn(image, withoutPaths));
  // They lie clear of the paths and of each other: all in one go.
  labels.grid.insert(labels.grid.end(), labels.frequency.begin(), labels.frequency.end());
  PaintLabels(image, labelFont, labels.grid);
}

void PaintLabelledPaths(QPainter& painter, QSize size, const QFont& labelFont, const Design& design,
                        const SweepResult& sweep, const PathPoints& points, const ChartFrame& frame,
                        HoverState hover) {
  const ChartLabels labels = PlaceLabels(labelFont, size, design, sweep, points, frame, hover);
  PaintLabels(painter, labelFont, labels.grid);
  PaintPaths(painter, design, sweep, points, frame, hover);
  PaintLabels(painter, labelFont, labels.frequency);
}

QImage RenderChartImage(QSize size, const Design& design, const SweepResult& sweep,
                        HoverState hover, QColor background) {
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return image;
  const ChartFrame frame = ChartFrameForSize(size.width(), size.height());
  {
    QPainter painter(&image);
    PaintStaticChart(painter, size, frame, design, background);
  }
  PathPoints points;
  MapPathPoints(sweep, frame, points);
  const bool labelled = design.showGridLabels != 0 || design.showFrequencyLabels != 0;
  const QImage withoutPaths = labelled ? image.copy() : QImage();
  PaintLabelledPathsOnImage(image, withoutPaths, ChartLabelFont(QGuiApplication::font(), 1.0), design,
                            sweep, points, frame, hover);
  return image;
}

void PaintChart(QPainter& painter, QSize size, const Design& design, const SweepResult& sweep,
                HoverState hover, QColor background) {
  const ChartFrame frame = ChartFrameForSize(size.width(), size.height());
  PaintStaticChart(painter, size, frame, design, background);
  PathPoints points;
  MapPathPoints(sweep, frame, points);
  PaintLabelledPaths(painter, size, ChartLabelFont(QGuiApplication::font(), 1.0), design, sweep, points,
                     frame, hover);
}

QColor ChartBackground() { return QGuiApplication::palette().color(QPalette::Window); }

}  // namespace kestrand
