// tests/gui/design_point_test.cpp: the design point beside the cursor readouts: the network at the
// design frequency after every recompute, the frequency the user sets (saved with the design only
// then), and its mark on the chart.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "app/main_window/chart_window.h"
#include "chart/chart_colors.h"
#include "chart/readouts.h"
#include "design/design_point.h"
#include "design/point_figures.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

QString Text(MainWindow& w, const char* name) {
  return w.findChild<QLabel*>(QLatin1String(name))->text();
}

QLineEdit* FrequencyField(MainWindow& w) { return w.findChild<QLineEdit*>(QStringLiteral("DESIGN_FREQ")); }

// The readouts show what the evaluation at the design frequency gives.
void CheckReadouts(MainWindow& w, const Design& design) {
  const DesignPointTexts expected = ShowDesignPoint(EvaluateDesignPoint(design));
  QCOMPARE(Text(w, "DESIGN_Z"), QString::fromStdString(expected.z));
  QCOMPARE(Text(w, "DESIGN_RL"), QString::fromStdString(expected.returnLoss));
  QCOMPARE(Text(w, "DESIGN_V"), QString::fromStdString(expected.vswr));
}

}  // namespace

class DesignPointTest : public QObject {
  Q_OBJECT

 private slots:
  void TheReadoutsShowTheSweepsCentreAndFollowEveryRecompute() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QCOMPARE(Text(w, "DESIGN_FREQ_PROMPT"), QStringLiteral("Freq (MHz):"));
    QCOMPARE(FrequencyField(w)->text(), QStringLiteral("146"));
    CheckReadouts(w, d);
    // At 146 MHz the sample is matched: the readouts are those of its middle sweep point.
    const PointFigures middle = FiguresOf(session->sweep(), 3, d.sourceImpedance, d.frequencyUnit);
    QCOMPARE(Text(w, "DESIGN_V"), QString::asprintf("%3.2f", middle.vswr));
    QCOMPARE(Text(w, "DESIGN_RL"), QString::asprintf("%3.2f", -middle.s11Decibels));

    TypeAndEnter(w.fields().real[0], "30");  // the capacitor
    Settle();
    CheckReadouts(w, d);
    TypeAndEnter(w.fields().hiFreq, "160");  // an unset design frequency follows the centre
    Settle();
    QCOMPARE(FrequencyField(w)->text(), QStringLiteral("150"));
    CheckReadouts(w, d);
    QVERIFY(!d.designFrequencyHz);
  }

  void ASetFrequencyIsKeptAndSavedAndAnEmptyOneGoesBackToTheCentre() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    TypeAndEnter(FrequencyField(w), "144.5");
    Settle();
    QCOMPARE(d.designFrequencyHz, 144.5e6);
    CheckReadouts(w, d);
    QVERIFY(QString::fromStdString(SettingsText(d)).endsWith("designPoint.frequencyHz=144500000\n"));
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.fields().helpPrompt->text().trimmed(),
             QStringLiteral("Enter the design frequency in megahertz; leave it empty for the centre of the sweep."));

    TypeAndEnter(w.fields().hiFreq, "160");  // a set frequency stays where it is
    Settle();
    QCOMPARE(FrequencyField(w)->text(), QStringLiteral("144.5"));

    // In GHz the same frequency, in the unit's numbers.
    d.lowFrequency = 0.14;  // as the units dialog would leave them
    d.highFrequency = 0.16;
    d.frequencyUnit = 3;
    w.PostRecomputeRequest();
    Settle();
    QCOMPARE(Text(w, "DESIGN_FREQ_PROMPT"), QStringLiteral("Freq (GHz):"));
    QCOMPARE(FrequencyField(w)->text(), QStringLiteral("0.1445"));

    // Page Up steps it by the tune percentage, as every number field.
    FrequencyField(w)->setFocus();
    QTest::keyClick(FrequencyField(w), Qt::Key_PageUp);
    Settle();
    QCOMPARE(*d.designFrequencyHz, 144.5e6 * 1.05);
    CheckReadouts(w, d);

    QTest::keyClick(FrequencyField(w), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(FrequencyField(w), Qt::Key_Delete);
    QTest::keyClick(FrequencyField(w), Qt::Key_Return);
    Settle();
    QVERIFY(!d.designFrequencyHz);
    QCOMPARE(FrequencyField(w)->text(), QStringLiteral("0.15"));
    QVERIFY(!QString::fromStdString(SettingsText(d)).contains("designPoint"));

    TypeAndEnter(FrequencyField(w), "abc");  // no number: nothing changes, and the help line says so
    QVERIFY(!d.designFrequencyHz);
    QVERIFY(w.fields().helpPrompt->text().startsWith(QLatin1String("\"abc\" is not a number")));
  }

  // The mark lies at the input impedance at the design frequency, in the chart's line colour.
  void TheDesignPointIsMarkedOnTheChart() {
    PrivateHome home;
    Design start = SampleDesign();
    start.chartColorScheme = 1;  // black lines on white
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    ChartWindow* chart = w.chart();
    TypeAndEnter(FrequencyField(w), "141");
    Settle();
    chart->repaint();
    const DesignPoint point = chart->designPoint();
    QCOMPARE(point.frequencyHz, 141e6);
    const ChartPoint at = MapToChart(point.input, point.referenceImpedance, chart->frame());
    const QImage shown = chart->grab().toImage();
    const qreal ratio = chart->devicePixelRatioF();
    for (const QPoint offset : {QPoint(0, 0), QPoint(3, 3), QPoint(-3, -3)}) {
      const QPoint pixel = QPoint(at.x - chart->frame().left, at.y - chart->frame().top) + offset;
      QCOMPARE(shown.pixelColor(pixel / ratio), QColor(Qt::black));
    }
    const QPoint frame = QPoint(at.x - chart->frame().left, at.y - chart->frame().top) + QPoint(4, 4);
    QCOMPARE(shown.pixelColor(frame / ratio), QColor(Qt::white));
  }
};

QTEST_MAIN(DesignPointTest)
#include "design_point_test.moc"
