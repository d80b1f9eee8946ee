// tests/gui/parts_test.cpp: the Parts menu of the real main window: snapping to standard values,
// the real-parts mode, the parts dialog, the tolerance analysis run off the window's thread with
// its cloud and spread, the tune keys through standard values, and the stress beside the data
// table.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>

#include "app/dialogs/help_window.h"
#include "app/dialogs/parts_commands.h"
#include "app/dialogs/tolerance_dialog.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/dialogs/stress_table.h"
#include "app/shell/plot_chart.h"
#include "bench/heaviest_design.h"
#include "design/constants.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

constexpr double kOmega = 2.0 * kPi * 146e6;

// A 20 - j30 ohm load matched at 146 MHz by a shunt capacitor and a series inductor of exact
// values (26.70 pF, 59.40 nH), swept 136-156 MHz; inductors and capacitors keep to E24.
Design LSection() {
  Design d = NewTestDesign();
  AppendForTest(d, ComponentKind::ShuntCapacitor);
  AppendForTest(d, ComponentKind::SeriesInductor);
  const double x = std::sqrt(20.0 * 50 - 400);
  d.components[0].capacitance = x / 1000.0 / kOmega * 1e12;
  d.components[1].inductance = (x + 30) / kOmega * 1e9;
  d.loadResistance = 20;
  d.loadReactance = -30;
  d.lowFrequency = 136;
  d.highFrequency = 156;
  d.pointCount = 21;
  d.vswrValue = 1.5;
  FamilyOf(d.parts, PartFamily::Inductor).series = StandardSeries::E24;
  FamilyOf(d.parts, PartFamily::Capacitor).series = StandardSeries::E24;
  return d;
}

void Choose(MainWindow& w, const char* action) {
  w.findChild<QAction*>(QLatin1String(action))->trigger();
  Settle();
}

void Retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Delete);
  } else {
    QTest::keyClicks(field, text);
  }
}

PartsCommands& Commands(MainWindow& w) { return *w.findChild<PartsCommands*>(QStringLiteral("PARTS_COMMANDS")); }

// Runs the analysis from its dialog and waits for the yield.
QDialog* RunAnalysis(MainWindow& w, int samples = 1000) {
  Choose(w, "TOLERANCE_ANALYSIS");
  QDialog* dialog = w.findChild<QDialog*>(QStringLiteral("TOLERANCE_DIALOG"));
  if (!dialog) return nullptr;
  Retype(Child<QLineEdit>(dialog, "TOLERANCE_SAMPLES"), QString::number(samples));
  QTest::mouseClick(Child<QAbstractButton>(dialog, "TOLERANCE_RUN"), Qt::LeftButton);
  if (!QTest::qWaitFor([&w] { return !Commands(w).status().running; }, 20000)) return nullptr;
  Settle();
  return dialog;
}

}  // namespace

class PartsTest : public QObject {
  Q_OBJECT

 private slots:
  void SnapRoundsTheNetworkToE24AndTheFieldsFollow() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const Design read = d;  // as the settings file keeps it: 26.7019 pF, 59.405 nH
    Choose(w, "SNAP_TO_STANDARD_VALUES");
    QCOMPARE(d.components[0].capacitance, 27.0);
    QCOMPARE(d.components[1].inductance, 62.0);
    QCOMPARE(w.fields().real[0]->text(), QStringLiteral("27"));
    // One step of undo takes back the whole snap.
    auto* undo = w.findChild<QAction*>(QStringLiteral("UNDO"));
    QVERIFY(undo && undo->isEnabled());
    QVERIFY2(undo->text().contains(QStringLiteral("Snap to Standard Values")), qPrintable(undo->text()));
    undo->trigger();
    Settle();
    QCOMPARE(d.components[1].inductance, read.components[1].inductance);
    QCOMPARE(d.components[0].capacitance, read.components[0].capacitance);
    w.findChild<QAction*>(QStringLiteral("REDO"))->trigger();
    Settle();
    QCOMPARE(d.components[0].capacitance, 27.0);

