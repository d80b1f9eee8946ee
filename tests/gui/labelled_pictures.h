// tests/gui/labelled_pictures.h: the labelled charts pinned by golden pictures: their designs, the
// chart window showing one with the mouse on a path point, and the comparison with the golden (or,
// with KESTRAND_UPDATE_PICTURES=1, its rewriting).
#pragma once
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QtTest>
#include <memory>

#include "app/main_window/chart_window.h"
#include "gui_support.h"
#include "pinned_pictures.h"

namespace kestrand::testing {

struct LabelledPicture {
  const char* design;  // under tests/data/pictures, without ".KD$"; grid and frequency labels on
  int slot, point;     // the path point the mouse rests on
};

// Both colour schemes: the impedance grid alone on black, both grids and thick lines on white.
inline constexpr LabelledPicture kLabelledPictures[] = {
    {"labelled_on_black", 1, 5},
    {"labelled_on_white", 1, 10},
};

inline constexpr int kLabelledSide = 400;  // the window's side in its own (logical) pixels

// The font the pictures are drawn in, the same wherever the fonts of build.sh are installed.
inline void UsePictureFont() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); }

// "labelled_on_black.400x400.window.png", with ".scale2" before ".png" at a pixel ratio of 2.
inline std::string LabelledGoldenName(const LabelledPicture& picture, qreal ratio) {
  std::string name = std::string(picture.design) + "." + std::to_string(kLabelledSide) + "x" +
                     std::to_string(kLabelledSide) + ".window";
  if (ratio != 1.0) name += ".scale" + std::to_string(static_cast<int>(ratio));
  return name + ".png";
}

// A chart window of the picture's design, shown, the mouse moved onto its path point; what it
// shows, in device pixels.
inline QImage ShowLabelled(const LabelledPicture& picture, qreal* ratio = nullptr) {
  Design design;
  SweepResult sweep;
  if (!ReadSettings(design, PicturePath(std::string(picture.design) + ".KD$"), false).ok) return {};
  ChartWindow window(design, sweep);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(kPictureBackground.red, kPictureBackground.green,
                                            kPictureBackground.blue));
  window.setPalette(palette);
  window.resize(kLabelledSide, kLabelledSide);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return {};
  window.repaint();
  const qreal r = window.devicePixelRatioF();
  const ChartPoint at = window.pathPoints().SourceSide(picture.point, picture.slot);
  QTest::mouseMove(&window, QPoint(0, 0));
  QTest::mouseMove(&window, QPoint(qRound(at.x / r), qRound(at.y / r)));
  Settle();
  if (ratio) *ratio = r;
  QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shown.setDevicePixelRatio(1.0);
  return shown;
}

// Empty when drawn is the golden file pixel for pixel; otherwise what differs, the drawn picture
// left in the build directory.
inline QString DifferenceFromLabelledGolden(const QImage& drawn, const std::string& file) {
  const QString path = QString::fromStdString(PicturePath(file));
  if (UpdatingPictures()) return drawn.save(path, "PNG") ? QString() : QStringLiteral("cannot write ") + path;
  QImage golden;
  if (!golden.load(path)) return QStringLiteral("no golden picture ") + path;
  golden = golden.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  if (golden.size() == drawn.size()) {
    for (int y = 0; y < golden.height(); ++y)
      for (int x = 0; x < golden.width(); ++x) differing += golden.pixel(x, y) != drawn.pixel(x, y);
    if (differing == 0) return {};
  }
  const std::string kept = PictureOutputPath("window.drawn." + file);
  drawn.save(QString::fromStdString(kept), "PNG");
  return QStringLiteral("%1: %2 pixels differ (drawn %3x%4, golden %5x%6); drawn picture in %7")
      .arg(QString::fromStdString(file)).arg(differing).arg(drawn.width()).arg(drawn.height())
      .arg(golden.width()).arg(golden.height()).arg(QString::fromStdString(kept));
}

// The rows of a data-driven test: one per labelled picture, by index.
inline void AddLabelledPictureRows() {
  QTest::addColumn<int>("index");
  for (int i = 0; i < static_cast<int>(std::size(kLabelledPictures)); ++i)
    QTest::newRow(kLabelledPictures[i].design) << i;
}

// The body of such a test: the row's picture as the window shows it at pixel ratio `ratio`, of
// kLabelledSide times ratio device pixels, against its golden.
inline void CheckLabelledPicture(qreal ratio) {
  QFETCH(int, index);
  const LabelledPicture& picture = kLabelledPictures[index];
  qreal shownRatio = 0;
  const QImage shown = ShowLabelled(picture, &shownRatio);
  QVERIFY(!shown.isNull());
  QCOMPARE(shownRatio, ratio);
  const int side = qRound(kLabelledSide * ratio);
  QCOMPARE(shown.size(), QSize(side, side));
  const QString difference = DifferenceFromLabelledGolden(shown, LabelledGoldenName(picture, ratio));
  QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

}  // namespace kestrand::testing
