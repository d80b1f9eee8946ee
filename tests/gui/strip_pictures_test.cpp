// tests/gui/strip_pictures_test.cpp: the schematic strip of every component kind, with and without
// the values under the symbols, in a small and a large font, pixel for pixel against golden PNGs
// under tests/data/pictures (KESTRAND_UPDATE_PICTURES=1 rewrites them on purpose).
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QtTest>

#include "app/main_window/component_window.h"
#include "golden_picture.h"
#include "test_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

// Nine kinds in one network, with values of several forms: the endpoints picture's network.
Design NineKinds() {
  Design design = NewTestDesign();
  for (Kind kind : {Kind::SeriesInductor, Kind::ShuntCapacitor, Kind::SeriesLine, Kind::ShortedStub,
                    Kind::OpenStub, Kind::SeriesResistor, Kind::ShuntResistor, Kind::ShuntSeriesLC,
                    Kind::SeriesParallelLC})
    AppendForTest(design, kind);
  Component* c = design.components.data();
  c[0].inductance = 150;
  c[1].capacitance = 100;
  c[2].lineLength = 40;
  c[2].lineImpedance = 60;
  c[3].lineLength = 80;
  c[4].lineLength = 30;
  c[5].resistance = 10;
  c[6].resistance = 500;
  c[7].inductance = 1000;
  c[7].capacitance = 30;
  c[8].inductance = 200;
  c[8].capacitance = 100;
  design.selectedSlot = 0;
  return design;
}

// The other three kinds, two-digit ordinals and values that need all four digits and more.
Design ThreeKinds() {
  Design design = NewTestDesign();
  for (Kind kind : {Kind::SeriesCapacitor, Kind::ShuntInductor, Kind::Transformer}) AppendForTest(design, kind);
  Component* c = design.components.data();
  c[0].capacitance = 37.7612;
  c[0].capacitorNumber = 12;
  c[1].inductance = 0.000123456;
  c[2].primaryTurns = 1;
  c[2].secondaryTurns = 1.4;
  design.selectedSlot = 2;
  return design;
}

QImage StripPicture(const Design& design, int pixelSize) {
  QWidget strip;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  strip.setFont(font);
  QPalette palette = strip.palette();
  palette.setColor(QPalette::Base, Qt::white);
  strip.setPalette(palette);
  CreateStripWindows(design, &strip);
  strip.resize(strip.minimumWidth(), strip.height());
  return strip.grab().toImage();
}

}  // namespace

class StripPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")),
             "the strip pictures are drawn in DejaVu Sans (fonts-dejavu-core)");
  }

  void EveryKindMatchesItsGolden_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("values");
    for (int design : {9, 3})
      for (int size : {15, 30}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 kinds, %2 px").arg(design).arg(size))) << design << size << true;
      }
    QTest::newRow("9 kinds, 15 px, no values") << 9 << 15 << false;
  }

  void EveryKindMatchesItsGolden() {
    QFETCH(int, design);
    QFETCH(int, pixelSize);
    QFETCH(bool, values);
    Design drawn = design == 9 ? NineKinds() : ThreeKinds();
    drawn.showStripValues = values;
    const QImage picture = StripPicture(drawn, pixelSize);
    const std::string name = "strip." + std::to_string(design) + "_kinds." + std::to_string(pixelSize) +
                             "px" + (values ? "" : ".no_values") + ".png";
    const QString difference = CheckAgainstGolden(picture, name, "strip");
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // The values' band is there only with the values, and grows with the font.
  void TheBandFollowsTheOptionAndTheFont() {
    Design shown = NineKinds();
    Design hidden = NineKinds();
    hidden.showStripValues = false;
    const int without = StripPicture(hidden, 15).height();
    const int with = StripPicture(shown, 15).height();
    QCOMPARE(without, 3 * QFontMetrics([] { QFont f(QStringLiteral("DejaVu Sans")); f.setPixelSize(15); return f; }()).height());
    QVERIFY(with > without + 20);
    QVERIFY(StripPicture(shown, 30).height() > with * 17 / 10);
  }
};

QTEST_MAIN(StripPicturesTest)
#include "strip_pictures_test.moc"
