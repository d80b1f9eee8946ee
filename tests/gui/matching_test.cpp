// tests/gui/matching_test.cpp: the match and optimise dialogs of the real main window, driven
// through real events: the networks listed for the load in use, the one selected shown on the
// chart, Use and Close; the optimiser run off the window's thread with its progress, Cancel, and
// the requests it refuses.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/dialogs/dialog_commands.h"
#include "app/main_window/chart_window.h"
#include "design/evaluation.h"
#include "design/measured_load.h"
#include "files/touchstone_settings.h"
#include "gui_support.h"
#include "matching/network_edit.h"
#include "schematic/value_texts.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

// The textbook's stub load, 60 - j80 ohm, over 1800 to 2200 MHz in 21 points, the band 1900 to
// 2100 MHz, a series resistor as the network.
Design StubLoadDesign() {
  Design design = NewTestDesign();
  design.aboutBoxSeen = 1;
  design.loadResistance = 60;
  design.loadReactance = -80;
  design.lowFrequency = 1800;
  design.highFrequency = 2200;
  design.pointCount = 21;
  design.targetBand = TargetBand{1900e6, 2100e6};
  AppendForTest(design, ComponentKind::SeriesResistor);
  return design;
}

// Five series L and four shunt C between 50 ohm and 12.5 - j15 ohm over 100 to 200 MHz.
Design LadderDesign(int elements = 9) {
  Design design = NewTestDesign();
  design.aboutBoxSeen = 1;
  design.loadResistance = 12.5;
  design.loadReactance = -15;
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 50;
  for (int i = 0; i < elements; ++i) {
    AppendForTest(design, i % 2 == 0 ? ComponentKind::SeriesInductor : ComponentKind::ShuntCapacitor);
    design.components[static_cast<std::size_t>(i)].inductance = 30;
    design.components[static_cast<std::size_t>(i)].capacitance = 15;
  }
  return design;
}

DialogCommands& Commands(MainWindow& w) {
  return *w.findChild<DialogCommands*>(QStringLiteral("DIALOG_COMMANDS"));
}

// The kinds and values of the network, to compare two designs' networks.
std::vector<std::array<double, 3>> NetworkOf(const Design& design) {
  std::vector<std::array<double, 3>> network;
  for (const Component& c : NetworkComponents(design))
    network.push_back({static_cast<double>(c.kind), c.inductance + c.lineLength, c.capacitance + c.resistance});
  return network;
}

// Types text into the cell as a user would: F2 opens its editor, Enter closes it.
void EditCell(QTableWidget* table, int row, int column, const QString& text) {
  table->setFocus();
  table->setCurrentCell(row, column);
  QTest::keyClick(table, Qt::Key_F2);
  Settle();
  auto* editor = table->viewport()->findChild<QLineEdit*>();
  QVERIFY(editor);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
}

// On the box: the rest of its row is no target.
void ClickBox(QCheckBox* box) {
  const int middle = box->height() / 2;
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(middle, middle));
  Settle();
}

// Toggles the tick of a value's row with the space bar.
void ToggleRow(QTableWidget* table, int row) {
  table->setFocus();
  table->setCurrentCell(row, 0);
  QTest::keyClick(table, Qt::Key_Space);
  Settle();
}

QAction* Action(MainWindow& w, const char* name) { return w.findChild<QAction*>(QLatin1String(name)); }

// The keys go to the main window once a dialog has closed: the window system makes it active
// again, which the offscreen platform leaves to the test.
void Undo(MainWindow& w) {
  QApplication::setActiveWindow(&w);
  Press(w, Qt::ControlModifier | Qt::Key_Z);
}
void Redo(MainWindow& w) {
  QApplication::setActiveWindow(&w);
  Press(w, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
}

// |gamma| of the session's last sweep at the point of frequency fHz.
double GammaAt(WindowsSession& session, double fHz) {
  const SweepResult& sweep = session.sweep();
  for (int k = 0; k < sweep.pointCount; ++k)
    if (std::abs(sweep.frequencyHz[k] - fHz) < 1.0) return std::abs(sweep.gamma[k]);
  return -1.0;
}

// Waits for the optimiser's end, letting the window run meanwhile; counts the progress bar's
// values seen and the window's timer turns.
struct RunWatch {
  int timerTurns = 0;
  QList<int> progress;
};

bool WaitForOptimiser(OptimiseDialog& optimise, QProgressBar* bar, RunWatch* watch = nullptr) {
  QSignalSpy finished(&optimise, &OptimiseDialog::Finished);
  QTimer beat;
  int turns = 0;
  QObject::connect(&beat, &QTimer::timeout, [&] {
    ++turns;
    if (watch && (watch->progress.isEmpty() || watch->progress.last() != bar->value()))
      watch->progress << bar->value();
  });
  beat.start(5);
  // A short search may have ended while the click that started it settled.
  const bool ended = !optimise.running() || finished.wait(30000);
  beat.stop();
  if (watch) watch->timerTurns = turns;
  Settle();
  return ended;
}

}  // namespace

