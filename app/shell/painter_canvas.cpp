// app/shell/painter_canvas.cpp: the canvas calls as QPainter calls.
#include "app/shell/painter_canvas.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

#include "chart/chart_point.h"
#include "design/angles.h"

namespace kestrand {
namespace {

constexpr int kFullCircleDegrees = 360;
constexpr int kMaxArcChords = 4096;  // chords of about a pixel, up to a radius of some 650 pixels

QPen MakePen(Pen pen, double widthScale) {
  QPen made(ToQColor(pen.color));
  made.setWidth(std::max(1, SaturateToInt(std::round(std::max(pen.width, 1) * widthScale))));
  made.setCosmetic(true);
  made.setCapStyle(Qt::FlatCap);  // a line leaves its end pixel, as every canvas does
  made.setJoinStyle(Qt::MiterJoin);
  made.setStyle(pen.dotted ? Qt::DotLine : Qt::SolidLine);
  return made;
}

// Whether the chord runs left or up along its longer axis, which is how Qt picks the axis.
bool RunsBack(QPoint from, QPoint to) {
  const QPoint d = to - from;
  return std::abs(d.x()) < std::abs(d.y()) ? d.y() < 0 : d.x() < 0;
}

// A flat-capped 1-pixel line leaves out the pixel at the larger coordinate of its longer axis: its
// end pixel only when it runs right or down. A polyline whose first chord runs back therefore
// misses its start pixel, which is set by hand (for a solid pen; a dotted one keeps its pattern);
// one whose last chord runs back ends a pixel earlier, so that its end pixel stays unset.
struct CanvasEnds {
  QPolygon points;
  bool setStartPixel = false;
};

CanvasEnds WithCanvasEnds(QPolygon points, bool solid) {
  const qsizetype n = points.size();
  qsizetype first = 1;
  while (first < n && points[first] == points[0]) ++first;
  qsizetype last = n - 2;
  while (last >= 0 && points[last] == points[n - 1]) --last;
  if (first >= n || last < 0) return {std::move(points), false};  // all one point: nothing drawn
  const bool setStart = solid && RunsBack(points[0], points[first]);
  if (RunsBack(points[last], points[n - 1])) {
    const QPoint d = points[n - 1] - points[last];
    const double longer = std::max(std::abs(d.x()), std::abs(d.y()));
    points[n - 1] -= QPoint(qRound(d.x() / longer), qRound(d.y() / longer));
  }
  return {std::move(points), setStart};
}

}  // namespace

QColor ToQColor(Color color) {
  const Rgb rgb = ToRgb(color);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

PainterCanvas::PainterCanvas(QPainter& painter, double widthScale)
    : painter_(painter),
      widthScale_(widthScale),
      pen_(MakePen(pen(), widthScale)),
      offset_(painter.testRenderHint(QPainter::Antialiasing) ? 0.5 : 0.0) {
  painter_.setPen(pen_);
  painter_.setBrush(Qt::NoBrush);
}

PainterCanvas::~PainterCanvas() { Flush(); }

void PainterCanvas::Flush() {
  if (polyline_.size() >= 2) DrawPolyline(polyline_);
  polyline_.clear();
}

void PainterCanvas::DrawPolyline(const QPolygon& points) {
  // A curve that comes back to its start (a full circle) is one closed outline: no end, no seam.
  if (points.size() > 2 && points.first() == points.last()) {
    QPolygonF loop(points);
    loop.removeLast();
    loop.translate(offset_, offset_);
    painter_.drawPolygon(loop);
  } else if (offset_ != 0.0) {
    QPolygonF centred(points);
    centred.translate(offset_, offset_);
    painter_.drawPolyline(centred);
  } else if (pen_.width() > 1) {
    painter_.drawPolyline(points);  // a wide pen's flat ends lie on the points themselves
  } else {
    const CanvasEnds ends = WithCanvasEnds(points, pen_.style() == Qt::SolidLine);
    painter_.drawPolyline(ends.points);
    if (ends.setStartPixel) painter_.fillRect(QRect(points.first(), QSize(1, 1)), pen_.color());
  }
}

void PainterCanvas::ApplyPen(Pen pen) {
  const QPen made = MakePen(pen, widthScale_);
  if (made == pen_) return;
  Flush();
  pen_ = made;
  painter_.setPen(pen_);
}

void PainterCanvas::MoveTo(int x, int y) {
  const QPoint to(x, y);
  // A segment that starts where the last one ended belongs to the same polyline.
  if (!polyline_.isEmpty() && to == current_) return;
  Flush();
  current_ = to;
}

void PainterCanvas::LineTo(int x, int y) {
  if (polyline_.isEmpty()) polyline_.append(current_);
  current_ = QPoint(x, y);
  polyline_.append(current_);
}

QRectF PainterCanvas::OutlineBox(int left, int top, int right, int bottom) const {
  return QRectF(At(left, top), At(right - 1, bottom - 1));
}

void PainterCanvas::Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) {
  Flush();
  painter_.setBrush(fill ? QBrush(ToQColor(*fill)) : QBrush(Qt::NoBrush));
  painter_.drawEllipse(OutlineBox(left, top, right, bottom));
  painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) {
  Flush();
  const int end = endDegrees > kFullCircleDegrees ? endDegrees % kFullCircleDegrees : endDegrees;
  // Counterclockwise from the start to the end direction; the same direction twice is the whole
  // ellipse, as with the platform's arc.
  int span = (end - startDegrees) % kFullCircleDegrees;
  if (span <= 0) span += kFullCircleDegrees;
  // Traced point by point on the ellipse that Ellipse outlines for the same box (whose right and
  // bottom pixel lie outside), rounded to whole pixels: Qt's own arc, a curve, misses the right
  // and bottom edge by a pixel when drawn without antialiasing.
  const double centerX = cx - 0.5, centerY = cy - 0.5;
  const double radiusX = std::max(rx - 0.5, 0.0), radiusY = std::max(ry - 0.5, 0.0);
  const double spanRadians = span * kRadiansPerDegree;
  const double chords = std::ceil(spanRadians * std::max(radiusX, radiusY));
  const int count = std::clamp(SaturateToInt(chords), 1, kMaxArcChords);
  const double start = startDegrees * kRadiansPerDegree;
  QPolygon points;
  points.reserve(count + 1);
  for (int i = 0; i <= count; ++i) {
    const double a = start + spanRadians * i / count;
    points.append(QPoint(SaturateToInt(std::floor(centerX + radiusX * std::cos(a) + 0.5)),
                         SaturateToInt(std::floor(centerY - radiusY * std::sin(a) + 0.5))));
  }
  DrawPolyline(points);
}

void PainterCanvas::SetPixel(int x, int y, Color color) {
  Flush();
  painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void PainterCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  painter_.drawRect(QRectF(At(left, top), At(right, bottom)));
}

void PainterCanvas::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
  Flush();
  painter_.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)),
                    QColor(color.red, color.green, color.blue));
}

