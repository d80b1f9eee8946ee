// tests/gui/chart_interaction_test.cpp: the chart and the main window together: hovering a path
// point shows its readouts, pressing it selects its component, dragging it tunes the focused value.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "app/main_window/chart_window.h"
#include "chart/geometry.h"
#include "chart/readouts.h"
#include "design/c_format.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {


// A quarter wave of 70.71 ohm on a 100 ohm load at 100 MHz: matched at its input, VSWR 1.00.
Design QuarterWave() {
  Design design = NewTestDesign();
  AppendForTest(design, ComponentKind::SeriesLine);
  Component& line = design.components[0];
  line.lineImpedance = 70.710678;
  line.attenuationFrequency = 100;
  design.loadResistance = 100;
  design.lowFrequency = 100;
  design.highFrequency = 100;
  design.pointCount = 1;
  return design;
}

// The cursor goes to at through the window system, as a user's mouse does (with enter and leave).
void MoveCursor(QWidget* widget, QPoint at) {
  QTest::mouseMove(widget, QPoint(1, 1));
  QTest::mouseMove(widget, at);
  Settle();
}

struct Shown {
  QString z, y, s, g, v, fLabel, f;
  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown Readouts(const MainWindow& w) {
  const MainFields& f = w.fields();
  return {f.z->text(), f.y->text(), f.s->text(), f.g->text(), f.v->text(), f.fPrompt->text(), f.f->text()};
}

// What the readouts say for the cursor at chart position at over the sweep as it is now: the
// path point under it, else the cursor's own impedance; F only for a path point.
Shown Expected(MainWindow& w, Design& d, const SweepResult& sweep, QPoint at) {
  const HoverState hover = HitTest(w.chart()->pathPoints(), at.x(), at.y());
  const bool onPoint = hover.slot >= 0;
  const Impedance z = onPoint ? sweep.SourceSide(hover.point, hover.slot)
                              : CursorImpedance(at.x(), at.y(), w.chart()->frame(), d.sourceImpedance);
  const ReadoutTexts t = ShowReadouts(z, d.sourceImpedance);
  const FrequencyTexts f = onPoint ? ShowPointFrequency(sweep, hover.point, d.frequencyUnit) : ClearPointFrequency();
  auto q = [](const std::string& text) { return QString::fromStdString(text); };
  return {q(t.z), q(t.y), q(t.s), q(t.g), q(t.v), q(f.label), q(f.value)};
}

int YellowPixelsOnScreen(QWidget* chart) {
  const QRect area(chart->mapToGlobal(QPoint(0, 0)), chart->size());
  const QImage shown = chart->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage()
                           .convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == qRgb(255, 255, 0);
  return count;
}

}  // namespace

class ChartInteractionTest : public QObject {
  Q_OBJECT

