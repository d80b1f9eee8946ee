// tests/gui/chart_labels_scaled_test.cpp: the labelled charts at double scale (QT_SCALE_FACTOR=2):
// drawn in device pixels, twice as large and as crisp, pinned by their own golden pictures.
#include <QtTest>

#include "app/shell/chart_label_painting.h"
#include "labelled_pictures.h"

using namespace kestrand;
using namespace kestrand::testing;

class ChartLabelsScaledTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UsePictureFont(); }

  void theLabelFontIsSizedInDevicePixels() {
    const QFont base = QApplication::font();
    const int single = ChartLabelFont(base, 1.0).pixelSize();
    QVERIFY(std::abs(ChartLabelFont(base, 2.0).pixelSize() - 2 * single) <= 1);
  }

  void theLabelledChartMatchesItsGoldenAtDoubleScale_data() { AddLabelledPictureRows(); }
  void theLabelledChartMatchesItsGoldenAtDoubleScale() { CheckLabelledPicture(2.0); }
};

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ChartLabelsScaledTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "chart_labels_scaled_test.moc"