QFont PainterCanvas::FontOfSize(int pixelSize) const {
  QFont font = painter_.font();
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  return font;
}

void PainterCanvas::SizedText(int x, int y, std::string_view text, Color color, int pixelSize) {
  const QFont kept = painter_.font();
  painter_.setFont(FontOfSize(pixelSize));
  Text(x, y, text, color);
  painter_.setFont(kept);
}

TextExtent PainterCanvas::MeasureText(std::string_view text, int pixelSize) const {
  const QFontMetrics metrics(FontOfSize(pixelSize), painter_.device());
  return {metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
          metrics.height(), metrics.ascent()};
}

void PainterCanvas::Text(int x, int y, std::string_view text, Color color) {
  Flush();
  painter_.setPen(ToQColor(color));
  const QFontMetrics metrics(painter_.font());
  painter_.drawText(QPointF(x, y + metrics.ascent()),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  painter_.setPen(pen_);
}

std::optional<Canvas::VisibleSize> PainterCanvas::Visible() const {
  const QPaintDevice* device = painter_.device();
  if (!device || device->width() <= 0 || device->height() <= 0) return std::nullopt;
  bool invertible = false;
  const QTransform toCanvas = painter_.combinedTransform().inverted(&invertible);
  if (!invertible) return std::nullopt;
  QRectF area = toCanvas.mapRect(QRectF(0, 0, device->width(), device->height()));
  if (painter_.hasClipping()) area &= painter_.clipBoundingRect();
  if (area.isEmpty()) return VisibleSize{0, 0};
  // A size cannot say that something left of or above (0, 0) shows: then nothing is left out.
  if (area.left() < 0 || area.top() < 0) return std::nullopt;
  // Whole pixels that cover the area, so that nothing that shows is left out.
  return VisibleSize{SaturateToInt(std::ceil(area.right())), SaturateToInt(std::ceil(area.bottom()))};
}

}  // namespace kestrand
