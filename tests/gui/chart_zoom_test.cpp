// tests/gui/chart_zoom_test.cpp: zoom and pan of the chart through real events (the wheel about
// the cursor, the keys, the menu, the middle button), and hover, readouts and drag tuning at zoom.
#include <QAction>
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "app/main_window/design_history.h"
#include "chart/geometry.h"
#include "chart/readouts.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {


// The reflection coefficient at widget position at on the chart as it is now.
std::complex<double> GammaAt(const ChartWindow& chart, QPoint at, double z0) {
  const Impedance z = CursorImpedance(at.x(), at.y(), chart.frame(), z0);
  return (z - z0) / (z + z0);
}


// Drags the path point of slot 1 by (dx, dy) pixels and returns how much the capacitance moved.
double DragBy(MainWindow& w, Design& d, int dx, int dy) {
  const double before = d.components[1].capacitance;
  PressPathPoint(w, 1);
  const QPoint to = PathPoint(*w.chart(), 1) + QPoint(dx, dy);
  Mouse(w.chart(), QEvent::MouseMove, to, Qt::LeftButton);
  Mouse(w.chart(), QEvent::MouseButtonRelease, to, Qt::NoButton);
  return std::fabs(d.components[1].capacitance - before);
}

}  // namespace

class ChartZoomTest : public QObject {
  Q_OBJECT

 private slots:
  void TheWheelZoomsAboutTheCursor() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    ChartWindow& chart = *w.chart();
    const double z0 = session->design().sourceImpedance;
    const QPoint at(chart.width() / 3, chart.height() / 4);
    const std::complex<double> under = GammaAt(chart, at, z0);
    const int drawn = chart.staticPicturesDrawn();
    Wheel(&chart, at, 4);
    QCOMPARE(chart.view().zoom, 2.0);
    QCOMPARE(chart.frame().radius, 2 * chart.fittedFrame().radius);
    QVERIFY(std::abs(GammaAt(chart, at, z0) - under) * chart.frame().radius < 1.0);
    QVERIFY(chart.staticPicturesDrawn() > drawn);  // the grid drawn anew at the new scale
    // The readouts of the cursor there are those of the same impedance.
    Mouse(&chart, QEvent::MouseMove, at, Qt::NoButton);
    const ReadoutTexts expected = ShowReadouts(CursorImpedance(at.x(), at.y(), chart.frame(), z0), z0);
    QCOMPARE(w.fields().z->text(), QString::fromStdString(expected.z));
    Wheel(&chart, at, -40);
    QCOMPARE(chart.view(), ChartView{});
  }

  void KeysAndTheMenuZoomPanAndReset() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    ChartWindow& chart = *w.chart();
    QCOMPARE(w.focusWidget(), w.fields().real[0]);
    Press(w, Qt::ControlModifier | Qt::Key_Equal);
    QVERIFY(std::fabs(chart.view().zoom - std::sqrt(2.0)) < 1e-12);
    Press(w, Qt::ControlModifier | Qt::Key_Plus);
    QVERIFY(std::fabs(chart.view().zoom - 2.0) < 1e-12);
    const ChartFrame zoomed = chart.frame();
    Press(w, Qt::AltModifier | Qt::Key_Right);
    Press(w, Qt::AltModifier | Qt::Key_Up);
    QVERIFY(chart.frame().centerX < zoomed.centerX);  // the chart moves left and down under the view
    QVERIFY(chart.frame().centerY > zoomed.centerY);
    QVERIFY(chart.view().centerReal > 0 && chart.view().centerImag > 0);
    Press(w, Qt::ControlModifier | Qt::Key_Minus);
    QVERIFY(std::fabs(chart.view().zoom - std::sqrt(2.0)) < 1e-12);
    Press(w, Qt::ControlModifier | Qt::Key_0);
    QCOMPARE(chart.view(), ChartView{});
    Press(w, Qt::ControlModifier | Qt::Key_Equal);
    w.findChild<QAction*>(QStringLiteral("RESET_ZOOM"))->trigger();
    Settle();
    QCOMPARE(chart.view(), ChartView{});
    QCOMPARE(chart.frame().radius, chart.fittedFrame().radius);
    // The typing keys of the field were not taken.
    QCOMPARE(w.fields().real[0]->text(), QStringLiteral("50"));
  }

  void TheMiddleButtonPans() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    ChartWindow& chart = *session->window()->chart();
    chart.ZoomBy(4.0);
    Settle();
    const ChartFrame before = chart.frame();
    const QPoint from(200, 200);
    Mouse(&chart, QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    Mouse(&chart, QEvent::MouseMove, from + QPoint(30, -20), Qt::MiddleButton);
    Mouse(&chart, QEvent::MouseButtonRelease, from + QPoint(30, -20), Qt::NoButton, Qt::MiddleButton);
    QCOMPARE(chart.frame().centerX, before.centerX + 30);  // the chart follows the hand
    QCOMPARE(chart.frame().centerY, before.centerY - 20);
    QVERIFY(!chart.dragging());
  }

  void HoverAndDragWorkZoomedAndTuneFiner() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    ChartWindow& chart = *w.chart();
    const double coarse = DragBy(w, d, 0, -12);
    QVERIFY(coarse > 0);
    w.history().Undo();
    Settle();

    // Eight times in, about the capacitor's point: it stays under the cursor, hovered.
    Wheel(&chart, PathPoint(chart, 1), 12);
    QCOMPARE(chart.view().zoom, 8.0);
    Mouse(&chart, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton);
    Mouse(&chart, QEvent::MouseMove, PathPoint(chart, 1), Qt::NoButton);
    QCOMPARE(chart.hover().slot, 1);
    QCOMPARE(w.fields().f->text(), QStringLiteral("100.00 MHz"));
    const ReadoutTexts point = ShowReadouts(session->sweep().SourceSide(0, 1), d.sourceImpedance);
    QCOMPARE(w.fields().z->text(), QString::fromStdString(point.z));

    // The same move of the hand moves the value an eighth as far.
    const double fine = DragBy(w, d, 0, -12);
    QVERIFY(fine > 0);
    QVERIFY2(fine < coarse / 4, qPrintable(QStringLiteral("%1 against %2").arg(fine).arg(coarse)));
    QCOMPARE(w.history().stack().count(), 1);
    QCOMPARE(w.findChild<QAction*>(QStringLiteral("UNDO"))->text(), QStringLiteral("&Undo Drag C1"));
  }

  void ZoomIsNotSavedWithTheDesign() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    const std::string saved = SettingsText(session->design());
    Wheel(w.chart(), QPoint(150, 150), 6);
    QVERIFY(w.chart()->view().zoom > 2.0);
    QCOMPARE(SettingsText(session->design()), saved);
    QVERIFY(!w.history().stack().canUndo());
  }
};

QTEST_MAIN(ChartZoomTest)
#include "chart_zoom_test.moc"
