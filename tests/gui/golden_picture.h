// tests/gui/golden_picture.h: comparing a picture the windows drew with its golden PNG under
// tests/data/pictures, pixel for pixel, or rewriting the golden on purpose.
#pragma once
#include <QImage>
#include <QString>
#include <string>

#include "pinned_pictures.h"

namespace kestrand::testing {

// Empty when drawn shows the golden picture pixel for pixel; otherwise what differs, after writing
// the drawn picture and a difference picture (the golden dimmed, differing pixels in red) into the
// build directory, their names starting with `drawer`.
inline QString DifferenceFromGolden(const QImage& drawn, const std::string& file,
                                    const std::string& drawer) {
  const QString goldenPath = QString::fromStdString(PicturePath(file));
  const QImage actual = drawn.convertToFormat(QImage::Format_RGB32);
  QImage golden;
  if (!golden.load(goldenPath)) return QStringLiteral("no golden picture ") + goldenPath;
  golden = golden.convertToFormat(QImage::Format_RGB32);
  QString difference;
  if (golden.size() != actual.size()) {
    difference = QStringLiteral("%1 (%2 drawing): drawn %3x%4, golden %5x%6")
                     .arg(QString::fromStdString(file), QString::fromStdString(drawer))
                     .arg(actual.width()).arg(actual.height())
                     .arg(golden.width()).arg(golden.height());
  } else {
    QImage marked(golden.size(), QImage::Format_RGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < golden.height(); ++y) {
      for (int x = 0; x < golden.width(); ++x) {
        const QRgb expected = golden.pixel(x, y);
        if (actual.pixel(x, y) == expected) {
          marked.setPixel(x, y,
                          qRgb(qRed(expected) / 4, qGreen(expected) / 4, qBlue(expected) / 4));
          continue;
        }
        if (differing++ == 0) first = QPoint(x, y);
        marked.setPixel(x, y, qRgb(255, 0, 0));
      }
    }
    if (differing == 0) return QString();
    difference = QStringLiteral("%1 (%2 drawing): %3 pixels differ, the first at (%4, %5): "
                                "drawn #%6, golden #%7")
                     .arg(QString::fromStdString(file), QString::fromStdString(drawer))
                     .arg(differing).arg(first.x()).arg(first.y())
                     .arg(actual.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'))
                     .arg(golden.pixel(first) & 0xffffff, 6, 16, QLatin1Char('0'));
    marked.save(QString::fromStdString(PictureOutputPath(drawer + ".difference." + file)), "PNG");
  }
  const std::string drawnPath = PictureOutputPath(drawer + ".drawn." + file);
  actual.save(QString::fromStdString(drawnPath), "PNG");
  return difference + QStringLiteral("; drawn picture in ") + QString::fromStdString(drawnPath);
}

// As DifferenceFromGolden; with KESTRAND_UPDATE_PICTURES=1 the golden is rewritten instead.
inline QString CheckAgainstGolden(const QImage& drawn, const std::string& file,
                                  const std::string& drawer) {
  if (!UpdatingPictures()) return DifferenceFromGolden(drawn, file, drawer);
  const QString goldenPath = QString::fromStdString(PicturePath(file));
  const bool saved = drawn.convertToFormat(QImage::Format_RGB32).save(goldenPath, "PNG");
  return saved ? QString() : QStringLiteral("cannot write ") + goldenPath;
}

}  // namespace kestrand::testing
