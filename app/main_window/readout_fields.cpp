// app/main_window/readout_fields.cpp: width and texts of the readout labels.
#include "app/main_window/readout_fields.h"

#include <QLabel>

#include "chart/readouts.h"

namespace kestrand {
namespace {

constexpr char kReadoutTip[] = "kestrandReadoutTip";  // the tip the definition gives a readout

}  // namespace

void FixReadoutWidth(QLabel* readout) {
  const QFontMetrics metrics = readout->fontMetrics();
  const QString widest =
      QString::fromLatin1(kWidestReadoutText.data(), static_cast<qsizetype>(kWidestReadoutText.size()));
  readout->setFixedWidth(metrics.horizontalAdvance(widest) + metrics.averageCharWidth() +
                         2 * (readout->frameWidth() + readout->margin()));
  readout->setProperty(kReadoutTip, readout->toolTip());
}

void ShowReadout(QLabel* readout, const std::string& text) {
  const QString full = QString::fromStdString(text);
  const QString shown = readout->fontMetrics().elidedText(full, Qt::ElideRight, readout->contentsRect().width());
  readout->setText(shown);
  readout->setToolTip(shown == full ? readout->property(kReadoutTip).toString() : full);
}

}  // namespace kestrand
