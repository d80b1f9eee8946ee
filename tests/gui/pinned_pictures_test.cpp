// tests/gui/pinned_pictures_test.cpp: the chart of every pinned design, pixel for pixel against its
// golden PNG: as the chart window draws it (the saved static picture through the painter, the paths
// set straight into the pixels), as the painter alone draws it (the fallback paint and the vector
// export), and as the chart window itself shows it, hover reached by moving the mouse.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <memory>

#include "app/main_window/chart_window.h"
#include "app/shell/chart_painting.h"
#include "golden_picture.h"
#include "pinned_pictures.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

const QColor kBackground(kPictureBackground.red, kPictureBackground.green, kPictureBackground.blue);

// The chart drawn through the painter alone, as the chart export and the fallback paint draw it.
QImage PaintedImage(QSize size, const Design& design, const SweepResult& sweep, HoverState hover) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintChart(painter, size, design, sweep, hover, kBackground);
  return image;
}

void AddPictureRows() {
  QTest::addColumn<int>("index");
  const std::vector<PinnedPicture>& pictures = PinnedPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i)
    QTest::newRow(PictureName(pictures[i]).c_str()) << static_cast<int>(i);
}

}  // namespace

class PinnedPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void drawnPicturesMatchTheirGoldens_data() { AddPictureRows(); }

  void drawnPicturesMatchTheirGoldens() {
    QFETCH(int, index);
    const PinnedPicture& picture = PinnedPictures()[static_cast<std::size_t>(index)];
    const QSize size(picture.width, picture.height);
    Design design;
    SweepResult sweep;
    QVERIFY(ReadPictureDesign(picture, design));
    RunSweep(design, sweep);
    const QImage raster = RenderChartImage(size, design, sweep, picture.hover, kBackground);
    const QString rasterDifference =
        CheckAgainstGolden(raster, PictureName(picture) + ".raster.png", "raster");
    QVERIFY2(rasterDifference.isEmpty(), qPrintable(rasterDifference));

    Design paintedDesign;
    SweepResult paintedSweep;
    QVERIFY(ReadPictureDesign(picture, paintedDesign));
    RunSweep(paintedDesign, paintedSweep);
    const QImage painted = PaintedImage(size, paintedDesign, paintedSweep, picture.hover);
    const QString paintedDifference =
        CheckAgainstGolden(painted, PictureName(picture) + ".painter.png", "painter");
    QVERIFY2(paintedDifference.isEmpty(), qPrintable(paintedDifference));
  }

  // Runs after the goldens above, so that rewriting them leaves this comparing with the new ones.
  void theChartWindowShowsTheRasterPicture_data() { AddPictureRows(); }

  void theChartWindowShowsTheRasterPicture() {
    QFETCH(int, index);
    const PinnedPicture& picture = PinnedPictures()[static_cast<std::size_t>(index)];
    Design design;
    SweepResult sweep;
    QVERIFY(ReadPictureDesign(picture, design));
    ChartWindow window(design, sweep);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kBackground);
    window.setPalette(palette);
    window.resize(picture.width, picture.height);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatioF(), 1.0);
    window.repaint();
    if (picture.hover.slot != -1) {
      const ChartPoint at = window.pathPoints().SourceSide(picture.hover.point, picture.hover.slot);
      // The hover the picture was drawn with is the one the window finds under the cursor. QTest
      // sends a move only when the cursor is elsewhere; from the corner it always is.
      QTest::mouseMove(&window, QPoint(0, 0));
      QTest::mouseMove(&window, QPoint(at.x - window.frame().left, at.y - window.frame().top));
      QCOMPARE(window.hover().slot, picture.hover.slot);
      QCOMPARE(window.hover().point, picture.hover.point);
    }
    const QImage shown = window.grab().toImage();
    const QString difference =
        DifferenceFromGolden(shown, PictureName(picture) + ".raster.png", "window");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

QTEST_MAIN(PinnedPicturesTest)
#include "pinned_pictures_test.moc"
