// tests/gui/chart_labels_test.cpp: the labelled chart pinned by golden pictures in both colour
// schemes, as the chart window shows it with the mouse on a path point; the label options switched
// by their menu items, which leave the chart as it was once off again.
#include <QAction>
#include <QtTest>

#include "app/main_window/design_history.h"
#include "app/shell/chart_painting.h"
#include "labelled_pictures.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

QImage Chart(MainWindow& w) { return w.chart()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The sample design that ships with the program, with both grids.
Design Sample() {
  Design design = SampleDesign();
  design.showAdmittanceGrid = 1;
  return design;
}

}  // namespace

class ChartLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UsePictureFont(); }

  void theLabelledChartMatchesItsGolden_data() { AddLabelledPictureRows(); }
  void theLabelledChartMatchesItsGolden() { CheckLabelledPicture(1.0); }

  void theMenuItemsSwitchTheLabelsAndOffIsAsBefore() {
    PrivateHome home;
    auto session = StartWith(Sample());
    MainWindow& w = *session->window();
    Design& d = session->design();
    auto* grid = w.findChild<QAction*>(QStringLiteral("GRID_LABELS"));
    auto* frequency = w.findChild<QAction*>(QStringLiteral("FREQUENCY_LABELS"));
    QVERIFY(!grid->isChecked() && !frequency->isChecked());
    const QImage plain = Chart(w);

    grid->trigger();
    Settle();
    QCOMPARE(d.showGridLabels, 1);
    QVERIFY(grid->isChecked());
    const QImage gridLabelled = Chart(w);
    QVERIFY(gridLabelled != plain);
    frequency->trigger();
    Settle();
    QCOMPARE(d.showFrequencyLabels, 1);
    QVERIFY(Chart(w) != gridLabelled);
    QCOMPARE(w.history().stack().count(), 2);

    grid->trigger();
    frequency->trigger();
    Settle();
    QCOMPARE(d.showGridLabels + d.showFrequencyLabels, 0);
    QCOMPARE(Chart(w), plain);
    // Saved with the design only while on.
    QVERIFY(SettingsText(d).find("[Kestrand extensions]") == std::string::npos);
  }

  void anExportedChartCarriesTheLabelsToo() {
    Design design = Sample();
    SweepResult sweep;
    RunSweep(design, sweep);
    const QSize size(300, 300);
    const QImage plain = RenderChartImage(size, design, sweep, {}, Qt::white);
    design.showGridLabels = 1;
    QVERIFY(RenderChartImage(size, design, sweep, {}, Qt::white) != plain);
    design.showGridLabels = 0;
    QCOMPARE(RenderChartImage(size, design, sweep, {}, Qt::white), plain);
  }
};

QTEST_MAIN(ChartLabelsTest)
#include "chart_labels_test.moc"