 private slots:
  void PressingAPathPointSelectsItsComponent() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QCOMPARE(d.selectedSlot, 0);
    const QPoint point = PathPoint(*w.chart(), 1);
    Mouse(w.chart(), QEvent::MouseMove, point, Qt::NoButton);
    QCOMPARE(w.chart()->hover().slot, 1);
    QCOMPARE(w.fields().fPrompt->text(), QStringLiteral("F:"));
    QCOMPARE(w.fields().f->text(), QStringLiteral("100.00 MHz"));
    QVERIFY(!w.fields().z->text().isEmpty());
    Mouse(w.chart(), QEvent::MouseButtonPress, point, Qt::LeftButton);
    Mouse(w.chart(), QEvent::MouseButtonRelease, point, Qt::NoButton);
    QCOMPARE(d.selectedSlot, 1);
    QCOMPARE(w.fields().prompt[0]->text(), QStringLiteral("C1 (pF):"));
  }

  void DraggingAPathPointTunesTheFocusedValue() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    PressPathPoint(w, 1);
    QCOMPARE(w.focusWidget(), w.fields().real[0]);
    // Towards less capacitive reactance: the capacitance must grow.
    const Impedance before = session->sweep().SourceSide(0, 1);
    const ChartPoint target = MapToChart(Impedance(before.real(), before.imag() * 0.5),
                                         d.sourceImpedance, w.chart()->frame());
    Mouse(w.chart(), QEvent::MouseMove, QPoint(target.x, target.y), Qt::LeftButton);
    QVERIFY(w.chart()->dragging());
    Mouse(w.chart(), QEvent::MouseButtonRelease, QPoint(target.x, target.y), Qt::NoButton);
    const double tuned = d.components[1].capacitance;
    QVERIFY2(tuned > 50.0, qPrintable(QString::number(tuned)));
    QCOMPARE(w.fields().real[0]->text(), QString::fromStdString(CFormat("%.7g", tuned)));
    QCOMPARE(w.focusWidget(), w.fields().real[0]);
  }

  // Delete, Page Up and a unit change recompute the chart under a cursor that did not move.
  void TheReadoutsFollowEveryRecompute() {
    PrivateHome home;
    auto session = StartWith(QuarterWave());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const QPoint point = PathPoint(*w.chart(), 0);
    MoveCursor(w.chart(), point);
    QCOMPARE(w.fields().v->text(), QStringLiteral("1.00"));
    QCOMPARE(w.fields().f->text(), QStringLiteral("100.00 MHz"));

    w.findChild<QAction*>(QStringLiteral("DELETE_COMPONENT"))->trigger();
    Settle();
    QCOMPARE(d.lastSlot, 0);
    QCOMPARE(Readouts(w), Expected(w, d, session->sweep(), point));
    QCOMPARE(w.fields().f->text().trimmed(), QString());
  }

  void TheReadoutsOfAHoveredPointFollowTheTuneKeysAndTheUnits() {
    PrivateHome home;
    Design start = TwoPartsAt100MHz();
    start.tunePercent = 0.2;  // the point stays under the cursor
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    const QPoint point = PathPoint(*w.chart(), 0);
    MoveCursor(w.chart(), point);
    QCOMPARE(w.chart()->hover().slot, 0);
    const Shown before = Readouts(w);

    w.fields().real[0]->setFocus();  // the inductance of slot 0, whose point is hovered
    QTest::keyClick(w.fields().real[0], Qt::Key_PageUp);
    Settle();
    QCOMPARE(w.chart()->hover().slot, 0);
    QVERIFY(Readouts(w) != before);
    QCOMPARE(Readouts(w), Expected(w, d, session->sweep(), point));

    w.findChild<QAction*>(QStringLiteral("UNITS"))->trigger();
    Settle();
    auto* units = w.findChild<QDialog*>(QStringLiteral("UNITS_DIALOG"));
    auto* kilohertz = units->findChild<QRadioButton*>(QStringLiteral("KILO_HERTZ_RADIO_BUTTON"));
    QTest::mouseClick(kilohertz, Qt::LeftButton, {}, QPoint(kilohertz->height() / 2, kilohertz->height() / 2));
    QTest::keyClick(units, Qt::Key_Return);
    Settle();
    QCOMPARE(w.fields().f->text(), QStringLiteral("100000.00 kHz"));
  }

  void ADraggedPointReadsItsNewValue() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    PressPathPoint(w, 1);
    const Impedance before = session->sweep().SourceSide(0, 1);
    for (double share : {0.7, 0.5}) {
      const ChartPoint target = MapToChart(Impedance(before.real(), before.imag() * share), d.sourceImpedance,
                                           w.chart()->frame());
      Mouse(w.chart(), QEvent::MouseMove, QPoint(target.x, target.y), Qt::LeftButton);
      QVERIFY(w.chart()->dragging());
      const ReadoutTexts now = ShowReadouts(session->sweep().SourceSide(0, 1), d.sourceImpedance);
      QCOMPARE(w.fields().z->text(), QString::fromStdString(now.z));
    }
    Mouse(w.chart(), QEvent::MouseButtonRelease, PathPoint(*w.chart(), 1), Qt::NoButton);
  }

  void LeavingTheChartTakesTheHighlightAway() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    MoveCursor(w.chart(), PathPoint(*w.chart(), 1));
    QCOMPARE(w.chart()->hover().slot, 1);
    QVERIFY(YellowPixelsOnScreen(w.chart()) > 0);

    QTest::mouseMove(w.fields().lowFreq, QPoint(5, 5));
    Settle();
    QCOMPARE(w.chart()->hover().slot, -1);
    QCOMPARE(YellowPixelsOnScreen(w.chart()), 0);
    // With no cursor over the chart, a recompute blanks the readouts.
    w.fields().lowFreq->setFocus();
    QTest::keyClick(w.fields().lowFreq, Qt::Key_PageUp);
    Settle();
    QCOMPARE(YellowPixelsOnScreen(w.chart()), 0);
    QCOMPARE(Readouts(w), (Shown{"", "", "", "", "", "   ", "        "}));
  }

  // A shunt resistor of a micro-ohm puts its point at the short circuit: Y reads a million siemens.
  void TheChartStaysPutWhenAReadoutGrows() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesResistor);
    AppendForTest(start, ComponentKind::ShuntResistor);
    start.components[1].resistance = 1e-6;
    start.lowFrequency = start.highFrequency = 100;
    start.pointCount = 1;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    w.resize(780, 440);  // the readouts beside the chart
    Settle();
    MoveCursor(w.chart(), PathPoint(*w.chart(), 0));
    const QRect chartBefore(w.chart()->mapTo(&w, QPoint(0, 0)), w.chart()->size());
    const int shortText = w.fields().y->text().size();
    MoveCursor(w.chart(), PathPoint(*w.chart(), 1));
    const QString longY = w.fields().y->text();
    QVERIFY2(longY.size() > shortText + 5, qPrintable(longY));
    Settle();
    QCOMPARE(QRect(w.chart()->mapTo(&w, QPoint(0, 0)), w.chart()->size()), chartBefore);
    for (QLabel* field : {w.fields().z, w.fields().y, w.fields().s, w.fields().g, w.fields().v, w.fields().f})
      QVERIFY(field->contentsRect().width() >= field->fontMetrics().horizontalAdvance(longY));
  }
};

QTEST_MAIN(ChartInteractionTest)
#include "chart_interaction_test.moc"