    // With no series chosen the command says where to choose one and changes nothing.
    for (FamilyOptions& family : d.parts.families) family.series = StandardSeries::None;
    d.components[0].capacitance = 26.7;
    MessageBoxAnswerer answerer;
    Choose(w, "SNAP_TO_STANDARD_VALUES");
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(answerer.seen()[0].startsWith(QStringLiteral("MESSAGE|No family of parts")));
    QCOMPARE(d.components[0].capacitance, 26.7);
  }

  void PageUpStepsThroughTheStandardValues() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    Design& d = session->design();
    Choose(w, "SNAP_TO_STANDARD_VALUES");
    QLineEdit* field = w.fields().real[0];
    field->setFocus();
    QTest::keyClick(field, Qt::Key_PageUp);
    Settle();
    QCOMPARE(d.components[0].capacitance, 30.0);
    QTest::keyClick(field, Qt::Key_PageDown);
    QTest::keyClick(field, Qt::Key_PageDown);
    Settle();
    QCOMPARE(d.components[0].capacitance, 24.0);
    QCOMPARE(field->text(), QStringLiteral("24"));
  }

  // A drag on the shunt capacitor's point ends on a standard value, shown in its field.
  void DraggingKeepsAPartToItsStandardValues() {
    PrivateHome home;
    Design start = LSection();
    start.lowFrequency = start.highFrequency = 146;
    start.pointCount = 1;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    const ChartPoint at = w.chart()->pathPoints().SourceSide(0, 0);
    auto mouse = [&](QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
      const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, QPointF(point), w.chart()->mapToGlobal(QPointF(point)), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(w.chart(), &event);
      Settle();
    };
    mouse(QEvent::MouseMove, QPoint(at.x, at.y), Qt::NoButton);
    mouse(QEvent::MouseButtonPress, QPoint(at.x, at.y), Qt::LeftButton);
    QCOMPARE(d.selectedSlot, 0);
    // Towards a larger capacitive susceptance.
    const Impedance before = session->sweep().Input(0);
    const ChartPoint target = MapToChart(1.0 / (1.0 / before + Impedance(0, 0.01)), 50, w.chart()->frame());
    mouse(QEvent::MouseMove, QPoint(target.x, target.y), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(target.x, target.y), Qt::NoButton);
    const double tuned = d.components[0].capacitance;
    QVERIFY2(tuned > 27.0 && IsStandardValue(tuned, StandardSeries::E24), qPrintable(QString::number(tuned)));
    QCOMPARE(w.fields().real[0]->text(), QString::number(tuned));
  }

  void RealPartsFollowTheMenuAndMoveTheMatch() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const Impedance ideal = session->sweep().Input(10);
    auto* item = w.findChild<QAction*>(QStringLiteral("REAL_PARTS"));
    QVERIFY(!item->isChecked());
    Choose(w, "REAL_PARTS");
    QVERIFY(d.parts.realParts);
    // The lossy inductor adds its resistance: the match moves at 146 MHz.
    QVERIFY(std::abs(session->sweep().Input(10) - ideal) > 0.1);
    Choose(w, "REAL_PARTS");
    QVERIFY(!d.parts.realParts);
    QCOMPARE(session->sweep().Input(10), ideal);
    // A design read with the mode on shows its check mark.
    Design real = LSection();
    real.parts.realParts = true;
    const std::string path = (home.path() + QStringLiteral("/real.KD$")).toStdString();
    QVERIFY(WriteSettings(real, path, false).ok);
    QVERIFY(w.ReadSettingsFile(path, false));
    Settle();
    QVERIFY(item->isChecked());
  }

  void PartsDialogTakesFamiliesAndTheSelectedComponentsOwnValues() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    Design& d = session->design();
    d.selectedSlot = 1;  // L1
    Choose(w, "PARTS_OPTIONS");
    QDialog* dialog = w.findChild<QDialog*>(QStringLiteral("PARTS_DIALOG"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(Child<QComboBox>(dialog, "INDUCTOR_SERIES")->currentText(), QStringLiteral("E24"));
    QCOMPARE(Child<QLineEdit>(dialog, "INDUCTOR_Q")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLabel>(dialog, "Q_FREQUENCY_HEADER")->text(), QStringLiteral("Q at (MHz)"));
    QCOMPARE(Child<QLabel>(dialog, "OWN_1_NAME")->text(), QStringLiteral("L1:"));
    QVERIFY(!Child<QLineEdit>(dialog, "OWN_2_Q")->isVisible());

    Child<QComboBox>(dialog, "RESISTOR_SERIES")->setCurrentIndex(5);  // E96
    Retype(Child<QLineEdit>(dialog, "CAPACITOR_Q"), "800");
    Retype(Child<QLineEdit>(dialog, "CAPACITOR_SRF"), "1500");
    Retype(Child<QLineEdit>(dialog, "OWN_1_Q"), "30");
    Retype(Child<QLineEdit>(dialog, "OWN_1_CURRENT_RATING"), "0.5");
    Retype(Child<QLineEdit>(dialog, "DRIVE_POWER"), "2");
    QTest::mouseClick(Child<QAbstractButton>(dialog, "REAL_PARTS_CHECK"), Qt::LeftButton);
    QTest::mouseClick(Child<QAbstractButton>(dialog, "PARTS_OK_BUTTON"), Qt::LeftButton);
    Settle();
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("PARTS_DIALOG")));
    QCOMPARE(FamilyOf(d.parts, PartFamily::Resistor).series, StandardSeries::E96);
    QCOMPARE(FamilyOf(d.parts, PartFamily::Capacitor).model.q, 800.0);
    QCOMPARE(FamilyOf(d.parts, PartFamily::Capacitor).model.selfResonanceHz, 1.5e9);
    QVERIFY(d.parts.realParts);
    QCOMPARE(d.parts.drivePower, 2.0);
    // The own Q makes the part's own model, the rest of it its family's.
    PartModel own = FamilyOf(d.parts, PartFamily::Inductor).model;
    own.q = 30;
    QCOMPARE(d.components[1].parts[0].model, std::optional(own));
    QCOMPARE(d.components[1].parts[0].currentRating, std::optional(0.5));
    QVERIFY(!d.components[1].parts[0].tolerancePercent);

    // Values the analysis cannot use are reported together and nothing is taken.
    Choose(w, "PARTS_OPTIONS");
    dialog = w.findChild<QDialog*>(QStringLiteral("PARTS_DIALOG"));
    QCOMPARE(Child<QLineEdit>(dialog, "OWN_1_Q")->text(), QStringLiteral("30"));
    QVERIFY(Child<QLineEdit>(dialog, "OWN_1_TOLERANCE")->text().isEmpty());
    Retype(Child<QLineEdit>(dialog, "INDUCTOR_TOLERANCE"), "120");
    Retype(Child<QLineEdit>(dialog, "OWN_1_Q"), "-3");
    {
      MessageBoxAnswerer answerer;
      QTest::mouseClick(Child<QAbstractButton>(dialog, "PARTS_OK_BUTTON"), Qt::LeftButton);
      QCOMPARE(answerer.seen(), QStringList{"ERROR|The tolerance of inductors must be at least 0 and below 100 %.\n"
                                            "The Q of L1 cannot be less than 0.\n"});
    }
    QVERIFY(dialog->isVisible());
    QCOMPARE(FamilyOf(d.parts, PartFamily::Inductor).tolerancePercent, 5.0);
    // An emptied own field gives the part back to its family.
    Retype(Child<QLineEdit>(dialog, "INDUCTOR_TOLERANCE"), "5");
    Retype(Child<QLineEdit>(dialog, "OWN_1_Q"), "");
    Retype(Child<QLineEdit>(dialog, "OWN_1_CURRENT_RATING"), "");
    QTest::mouseClick(Child<QAbstractButton>(dialog, "PARTS_OK_BUTTON"), Qt::LeftButton);
    Settle();
    QVERIFY(d.components[1].parts[0].empty());
  }

  // The run goes on its own thread: the window keeps handling events meanwhile, Cancel stops it,
  // and a finished run shows the yield that the analysis gives, its cloud on the chart and its
  // spread on the plot, until the design changes.
  void ToleranceAnalysisRunsOffTheWindowsThread() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    Design& d = session->design();
    Choose(w, "SNAP_TO_STANDARD_VALUES");
    Choose(w, "TOLERANCE_ANALYSIS");
    QDialog* dialog = w.findChild<QDialog*>(QStringLiteral("TOLERANCE_DIALOG"));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(Child<QLabel>(dialog, "TOLERANCE_CRITERION")->text(),
             QStringLiteral("Judged: VSWR at most 1.5 at every sweep point (136 to 156 MHz)."));

    // A long run (the heaviest design, the most samples): the window answers while it goes, and
    // Cancel ends it.
    const Design snapped = d;
    d = bench::HeaviestDesign();
    Retype(Child<QLineEdit>(dialog, "TOLERANCE_SAMPLES"), QString::number(kMostSampleCount));
    QTest::mouseClick(Child<QAbstractButton>(dialog, "TOLERANCE_RUN"), Qt::LeftButton);
    QVERIFY(Commands(w).status().running);
    QTRY_VERIFY(Child<QProgressBar>(dialog, "TOLERANCE_PROGRESS")->value() > 0);
    QElapsedTimer answered;
    answered.start();
    QTest::keyClick(w.fields().lowFreq, Qt::Key_End);
    Settle();
    QVERIFY2(answered.elapsed() < 2000, "the window waited for the run");
    QTest::mouseClick(Child<QAbstractButton>(dialog, "TOLERANCE_STOP"), Qt::LeftButton);
    QVERIFY(!Commands(w).status().running);
    QCOMPARE(Child<QLabel>(dialog, "TOLERANCE_YIELD")->text(), QStringLiteral("Yield: cancelled"));
    QCOMPARE(d.parts.sampleCount, kMostSampleCount);
    d = snapped;
    w.PostRecomputeRequest();
    Settle();

    dialog = RunAnalysis(w, 1000);
    QVERIFY(dialog);
    const MonteCarloResult expected = RunMonteCarlo(d, DesignCriterion(d), MonteCarloOptions{});
    QCOMPARE(Child<QLabel>(dialog, "TOLERANCE_YIELD")->text(), YieldText(expected));
    QVERIFY(Commands(w).ShownResult());
    QCOMPARE(Commands(w).ShownResult()->passed, expected.passed);

    // The plot shades the spread; an edit of the design puts the result out of date.
    Choose(w, "SHOW_FREQUENCY_PLOT");
    QVERIFY(!w.plot()->model().spreadLow.empty());
    TypeAndEnter(w.fields().real[0], QStringLiteral("30"));
    Settle();
    QVERIFY(!Commands(w).ShownResult());
    QVERIFY(w.plot()->model().spreadLow.empty());
    QCOMPARE(Child<QLabel>(dialog, "TOLERANCE_YIELD")->text(), QStringLiteral("Yield: out of date"));
    // A rating, a display option or the design point is not what the yield depends on: a new
    // result stays current through them.
    QVERIFY(RunAnalysis(w, 200));
    FamilyOf(d.parts, PartFamily::Inductor).currentRating = 1;
    d.smoothChart = true;
    d.showStripValues = false;
    d.showFrequencyLabels = 1;
    d.designFrequencyHz = 150e6;
    w.PostRecomputeRequest();
    Settle();
    QVERIFY(Commands(w).ShownResult());
  }

  void BothDialogsOpenTheirHelpTopic() {
    PrivateHome home;
    auto session = StartWith(LSection());
    MainWindow& w = *session->window();
    for (const auto& [action, name] : {std::pair{"PARTS_OPTIONS", "PARTS_DIALOG"},
                                       std::pair{"TOLERANCE_ANALYSIS", "TOLERANCE_DIALOG"}}) {
      QDialog* dialog = OpenFromMenu(w, action, name);
      QVERIFY(dialog);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      Settle();
      auto* help = qobject_cast<HelpWindow*>(QApplication::activeWindow());
      QVERIFY(help);
      QCOMPARE(help->topic(), kHelpParts);
      QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Parts, tolerances and stress")));
      dialog->close();
      Settle();
    }
  }

  void StressBesideTheDataTableMarksAPartOverItsRating() {
    PrivateHome home;
    Design start = LSection();
    FamilyOf(start.parts, PartFamily::Inductor).currentRating = 0.2;  // L1 carries 0.22 A rms
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    Choose(w, "DATA_TABLE");
    QDialog* dialog = w.findChild<QDialog*>(QStringLiteral("DATA_DIALOG"));
    QVERIFY(dialog);
    auto* stress = Child<QTableView>(dialog, "STRESS_TABLE");
    auto* grid = Child<QTableView>(dialog, "DATA_TABLE");
    QVERIFY(stress && grid);
    QCOMPARE(stress->model()->rowCount(), 2);
    QCOMPARE(stress->model()->index(1, 0).data().toString(), QStringLiteral("L1"));
    QCOMPARE(stress->model()->index(1, 3).data(Qt::BackgroundRole).value<QColor>(), OverRatingColor());
    QVERIFY(!stress->model()->index(0, 3).data(Qt::BackgroundRole).isValid());
    QVERIFY(Child<QLabel>(dialog, "STRESS_TITLE")->text().contains(QStringLiteral("1 over a rating")));
    QCOMPARE(grid->model()->columnCount(), 6);

    // Real parts add a column of dissipated power per part.
    Choose(w, "REAL_PARTS");
    QCOMPARE(grid->model()->columnCount(), 8);
    QCOMPARE(grid->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("P L1 (W)"));
    QVERIFY(grid->model()->index(10, 7).data().toString().toDouble() > 0.0);

    // A lower drive takes L1 under its rating; Enter in the field leaves the dialog open.
    auto* drive = Child<QLineEdit>(dialog, "STRESS_DRIVE");
    Retype(drive, "0.5");
    QTest::keyClick(drive, Qt::Key_Return);
    Settle();
    QVERIFY(dialog->isVisible());
    QCOMPARE(d.parts.drivePower, 0.5);
    QVERIFY(w.findChild<QAction*>(QStringLiteral("UNDO"))->text().contains(QStringLiteral("Drive")));
    QVERIFY(!stress->model()->index(1, 3).data(Qt::BackgroundRole).isValid());
  }
};

QTEST_MAIN(PartsTest)
#include "parts_test.moc"
