// app/shell/chart_label_painting.cpp: label sizes from Qt's font metrics and labels painted
// through the painter canvas.
#include "app/shell/chart_label_painting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cstring>

#include "app/shell/painter_canvas.h"

namespace kestrand {
namespace {

constexpr double kLabelFontScale = 0.85;
constexpr int kSmallestLabelPixels = 7;

}  // namespace

QFont ChartLabelFont(const QFont& base, qreal ratio) {
  QFont font = base;
  const int pixels = qRound(QFontInfo(base).pixelSize() * kLabelFontScale * ratio);
  font.setPixelSize(std::max(kSmallestLabelPixels, pixels));
  return font;
}

ChartLabels PlaceLabels(const QFont& font, QSize size, const Design& design, const SweepResult& sweep,
                        const PathPoints& points, const ChartFrame& frame, HoverState hover,
                        const BoxOccupied& pathsDrawn) {
  if (design.showGridLabels == 0 && design.showFrequencyLabels == 0) return {};
  const QFontMetrics metrics(font);
  const MeasureText measure = [&metrics](std::string_view text) {
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return TextSize{metrics.horizontalAdvance(shown), metrics.height()};
  };
  const DeviceArea visible{0, 0, size.width() - 1, size.height() - 1};
  return PlaceChartLabels(design, sweep, points, hover, frame, visible, measure, pathsDrawn);
}

BoxOccupied PathsDrawn(const QImage& withPaths, const QImage& withoutPaths) {
  if (withPaths.size() != withoutPaths.size() || withPaths.depth() != 32 || withoutPaths.depth() != 32)
    return {};
  return [&withPaths, &withoutPaths](DeviceArea box) {
    const int left = std::max(box.left, 0), right = std::min(box.right, withPaths.width() - 1);
    const int top = std::max(box.top, 0), bottom = std::min(box.bottom, withPaths.height() - 1);
    if (left > right) return false;
    const auto bytes = static_cast<std::size_t>(right - left + 1) * 4;
    for (int y = top; y <= bottom; ++y) {
      const uchar* a = withPaths.constScanLine(y) + static_cast<std::ptrdiff_t>(left) * 4;
      const uchar* b = withoutPaths.constScanLine(y) + static_cast<std::ptrdiff_t>(left) * 4;
      if (std::memcmp(a, b, bytes) != 0) return true;
    }
    return false;
  };
}

void PaintLabels(QPainter& painter, const QFont& font, const std::vector<ChartLabel>& labels) {
  if (labels.empty()) return;
  painter.save();
  painter.setFont(font);
  {
    PainterCanvas canvas(painter);
    DrawChartLabels(canvas, labels);
  }
  painter.restore();
}

void PaintLabels(QImage& image, const QFont& font, const std::vector<ChartLabel>& labels) {
  if (labels.empty()) return;
  const qreal ratio = image.devicePixelRatio();
  image.setDevicePixelRatio(1.0);
  {
    QPainter painter(&image);
    PaintLabels(painter, font, labels);
  }
  image.setDevicePixelRatio(ratio);
}

}  // namespace kestrand
