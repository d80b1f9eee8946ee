// app/shell/plot_picture.cpp: the texts and the chart of the frequency plot on one painter.
#include "app/shell/plot_picture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsScene>

#include "app/shell/plot_chart.h"

namespace kestrand {
namespace {

constexpr int kTextMargin = 8;  // pixels around the texts

}  // namespace

QString PlotTexts(const FrequencyPlotModel& model) {
  QStringList paragraphs;
  for (const std::string& text : {model.verdictText, model.bodeFanoText})
    if (!text.empty()) paragraphs << QString::fromStdString(text);
  return paragraphs.join(QLatin1Char('\n'));
}

void PaintPlotPicture(QPainter& painter, QSize size, const FrequencyPlotModel& model) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setFont(QApplication::font());
  painter.setPen(Qt::black);
  const QString texts = PlotTexts(model);
  int top = 0;
  if (!texts.isEmpty()) {
    const QRect room(kTextMargin, kTextMargin, size.width() - 2 * kTextMargin, size.height());
    QRect used;
    painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texts, &used);
    top = used.bottom() + kTextMargin;
  }

  QGraphicsScene scene;
  auto* chart = new FrequencyPlotChart;  // the scene's
  scene.addItem(chart);
  const QRectF place(0, 0, size.width(), std::max(1, size.height() - top));
  chart->setGeometry(place);
  chart->Show(model);
  // The chart lays its parts out on a posted request; a picture has no event loop to wait for.
  QCoreApplication::sendPostedEvents();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, place.translated(0, top), place);
}

QImage RenderPlotImage(QSize size, const FrequencyPlotModel& model, qreal scale) {
  QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(scale);
  QPainter painter(&image);
  PaintPlotPicture(painter, size, model);
  return image;
}

}  // namespace kestrand
