// app/shell/chart_painting.cpp: the chart's layers on a QPainter through the core's drawing.
#include "app/shell/chart_painting.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPalette>

#include "app/batch/batch_export.h"
#include "app/shell/chart_label_painting.h"
#include "app/shell/painter_canvas.h"
#include "chart/design_point_marker.h"
#include "chart/grid.h"
#include "chart/measured_load_display.h"
#include "chart/path_drawing.h"
#include "chart/raster_canvas.h"

namespace kestrand {

namespace {

// The pens' widths follow the screen only on a smooth chart; the plain chart keeps its pixels.
double WidthScale(const Design& design, double lineScale) { return design.smoothChart ? lineScale : 1.0; }

}  // namespace

void SetChartRenderHints(QPainter& painter, bool smooth) {
  // On pixels the plain chart is drawn pixel by pixel: its points are whole pixels already, and
  // antialiased chords between them only blur the grid. A vector file is smoothed by whoever
  // shows it, so there the lines go through pixel centres to stay sharp at the picture's size.
  const QPaintEngine* engine = painter.paintEngine();
  const bool raster = engine == nullptr || engine->type() == QPaintEngine::Raster;
  painter.setRenderHint(QPainter::Antialiasing, smooth || !raster);
}

void PaintStaticChart(QPainter& painter, QSize size, const ChartFrame& frame, const Design& design,
                      QColor background, double lineScale) {
  SetChartRenderHints(painter, design.smoothChart);
  painter.fillRect(QRect(QPoint(0, 0), size), background);
  PainterCanvas canvas(painter, WidthScale(design, lineScale));
  DrawStaticChart(canvas, frame, design);
}

void PaintPaths(QPainter& painter, const Design& design, const SweepResult& sweep,
                const PathPoints& points, const ChartFrame& frame, HoverState hover,
                const DesignPoint& designPoint, double lineScale) {
  SetChartRenderHints(painter, design.smoothChart);
  PainterCanvas canvas(painter, WidthScale(design, lineScale));
  DrawLoadLocus(design, frame, canvas);
  DrawSweep(design, sweep, points, frame, hover, canvas);
  DrawDesignPointMarker(canvas, frame, designPoint, design.chartColorScheme);
}

void PaintPathsOnImage(QImage& image, const Design& design, const SweepResult& sweep,
                       const PathPoints& points, const ChartFrame& frame, HoverState hover,
                       const DesignPoint& designPoint, double lineScale) {
  RasterCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(),
                      image.height(), static_cast<int>(image.bytesPerLine() / 4));
  if (design.smoothChart) canvas.SetSmooth(lineScale);
  DrawLoadLocus(design, frame, canvas);
  DrawSweep(design, sweep, points, frame, hover, canvas);
  DrawDesignPointMarker(canvas, frame, designPoint, design.chartColorScheme);
}

void PaintLabelledPathsOnImage(QImage& image, const QImage& withoutPaths, const QFont& labelFont,
                               const Design& design, const SweepResult& sweep,
                               const PathPoints& points, const ChartFrame& frame, HoverState hover,
                               const DesignPoint& designPoint, double lineScale) {
  PaintPathsOnImage(image, design, sweep, points, frame, hover, designPoint, lineScale);
  ChartLabels labels = PlaceLabels(labelFont, image.size(), design, sweep, points, frame, hover,
                                   PathsDrawn(image, withoutPaths));
  // They lie clear of the paths and of each other: all in one go.
  labels.grid.insert(labels.grid.end(), labels.frequency.begin(), labels.frequency.end());
  PaintLabels(image, labelFont, labels.grid);
}

void PaintLabelledPaths(QPainter& painter, QSize size, const QFont& labelFont, const Design& design,
                        const SweepResult& sweep, const PathPoints& points, const ChartFrame& frame,
                        HoverState hover, const DesignPoint& designPoint, double lineScale) {
  const ChartLabels labels = PlaceLabels(labelFont, size, design, sweep, points, frame, hover);
  PaintLabels(painter, labelFont, labels.grid);
  PaintPaths(painter, design, sweep, points, frame, hover, designPoint, lineScale);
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
                            sweep, points, frame, hover, EvaluateDesignPoint(design));
  return image;
}

void PaintChart(QPainter& painter, QSize size, const Design& design, const SweepResult& sweep,
                HoverState hover, QColor background) {
  const ChartFrame frame = ChartFrameForSize(size.width(), size.height());
  PaintStaticChart(painter, size, frame, design, background);
  PathPoints points;
  MapPathPoints(sweep, frame, points);
  PaintLabelledPaths(painter, size, ChartLabelFont(QGuiApplication::font(), 1.0), design, sweep, points,
                     frame, hover, EvaluateDesignPoint(design));
}

QColor ChartBackground() { return QGuiApplication::palette().color(QPalette::Window); }

}  // namespace kestrand
