// tests/gui/smooth_chart_test.cpp: the smooth chart in the real main window: Chart > Smooth Lines
// antialiases the paths and the grid, is saved with the design only while on, and going back
// gives the plain picture to the last pixel.
#include <QAction>
#include <QSet>
#include <QtTest>

#include "app/main_window/chart_window.h"
#include "chart/canvas.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

// How many pixels of the picture are none of the sixteen colours nor the window's background:
// the blended pixels of antialiased lines.
int BlendedPixels(const QImage& picture, QColor background) {
  QSet<QRgb> plain{background.rgb()};
  for (int c = 0; c < 16; ++c) {
    const Rgb rgb = ToRgb(static_cast<Color>(c));
    plain.insert(qRgb(rgb.red, rgb.green, rgb.blue));
  }
  int blended = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) blended += plain.contains(picture.pixel(x, y)) ? 0 : 1;
  return blended;
}

}  // namespace

class SmoothChartTest : public QObject {
  Q_OBJECT

 private slots:
  void SmoothLinesAntialiasTheChartAndGoBackToThePlainOne() {
    PrivateHome home;
    Design start;
    ReadSettings(start, std::string(KESTRAND_RESOURCES) + "/sample.KD$", false);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    ChartWindow* chart = w.chart();
    auto* smooth = w.findChild<QAction*>(QStringLiteral("SMOOTH_LINES"));
    QVERIFY(smooth && smooth->isCheckable() && !smooth->isChecked());
    const QColor background = chart->palette().color(QPalette::Window);
    const QImage plain = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(BlendedPixels(plain, background), 0);

    const int redraws = chart->staticPicturesDrawn();
    smooth->trigger();
    Settle();
    QVERIFY(session->design().smoothChart);
    QVERIFY(chart->staticPicturesDrawn() > redraws);
    const QImage smoothed = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(BlendedPixels(smoothed, background) > 1000);
    QVERIFY(QString::fromStdString(SettingsText(session->design())).endsWith("chart.smooth=1\n"));

    smooth->trigger();
    Settle();
    QCOMPARE(chart->grab().toImage().convertToFormat(QImage::Format_RGB32), plain);
    QVERIFY(!QString::fromStdString(SettingsText(session->design())).contains("chart.smooth"));
  }
};

QTEST_MAIN(SmoothChartTest)
#include "smooth_chart_test.moc"
