// tests/gui/undo_test.cpp: undo and redo through real events: a drag, a typed value, a kind button,
// a burst of Page Up, two hundred steps, the menus' options and the clear command, a band dragged on
// the frequency plot and a Touchstone load imported, with the Edit menu naming each step and
// everything that shows the design following it.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include "app/main_window/component_window.h"
#include "app/main_window/design_history.h"
#include "app/main_window/value_field.h"
#include "chart/geometry.h"
#include "design/design_snapshot.h"
#include "design/measured_load.h"
#include "schematic/value_texts.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

constexpr int kEnd = static_cast<int>(ComponentKind::NetworkEnd);


QAction* Action(MainWindow& w, const char* name) { return w.findChild<QAction*>(QLatin1String(name)); }

void Undo(MainWindow& w) { Press(w, Qt::ControlModifier | Qt::Key_Z); }
void Redo(MainWindow& w) { Press(w, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z); }

// Drags the path point of slot 1 halfway towards the axis, which tunes the focused value.
void DragCapacitor(MainWindow& w, const Design& d, const SweepResult& sweep) {
  PressPathPoint(w, 1);
  const Impedance before = sweep.SourceSide(0, 1);
  const ChartPoint target = MapToChart(Impedance(before.real(), before.imag() * 0.5), d.sourceImpedance,
                                       w.chart()->frame());
  Mouse(w.chart(), QEvent::MouseMove, QPoint(target.x, target.y), Qt::LeftButton);
  Mouse(w.chart(), QEvent::MouseButtonRelease, QPoint(target.x, target.y), Qt::NoButton);
}

}  // namespace

class UndoTest : public QObject {
  Q_OBJECT

 private slots:
  void ADragIsOneStepUndoneAndRedone() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QVERIFY(!Action(w, "UNDO")->isEnabled());
    const double capacitance = d.components[1].capacitance;
    const ChartPoint end = w.chart()->pathPoints().End(0);
    DragCapacitor(w, d, session->sweep());
    const double dragged = d.components[1].capacitance;
    QVERIFY(dragged != capacitance);
    QCOMPARE(w.history().stack().count(), 1);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Drag C1"));

    Undo(w);
    QCOMPARE(d.components[1].capacitance, capacitance);
    QCOMPARE(w.fields().real[0]->text(), QStringLiteral("50"));
    QCOMPARE(w.chart()->pathPoints().End(0), end);  // the chart follows
    QCOMPARE(Action(w, "REDO")->text(), QStringLiteral("&Redo Drag C1"));
    QVERIFY(!Action(w, "UNDO")->isEnabled());

