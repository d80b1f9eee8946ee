// tests/gui/desktop_icon_test.cpp: the program's icon: the PNG sizes installed beside the SVG are
// the SVG drawn at their size (KESTRAND_UPDATE_PICTURES=1 draws them anew).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include "pinned_pictures.h"

namespace {

const QString kDesktop = QStringLiteral(KESTRAND_RESOURCES "/desktop");

QImage Drawn(QSvgRenderer& svg, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

}  // namespace

class DesktopIconTest : public QObject {
  Q_OBJECT

 private slots:
  void ThePngSizesAreTheSvgDrawnAtTheirSize() {
    QSvgRenderer svg(kDesktop + QStringLiteral("/kestrand.svg"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), QSize(64, 64));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
      const QString path = kDesktop + QStringLiteral("/kestrand.%1.png").arg(size);
      const QImage drawn = Drawn(svg, size);
      if (kestrand::testing::UpdatingPictures()) {
        QVERIFY(drawn.save(path, "PNG"));
        continue;
      }
      QImage installed;
      QVERIFY2(installed.load(path), qPrintable(path));
      QCOMPARE(installed.convertToFormat(QImage::Format_ARGB32), drawn);
    }
  }
};

QTEST_MAIN(DesktopIconTest)
#include "desktop_icon_test.moc"
