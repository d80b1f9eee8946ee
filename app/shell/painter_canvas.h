// app/shell/painter_canvas.h: the canvas over a QPainter, so that the chart and the symbols drawn by the
// core reach a widget, an image or an SVG file.
#pragma once
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>

#include "chart/canvas.h"

namespace kestrand {

// The QColor of a standard colour.
QColor ToQColor(Color color);

// Draws in the painter's coordinates, which the caller sets up as device pixels. Pens are cosmetic
// with flat caps, and a line (a run of lines, an arc) sets its start pixel and leaves its end pixel
// whichever way it runs; dotted pens use Qt's dot pattern; nothing is drawn with a raster operation.
// Ellipse and Arc take a bounding box the way the platform's ellipse does: right and bottom lie
// just outside. Rectangle and FillRectangle include both corners.
//
// With the painter's antialiasing hint set, every coordinate is moved to the centre of its pixel,
// so that 1-pixel lines stay one pixel wide; without it, pixels are set as whole pixels.
//
// Runs of LineTo are collected into one polyline (a MoveTo to the current position continues it),
// so a dotted pattern runs on along a curve drawn as many segments. The polyline goes to the
// painter at the next call of another kind, at a pen change, at Flush and at destruction.
class PainterCanvas final : public Canvas {
 public:
  // widthScale multiplies every pen's width (rounded, at least 1 pixel): a picture drawn at twice
  // the screen's pixels keeps the lines as wide as they look at one.
  explicit PainterCanvas(QPainter& painter, double widthScale = 1.0);
  ~PainterCanvas() override;
  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) override;
  void Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) override;
  void SetPixel(int x, int y, Color color) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
  void Text(int x, int y, std::string_view text, Color color) override;
  // From (0, 0) to the far corner of the painter's device in the painter's coordinates (within its
  // clip, when it has one); none when the device shows anything left of or above (0, 0).
  std::optional<VisibleSize> Visible() const override;
  // In the painter's font family at pixelSize pixels.
  void SizedText(int x, int y, std::string_view text, Color color, int pixelSize) override;
  TextExtent MeasureText(std::string_view text, int pixelSize) const override;

  // Hands the collected polyline to the painter.
  void Flush();

 protected:
  void ApplyPen(Pen pen) override;

 private:
  QPointF At(int x, int y) const { return QPointF(x + offset_, y + offset_); }
  QFont FontOfSize(int pixelSize) const;
  // A polyline of whole pixels: on pixels with the start pixel set and the end pixel left, as a
  // canvas draws lines; in a vector drawing through the pixel centres.
  void DrawPolyline(const QPolygon& points);
  // The platform's bounding box as the rectangle that Qt outlines: the outline runs through its
  // edges, so the box loses its exclusive right and bottom pixel.
  QRectF OutlineBox(int left, int top, int right, int bottom) const;

  QPainter& painter_;
  double widthScale_;
  QPen pen_;
  double offset_ = 0.0;
  QPoint current_;
  QPolygon polyline_;  // whole pixels: Qt's fastest path for aliased cosmetic lines
};

}  // namespace kestrand