class MatchingTest : public QObject {
  Q_OBJECT

 private slots:
  void MatchListsEveryFormShowsTheSelectedOneAndUsesIt() {
    PrivateHome home;
    auto session = StartWith(StubLoadDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const auto before = NetworkOf(d);

    QDialog* dialog = OpenFromMenu(w, "MATCH", "MATCH_DIALOG");
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(Child<QLineEdit>(dialog, "MATCH_FREQUENCY")->text(), QStringLiteral("2000"));
    QCOMPARE(Child<QLabel>(dialog, "MATCH_LOAD")->text(), QStringLiteral("60 - j80 ohm, the fixed load"));
    QCOMPARE(Child<QLabel>(dialog, "MATCH_BAND")->text(),
             QStringLiteral("Worst VSWR over the band 1900 to 2100 MHz (11 sweep points)."));
    auto* list = Child<QTreeWidget>(dialog, "MATCH_SOLUTIONS");
    QCOMPARE(list->topLevelItemCount(), 16);  // 2 L, 4 Pi, 4 T, 4 stubs, 2 quarter-wave
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("L section"));
    QCOMPARE(list->topLevelItem(15)->text(0), QStringLiteral("Quarter-wave transformer"));
    for (int row = 0; row < 16; ++row) QVERIFY(!list->topLevelItem(row)->text(3).isEmpty());

    // The first network is shown at once, on the chart: its sweep matches at 2000 MHz. The design
    // keeps its own until Use.
    const MatchDialog& match = Commands(w).match();
    QVERIFY(w.chart()->previewing());
    QVERIFY(GammaAt(*session, 2000e6) < 1e-6);
    QCOMPARE(session->sweep().lastSlot, static_cast<int>(match.found().solutions[0].components.size()));
    QCOMPARE(NetworkOf(d), before);

    // The sixth (a Pi network) by the keyboard: the chart follows.
    list->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Down);
    Settle();
    QCOMPARE(list->currentItem()->text(0), QStringLiteral("Pi network"));
    const std::vector<Component> chosen = match.found().solutions[5].components;
    QCOMPARE(session->sweep().lastSlot, 3);
    QVERIFY(GammaAt(*session, 2000e6) < 1e-6);
    QCOMPARE(NetworkOf(d), before);