    Redo(w);
    QCOMPARE(d.components[1].capacitance, dragged);
    Undo(w);
    Press(w, Qt::ControlModifier | Qt::Key_Y);  // the other redo key
    QCOMPARE(d.components[1].capacitance, dragged);
  }

  void ATypedValueIsUndoneAndTypingNotYetStoredIsTheFieldsOwn() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QLineEdit* field = w.fields().real[0];
    TypeAndEnter(field, QStringLiteral("120"));
    Settle();
    QCOMPARE(d.components[0].inductance, 120.0);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Type L1"));

    // Typed but not stored: Ctrl+Z takes back the typing, the design's step stays.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("5"));
    QCOMPARE(field->text(), QStringLiteral("1205"));
    Undo(w);
    QCOMPARE(field->text(), QStringLiteral("120"));
    QCOMPARE(d.components[0].inductance, 120.0);
    QCOMPARE(w.history().stack().index(), 1);

    Undo(w);
    QCOMPARE(d.components[0].inductance, 50.0);
    QCOMPARE(field->text(), QStringLiteral("50"));
    // The terminations are typed values too.
    TypeAndEnter(w.fields().sourceTerm, QStringLiteral("75"));
    Settle();
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Type Source Impedance"));
    Undo(w);
    QCOMPARE(d.sourceImpedance, 50.0);
    QCOMPARE(w.fields().sourceTerm->text(), QStringLiteral("50"));

    // Typed and left by a click on the strip, or by Ctrl+Right: stored, and undoable.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("1"));
    QTest::mouseClick(w.stripWindow(1), Qt::LeftButton);
    Settle();
    QCOMPARE(d.components[0].inductance, 501.0);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Type L1"));
    QCOMPARE(w.history().stack().count(), 1);  // the steps undone before are gone
    QTest::keyClicks(w.fields().real[0], QStringLiteral("9"));
    Press(w, Qt::ControlModifier | Qt::Key_Left);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Type C1"));
  }

  void TheUnitsDialogIsOneStep() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    Action(w, "UNITS")->trigger();
    Settle();
    auto* units = w.findChild<QDialog*>(QStringLiteral("UNITS_DIALOG"));
    QVERIFY(units);
    auto* kilohertz = units->findChild<QRadioButton*>(QStringLiteral("KILO_HERTZ_RADIO_BUTTON"));
    QTest::mouseClick(kilohertz, Qt::LeftButton, {}, QPoint(kilohertz->height() / 2, kilohertz->height() / 2));
    QTest::keyClick(units, Qt::Key_Return);
    Settle();
    QApplication::setActiveWindow(&w);
    QCOMPARE(d.lowFrequency, 100000.0);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Units"));
    Undo(w);
    QCOMPARE(d.frequencyUnit, 2);
    QCOMPARE(d.lowFrequency, 100.0);
    QCOMPARE(w.fields().lowFreq->text(), QStringLiteral("100"));
    QCOMPARE(w.fields().lowerPrompt->text(), QStringLiteral("Lower Freq (MHz):"));
  }

  void KindButtonsAndDeleteAreUndoneWithTheStripAndTheValueArea() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QTest::mouseClick(KindButton(w, 3), Qt::LeftButton);
    Settle();
    QCOMPARE(Network(d), (QList<int>{3, kEnd}));
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Add C1"));
    QTest::mouseClick(KindButton(w, 1), Qt::LeftButton);  // insert mode: L1 before C1
    Settle();
    QCOMPARE(Network(d), (QList<int>{1, 3, kEnd}));
    w.findChild<QAction*>(QStringLiteral("DELETE_COMPONENT"))->trigger();
    Settle();
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Delete L1"));

    Undo(w);
    QCOMPARE(Network(d), (QList<int>{1, 3, kEnd}));
    QCOMPARE(d.selectedSlot, 0);
    QCOMPARE(w.fields().prompt[0]->text(), QStringLiteral("L1 (nH):"));
    Undo(w);
    QCOMPARE(Network(d), (QList<int>{3, kEnd}));
    Undo(w);
    QCOMPARE(Network(d), (QList<int>{kEnd}));
    QVERIFY(w.fields().real[0]->isHidden());
    QCOMPARE(w.fields().prompt[0]->text(), QString());
    QCOMPARE(w.history().stack().index(), 0);
  }

  void ABurstOfPageUpOnOneValueIsOneStep() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    w.fields().real[0]->setFocus();
    for (int i = 0; i < 10; ++i) QTest::keyClick(w.fields().real[0], Qt::Key_PageUp);
    Settle();
    QCOMPARE(w.history().stack().count(), 1);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Tune L1"));
    QVERIFY(std::fabs(d.components[0].inductance - 50 * std::pow(1.05, 10)) < 1e-9);
    QCOMPARE(w.fields().real[0]->text(), QString::fromStdString(ValueFieldText(d.components[0].inductance)));
    // Down again within the burst: still the one step.
    for (int i = 0; i < 5; ++i) QTest::keyClick(w.fields().real[0], Qt::Key_PageDown);
    Settle();
    QCOMPARE(w.history().stack().count(), 1);
    // Another value is another step.
    w.fields().lowFreq->setFocus();
    QTest::keyClick(w.fields().lowFreq, Qt::Key_PageUp);
    Settle();
    QCOMPARE(w.history().stack().count(), 2);
    Undo(w);
    QCOMPARE(d.lowFrequency, 100.0);
    w.fields().real[0]->setFocus();
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Tune L1"));
    Undo(w);
    QCOMPARE(d.components[0].inductance, 50.0);
    QCOMPARE(w.fields().real[0]->text(), QStringLiteral("50"));
  }

  void TwoHundredStepsGoBackAndForth() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QLineEdit* field = w.fields().real[0];
    constexpr int kSteps = 200;
    for (int i = 1; i <= kSteps; ++i) TypeAndEnter(field, QString::number(100 + i));
    Settle();
    QCOMPARE(w.history().stack().count(), kSteps);
    QCOMPARE(d.components[0].inductance, 100.0 + kSteps);
    for (int i = 0; i < kSteps; ++i) Undo(w);
    QCOMPARE(d.components[0].inductance, 50.0);
    QVERIFY(!w.history().stack().canUndo());
    for (int i = 0; i < kSteps; ++i) Redo(w);
    QCOMPARE(d.components[0].inductance, 100.0 + kSteps);
    QCOMPARE(field->text(), QString::number(100 + kSteps));
  }

  void MenuOptionsAreUndoneWithTheirCheckMarksAndTheGrid() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QAction* admittance = w.fields().admittanceGrid;
    admittance->trigger();
    Settle();
    QCOMPARE(d.showAdmittanceGrid, 1);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Show Admittance Grid"));
    Action(w, "CHART_COLOURS")->trigger();
    Action(w, "GRID_LABELS")->trigger();
    Settle();
    QCOMPARE(w.history().stack().count(), 3);
    const int drawn = w.chart()->staticPicturesDrawn();
    Undo(w);
    Undo(w);
    QCOMPARE(d.chartColorScheme, 0);
    QCOMPARE(d.showGridLabels, 0);
    QVERIFY(!Action(w, "GRID_LABELS")->isChecked());
    Undo(w);
    QCOMPARE(d.showAdmittanceGrid, 0);
    QVERIFY(!admittance->isChecked());
    QVERIFY(w.chart()->staticPicturesDrawn() > drawn);  // the grid is drawn anew
    Redo(w);
    QVERIFY(admittance->isChecked());
  }

  void ClearingAndTheTableAndTheReadoutsFollow() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const Design before = d;
    // The readouts of the point under the cursor, before and after.
    Mouse(w.chart(), QEvent::MouseMove, PathPoint(*w.chart(), 0), Qt::NoButton);
    const QString readout = w.fields().z->text();
    {
      MessageBoxAnswerer yes(QMessageBox::Yes);
      Action(w, "CLEAR_SCHEMATIC")->trigger();
      Settle();
    }
    QApplication::setActiveWindow(&w);  // as the window manager does once the question has gone
    QCOMPARE(Network(d), (QList<int>{kEnd}));
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Clear Schematic"));
    Undo(w);
    QVERIFY(SameDesign(d, before));
    QCOMPARE(Network(d), (QList<int>{1, 3, kEnd}));
    Mouse(w.chart(), QEvent::MouseMove, PathPoint(*w.chart(), 0), Qt::NoButton);
    QCOMPARE(w.fields().z->text(), readout);
    QCOMPARE(w.fields().lowFreq->text(), QStringLiteral("100"));

    // With the data table open, undo from the menu: its cells show the sweep undone.
    TypeAndEnter(w.fields().real[0], QStringLiteral("10"));
    Settle();
    Action(w, "DATA_TABLE")->trigger();
    Settle();
    auto* table = w.findChild<QTableView*>(QStringLiteral("DATA_TABLE"));
    QVERIFY(table);
    const QString typed = table->model()->index(0, 1).data().toString();
    Action(w, "UNDO")->trigger();
    Settle();
    QVERIFY(table->model()->index(0, 1).data().toString() != typed);
    QCOMPARE(session->sweep().Input(0), SweepResult(EvaluateSweep(before)).Input(0));
  }

  void TheVswrDialogsStepsFollowWhatItKeeps() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Design& d = session->design();
    Action(w, "VSWR_AND_Q")->trigger();
    Settle();
    auto* dialog = w.findChild<QDialog*>(QStringLiteral("VSWR_AND_Q_CIRCLES_DIALOG"));
    QVERIFY(dialog);
    // A toggle changes the design at once: a step of its own, kept when the dialog is cancelled.
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("SHOW_VSWR_CIRCLE")), Qt::LeftButton);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Show VSWR Circle"));
    // OK stores a VSWR below 1 and refuses it; Cancel puts the old value back, and the step of the
    // refused value goes with it.
    auto* vswr = dialog->findChild<QLineEdit*>(QStringLiteral("VSWR_VALUE"));
    vswr->setFocus();
    QTest::keyClick(vswr, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(vswr, QStringLiteral("0.5"));
    {
      MessageBoxAnswerer ok;
      QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("VSWR_OK_BUTTON")), Qt::LeftButton);
      QCOMPARE(ok.seen().size(), 1);
    }
    QCOMPARE(d.vswrValue, 0.5);
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("VSWR_CANCEL_BUTTON")), Qt::LeftButton);
    Settle();
    QApplication::setActiveWindow(&w);
    QCOMPARE(d.vswrValue, 2.0);
    QCOMPARE(d.showVswrCircle, 1);
    auto* edit = w.findChild<QMenu*>(QStringLiteral("EDIT_MENU"));
    edit->popup(w.mapToGlobal(QPoint(10, 10)));
    Settle();
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Show VSWR Circle"));
    edit->hide();
    Undo(w);
    QCOMPARE(d.showVswrCircle, 0);
    QCOMPARE(d.vswrValue, 2.0);
    QVERIFY(!w.history().stack().canUndo());
  }

  void ABandDraggedOnThePlotAndATypedLimitAreStepsOfTheirOwn() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    FrequencyPlotPanel& plot = ShowPlot(w);
    auto* low = plot.dock()->findChild<QLineEdit*>(QStringLiteral("BAND_LOW"));
    auto* limit = plot.dock()->findChild<QLineEdit*>(QStringLiteral("LIMIT_VALUE"));
    auto* verdict = plot.dock()->findChild<QLabel*>(QStringLiteral("PLOT_VERDICT"));
    DragBand(plot, 142.0, 150.0);
    QVERIFY(d.targetBand.has_value());
    const TargetBand dragged = *d.targetBand;
    QCOMPARE(w.history().stack().count(), 1);  // the whole drag
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Band"));
    TypeAndEnter(limit, QStringLiteral("1.5"));
    Settle();
    QCOMPARE(d.matchLimit, (MatchLimit{LimitKind::Vswr, 1.5}));
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Limit"));
    const QString judged = verdict->text();

    Undo(w);
    QVERIFY(!d.matchLimit.has_value());
    QCOMPARE(limit->text(), QString());
    QVERIFY(!plot.model().limitY.has_value());
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Band"));
    Undo(w);
    QVERIFY(!d.targetBand.has_value());
    QCOMPARE(low->text(), QString());
    QVERIFY(!plot.model().band.has_value());
    QVERIFY(verdict->text().startsWith(QStringLiteral("Set a band ")));

    Redo(w);
    QCOMPARE(d.targetBand, std::optional(dragged));
    QCOMPARE(FieldNumber(low), std::optional(dragged.lowHz / 1e6));
    QVERIFY(plot.model().band.has_value());
    Redo(w);
    QCOMPARE(verdict->text(), judged);
    QVERIFY(!w.history().stack().canRedo());
  }

  void ATouchstoneImportIsUndoneAndRedoneAndTheChartFollows() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const MainFields& f = w.fields();
    const Impedance fixedLoad = session->sweep().load[3];
    const ChartPoint fixedEnd = w.chart()->pathPoints().End(3);
    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QVERIFY(dialog);
    {
      ChosenFile chosen(QString::fromStdString(TestDataPath("touchstone/antenna_100_200MHz.s1p")));
      Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_IMPORT_BUTTON"));
    }
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QApplication::setActiveWindow(&w);
    Settle();
    QVERIFY(d.touchstoneLoad);
    const std::shared_ptr<const TouchstoneLoad> imported = d.touchstoneLoad;
    QCOMPARE(w.history().stack().count(), 1);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Import Touchstone"));
    const Impedance measured = session->sweep().load[3];
    QCOMPARE(measured, MeasuredLoadAt(imported->load, session->sweep().frequencyHz[3]).impedance);
    const ChartPoint measuredEnd = w.chart()->pathPoints().End(3);
    QVERIFY(measuredEnd != fixedEnd);

    Undo(w);
    QCOMPARE(d.touchstoneLoad, nullptr);
    QCOMPARE(d.useComplexLoad, 0);
    QVERIFY(!f.useComplexLoad->isChecked());
    QVERIFY(f.loadNote->isHidden());
    QCOMPARE(session->sweep().load[3], fixedLoad);
    QCOMPARE(w.chart()->pathPoints().End(3), fixedEnd);
    QCOMPARE(Action(w, "REDO")->text(), QStringLiteral("&Redo Import Touchstone"));

    Redo(w);
    QCOMPARE(d.touchstoneLoad, imported);  // the one load, shared, not read again
    QVERIFY(f.useComplexLoad->isChecked());
    QVERIFY(!f.loadNote->isHidden());
    QCOMPARE(session->sweep().load[3], measured);
    QCOMPARE(w.chart()->pathPoints().End(3), measuredEnd);

    // Its locus and its removal are steps as well.
    Action(w, "SHOW_LOAD_LOCUS")->trigger();
    Settle();
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Show Measured Load Locus"));
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QVERIFY(dialog);
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_REMOVE_BUTTON"));
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QApplication::setActiveWindow(&w);
    Settle();
    QCOMPARE(d.touchstoneLoad, nullptr);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Remove Touchstone"));
    Undo(w);
    QCOMPARE(d.touchstoneLoad, imported);
    QCOMPARE(d.showLoadLocus, 1);
    QCOMPARE(session->sweep().load[3], measured);
  }

  void ZoomIsNoStep() {
    PrivateHome home;
    auto session = StartWith(TwoPartsAt100MHz());
    MainWindow& w = *session->window();
    Press(w, Qt::ControlModifier | Qt::Key_Equal);
    QVERIFY(w.chart()->view().zoom > 1.0);
    QCOMPARE(w.history().stack().count(), 0);
    Press(w, Qt::ControlModifier | Qt::Key_0);
    QCOMPARE(w.chart()->view().zoom, 1.0);
  }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