    Click(Child<QPushButton>(dialog, "MATCH_USE_BUTTON"));
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("MATCH_DIALOG")));
    QVERIFY(!w.chart()->previewing());
    QCOMPARE(NetworkOf(d), NetworkOf(WithNetwork(d, chosen)));
    QCOMPARE(d.selectedSlot, static_cast<std::int16_t>(0));
    QVERIFY(NetworkOf(d) != before);
    QVERIFY(GammaAt(*session, 2000e6) < 1e-6);
    QCOMPARE(w.fields().real[0]->isVisible(), true);

    // Use is one step: undone, the resistor is back on the chart; redone, the Pi network.
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Match"));
    Undo(w);
    QCOMPARE(NetworkOf(d), before);
    QCOMPARE(session->sweep().lastSlot, 1);
    // Opening the dialog and the previews made no step of their own.
    QVERIFY(!Action(w, "UNDO")->isEnabled());
    Redo(w);
    QCOMPARE(NetworkOf(d), NetworkOf(WithNetwork(d, chosen)));
    QVERIFY(GammaAt(*session, 2000e6) < 1e-6);

    // Closed without Use: the network the dialog opened on comes back.
    const auto used = NetworkOf(d);
    dialog = OpenFromMenu(w, "MATCH", "MATCH_DIALOG");
    list = Child<QTreeWidget>(dialog, "MATCH_SOLUTIONS");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    Settle();
    QCOMPARE(session->sweep().lastSlot, 2);  // a quarter-wave transformer after a line
    Click(Child<QPushButton>(dialog, "MATCH_CLOSE_BUTTON"));
    QVERIFY(!w.chart()->previewing());
    QCOMPARE(NetworkOf(d), used);
    QCOMPARE(session->sweep().lastSlot, 3);
  }

  void MatchFollowsTheFrequencyTheQTheFormsAndTheLoadInUse() {
    PrivateHome home;
    Design start = StubLoadDesign();
    start.complexLoad[0] = {1800, 30, -40};
    start.complexLoad[1] = {2200, 90, -120};
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    QDialog* dialog = OpenFromMenu(w, "MATCH", "MATCH_DIALOG");
    auto* list = Child<QTreeWidget>(dialog, "MATCH_SOLUTIONS");
    const MatchDialog& match = Commands(w).match();

    TypeAndEnter(Child<QLineEdit>(dialog, "MATCH_FREQUENCY"), QStringLiteral("1900"));
    Settle();
    QCOMPARE(match.frequencyHz(), 1900e6);
    QVERIFY(GammaAt(*session, 1900e6) < 1e-6);

    // Only the stubs.
    for (const char* form : {"FORM_L_SECTION", "FORM_PI", "FORM_TEE", "FORM_QUARTER_WAVE"})
      ClickBox(Child<QCheckBox>(dialog, form));
    QCOMPARE(list->topLevelItemCount(), 4);
    QCOMPARE(list->topLevelItem(1)->text(1).left(12), QStringLiteral("shorted stub"));

    // A Q the Pi and T networks cannot have says so.
    ClickBox(Child<QCheckBox>(dialog, "FORM_PI"));
    TypeAndEnter(Child<QLineEdit>(dialog, "MATCH_Q"), QStringLiteral("0.5"));
    Settle();
    QCOMPARE(list->topLevelItemCount(), 4);
    QVERIFY(Child<QLabel>(dialog, "MATCH_NOTES")->text().startsWith(
        QStringLiteral("Pi network: No Pi network for a loaded Q of 0.5: this load needs a Q above")));
    Click(Child<QPushButton>(dialog, "MATCH_CLOSE_BUTTON"));

    // With the complex-load table in use the load comes from it: 60 - j80 at 2000 MHz.
    w.findChild<QAction*>(QStringLiteral("USE_COMPLEX_LOAD"))->trigger();
    Settle();
    QCOMPARE(session->design().useComplexLoad, static_cast<std::int16_t>(1));
    dialog = OpenFromMenu(w, "MATCH", "MATCH_DIALOG");
    QCOMPARE(Child<QLabel>(dialog, "MATCH_LOAD")->text(), QStringLiteral("60 - j80 ohm, the complex-load table"));
    QVERIFY(GammaAt(*session, 2000e6) < 1e-6);
    Click(Child<QPushButton>(dialog, "MATCH_CLOSE_BUTTON"));
  }

  // The whole path with a measured antenna: a match proposed for the Touchstone load, used, then
  // optimised over the band.
  void AMeasuredLoadIsMatchedThenOptimisedOverTheBand() {
    PrivateHome home;
    Design start = NewTestDesign();
    start.aboutBoxSeen = 1;
    start.lowFrequency = 100;
    start.highFrequency = 200;
    start.pointCount = 21;
    start.targetBand = TargetBand{140e6, 160e6};
    std::shared_ptr<const TouchstoneLoad> antenna;
    std::vector<std::string> warnings;
    QVERIFY(ImportTouchstoneLoad(TestDataPath("touchstone/antenna_100_200MHz.s1p"), antenna, warnings).ok);
    UseTouchstoneLoad(start, antenna);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    QVERIFY(TouchstoneLoadInForce(d));

    QDialog* dialog = OpenFromMenu(w, "MATCH", "MATCH_DIALOG");
    QCOMPARE(Child<QLineEdit>(dialog, "MATCH_FREQUENCY")->text(), QStringLiteral("150"));
    QVERIFY(Child<QLabel>(dialog, "MATCH_LOAD")->text().endsWith(QStringLiteral(", the Touchstone load")));
    const Impedance load = MeasuredLoadAt(antenna->load, 150e6).impedance;
    QCOMPARE(Commands(w).match().found().solutions.empty(), false);
    // The preview matches the measured load where a sweep point meets the match frequency.
    QVERIFY(GammaAt(*session, 150e6) < 1e-6);
    QVERIFY(std::abs(session->sweep().load[10] - load) < 1e-9);
    Click(Child<QPushButton>(dialog, "MATCH_USE_BUTTON"));
    const double matched = GammaAt(*session, 150e6);
    QVERIFY(matched < 1e-6);

    dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    OptimiseDialog& optimise = Commands(w).optimise();
    Click(Child<QPushButton>(dialog, "OPTIMISE_START"));
    QVERIFY(WaitForOptimiser(optimise, Child<QProgressBar>(dialog, "OPTIMISE_PROGRESS")));
    QVERIFY(optimise.result().ok());
    QVERIFY(optimise.result().bestWorstMagnitude < optimise.result().startWorstMagnitude);
    // Over the band the match is better now, at the centre worse than the exact match it was.
    double worst = 0;
    for (int k = 8; k <= 12; ++k) worst = std::max(worst, std::abs(session->sweep().gamma[k]));
    QVERIFY(std::abs(worst - optimise.result().bestWorstMagnitude) < 1e-12);
    QVERIFY(GammaAt(*session, 150e6) > matched);
    QVERIFY(TouchstoneLoadInForce(d));
    Click(Child<QPushButton>(dialog, "OPTIMISE_CLOSE"));

    // Each is a step of its own: undone, the exact match comes back, then the empty network.
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Optimise"));
    Undo(w);
    QVERIFY(GammaAt(*session, 150e6) < 1e-6);
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Match"));
    Undo(w);
    QCOMPARE(d.lastSlot, static_cast<std::int16_t>(0));
    QCOMPARE(session->sweep().lastSlot, 0);
    QVERIFY(TouchstoneLoadInForce(d));
  }

  void OptimiseRunsOffTheWindowsThreadAndPutsItsResultInTheStrip() {
    PrivateHome home;
    Design start = LadderDesign();
    start.targetBand = TargetBand{120e6, 180e6};
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    QDialog* dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    QVERIFY(dialog && dialog->isVisible());
    auto* values = Child<QTableWidget>(dialog, "OPTIMISE_VALUES");
    QCOMPARE(values->rowCount(), 9);
    QCOMPARE(values->item(0, 0)->text(), QStringLiteral("L1"));
    QCOMPARE(values->item(1, 0)->text(), QStringLiteral("C1"));
    QCOMPARE(values->item(1, 2)->text(), QStringLiteral("1.5"));
    QCOMPARE(values->item(1, 3)->text(), QStringLiteral("150"));
    QCOMPARE(values->item(1, 4)->text(), QStringLiteral("pF"));
    for (int row = 0; row < 9; ++row) QCOMPARE(values->item(row, 0)->checkState(), Qt::Checked);
    auto* bands = Child<QTableWidget>(dialog, "OPTIMISE_BANDS");
    QCOMPARE(bands->rowCount(), 1);
    QCOMPARE(bands->item(0, 0)->text(), QStringLiteral("120"));
    QCOMPARE(bands->item(0, 1)->text(), QStringLiteral("180"));
    const double before = 30;
    QCOMPARE(d.components[0].inductance, before);

    // L1 stays as it is.
    ToggleRow(values, 0);
    QCOMPARE(values->item(0, 0)->checkState(), Qt::Unchecked);
    auto* bar = Child<QProgressBar>(dialog, "OPTIMISE_PROGRESS");
    Click(Child<QPushButton>(dialog, "OPTIMISE_START"));
    OptimiseDialog& optimise = Commands(w).optimise();
    QVERIFY(optimise.running());
    QVERIFY(!Child<QPushButton>(dialog, "OPTIMISE_START")->isEnabled());
    QVERIFY(Child<QPushButton>(dialog, "OPTIMISE_CANCEL")->isEnabled());
    RunWatch watch;
    QVERIFY(WaitForOptimiser(optimise, bar, &watch));
    QVERIFY(!optimise.running());
    // The window's own timers ran while the search did.
    QVERIFY(watch.timerTurns > 3);
    QCOMPARE(bar->value(), bar->maximum());
    const OptimiseResult& result = optimise.result();
    QVERIFY(result.ok());
    QVERIFY(!result.cancelled);
    QVERIFY(result.bestWorstMagnitude < 0.5 * result.startWorstMagnitude);
    QCOMPARE(d.components[0].inductance, before);
    QCOMPARE(d.components[1].capacitance, result.values[0]);
    QCOMPARE(values->item(1, 1)->text(), QString::fromStdString(ValueFieldText(result.values[0])));
    const QString status = Child<QLabel>(dialog, "OPTIMISE_STATUS")->text();
    QVERIFY2(status.startsWith(QStringLiteral("Worst return loss over the bands: ")), qPrintable(status));
    QVERIFY(status.contains(QStringLiteral(" before, ")));
    // The plot and the chart show the new network: its worst point in the band.
    double worst = 0;
    for (int k = 0; k < session->sweep().pointCount; ++k) {
      const double f = session->sweep().frequencyHz[k];
      if (f >= 120e6 && f <= 180e6) worst = std::max(worst, std::abs(session->sweep().gamma[k]));
    }
    QVERIFY(std::abs(worst - result.bestWorstMagnitude) < 1e-12);
    Click(Child<QPushButton>(dialog, "OPTIMISE_CLOSE"));
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("OPTIMISE_DIALOG")));

    // The result is one step.
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Optimise"));
    Undo(w);
    for (int slot = 0; slot < 9; ++slot) {
      QCOMPARE(d.components[slot].inductance, 30.0);
      QCOMPARE(d.components[slot].capacitance, 15.0);
    }
    QVERIFY(!Action(w, "UNDO")->isEnabled());
    Redo(w);
    QCOMPARE(d.components[1].capacitance, result.values[0]);
  }

  // Offered once a family keeps a series; ticked, every varied part ends on its series, one step.
  void StandardValuesOnlyPutsStandardValuesInTheStripAsOneStep() {
    PrivateHome home;
    Design start = LadderDesign(4);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    QDialog* dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    QVERIFY(!Child<QCheckBox>(dialog, "OPTIMISE_STANDARD_VALUES")->isEnabled());
    Click(Child<QPushButton>(dialog, "OPTIMISE_CLOSE"));

    FamilyOf(d.parts, PartFamily::Inductor).series = StandardSeries::E12;
    FamilyOf(d.parts, PartFamily::Capacitor).series = StandardSeries::E12;
    dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    auto* standard = Child<QCheckBox>(dialog, "OPTIMISE_STANDARD_VALUES");
    QVERIFY(standard->isEnabled());
    QVERIFY(!standard->isChecked());
    ClickBox(standard);
    QVERIFY(standard->isChecked());
    OptimiseDialog& optimise = Commands(w).optimise();
    Click(Child<QPushButton>(dialog, "OPTIMISE_START"));
    QVERIFY(!standard->isEnabled());
    QVERIFY(WaitForOptimiser(optimise, Child<QProgressBar>(dialog, "OPTIMISE_PROGRESS")));
    QVERIFY(standard->isEnabled());
    const OptimiseResult& result = optimise.result();
    QVERIFY(result.ok());
    QVERIFY(result.bestWorstMagnitude < result.startWorstMagnitude);
    for (int slot = 0; slot < 4; ++slot) {
      const Component& c = d.components[static_cast<std::size_t>(slot)];
      const double value = slot % 2 == 0 ? c.inductance : c.capacitance;
      QVERIFY2(IsStandardValue(value, StandardSeries::E12), qPrintable(QString::number(value)));
      QCOMPARE(value, result.values[static_cast<std::size_t>(slot)]);
    }
    const QString status = Child<QLabel>(dialog, "OPTIMISE_STATUS")->text();
    QVERIFY2(status.contains(QStringLiteral(" after (on standard values; ")), qPrintable(status));
    Click(Child<QPushButton>(dialog, "OPTIMISE_CLOSE"));

    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Optimise"));
    Undo(w);
    for (int slot = 0; slot < 4; ++slot) {
      QCOMPARE(d.components[static_cast<std::size_t>(slot)].inductance, 30.0);
      QCOMPARE(d.components[static_cast<std::size_t>(slot)].capacitance, 15.0);
    }
  }

  void CancelKeepsTheBestFoundAndClosingStopsTheSearch() {
    PrivateHome home;
    auto session = StartWith(LadderDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QDialog* dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    OptimiseDialog& optimise = Commands(w).optimise();
    auto* bar = Child<QProgressBar>(dialog, "OPTIMISE_PROGRESS");
    // A second band, of weight 3.
    Click(Child<QPushButton>(dialog, "OPTIMISE_ADD_BAND"));
    QCOMPARE(Child<QTableWidget>(dialog, "OPTIMISE_BANDS")->rowCount(), 2);
    EditCell(Child<QTableWidget>(dialog, "OPTIMISE_BANDS"), 1, 2, QStringLiteral("3"));
    QTest::mouseClick(Child<QPushButton>(dialog, "OPTIMISE_START"), Qt::LeftButton);
    QVERIFY(optimise.running());
    // Closing the dialog while the search runs stops the search instead.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(w.findChild<QDialog*>(QStringLiteral("OPTIMISE_DIALOG")));
    QVERIFY(WaitForOptimiser(optimise, bar));
    const OptimiseResult& result = optimise.result();
    QVERIFY(result.ok());
    QVERIFY(result.cancelled);
    QVERIFY(result.evaluations < 4000);
    QVERIFY(result.bestWorstMagnitude <= result.startWorstMagnitude);
    QVERIFY(result.bestWorstMagnitude < result.startWorstMagnitude);
    QCOMPARE(d.components[0].inductance, result.values[0]);
    QVERIFY(Child<QLabel>(dialog, "OPTIMISE_STATUS")->text().endsWith(
        QStringLiteral("Cancelled: the best values found are kept.")));
    QVERIFY(Child<QPushButton>(dialog, "OPTIMISE_START")->isEnabled());
    QTest::keyClick(dialog, Qt::Key_Escape);
    Settle();
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("OPTIMISE_DIALOG")));
    // The best found is one step, undone like any other.
    QCOMPARE(Action(w, "UNDO")->text(), QStringLiteral("&Undo Optimise"));
    Undo(w);
    QCOMPARE(d.components[0].inductance, 30.0);
  }

  void ARequestThatCannotRunSaysWhyAndChangesNothing() {
    PrivateHome home;
    auto session = StartWith(LadderDesign(3));
    MainWindow& w = *session->window();
    Design& d = session->design();
    const auto before = NetworkOf(d);
    QDialog* dialog = OpenFromMenu(w, "OPTIMISE", "OPTIMISE_DIALOG");
    auto* values = Child<QTableWidget>(dialog, "OPTIMISE_VALUES");
    auto* bands = Child<QTableWidget>(dialog, "OPTIMISE_BANDS");
    OptimiseDialog& optimise = Commands(w).optimise();
    // The message of the refusal, once its box has opened and been answered.
    auto refusal = [&] {
      MessageBoxAnswerer answerer;
      Click(Child<QPushButton>(dialog, "OPTIMISE_START"));
      QDeadlineTimer deadline(5000);
      while (answerer.seen().isEmpty() && !deadline.hasExpired()) QTest::qWait(10);
      return answerer.seen().value(0);
    };
    EditCell(bands, 0, 0, QStringLiteral("300"));
    EditCell(bands, 0, 1, QStringLiteral("400"));
    QCOMPARE(refusal(), QStringLiteral("ERROR|The band 300 to 400 MHz holds no point of the sweep (100 to 200 MHz)."));
    EditCell(bands, 0, 0, QStringLiteral("100"));
    EditCell(bands, 0, 1, QStringLiteral("200"));
    EditCell(values, 1, 2, QStringLiteral("20"));
    QCOMPARE(refusal(), QStringLiteral("ERROR|The bounds of C1 (20 to 150 pF) exclude its value, 15 pF."));
    EditCell(values, 1, 2, QStringLiteral("none"));
    QCOMPARE(refusal(), QStringLiteral("ERROR|The bounds of C1 must be numbers."));
    for (int row = 0; row < 3; ++row) ToggleRow(values, row);
    QCOMPARE(refusal(), QStringLiteral("ERROR|No value is marked to vary."));
    QVERIFY(!optimise.running());
    QCOMPARE(NetworkOf(d), before);
  }
};

QTEST_MAIN(MatchingTest)
#include "matching_test.moc"
