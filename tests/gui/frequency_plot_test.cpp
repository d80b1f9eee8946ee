// tests/gui/frequency_plot_test.cpp: the frequency plot in the main window, driven through real
// events: hovering it marks the chart and hovering the chart marks it, a band dragged or typed,
// the limit and its verdict, the plot following a drag on the chart, and its place kept.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "app/main_window/chart_window.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/main_window/plot_view.h"
#include "app/main_window/value_field.h"
#include "app/shell/plot_chart.h"
#include "chart/readouts.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

template <typename T>
T* Find(FrequencyPlotPanel& plot, const char* name) {
  return plot.dock()->findChild<T*>(QLatin1String(name));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Empties field as a user would and presses Enter.
void EmptyAndEnter(QLineEdit* field) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class FrequencyPlotTest : public QObject {
  Q_OBJECT

 private slots:
  void HoveringThePlotMarksTheChartAndTheReverse() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    FrequencyPlotPanel& plot = ShowPlot(w);
    QVERIFY(plot.dock()->isVisible());
    QCOMPARE(plot.model().points.size(), std::size_t{7});

    // The plot's fourth point is 146 MHz (its 77 dB lie above the axis): pointing near its
    // frequency marks the network's input there on the chart.
    QWidget* viewport = plot.view()->viewport();
    Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, 146.3), Qt::NoButton);
    QCOMPARE(plot.markedPoint(), 3);
    QCOMPARE(w.chart()->hover().slot, 0);
    QCOMPARE(w.chart()->hover().point, 3);
    QCOMPARE(w.fields().f->text(), QStringLiteral("146.00 MHz"));
    QCOMPARE(w.fields().z->text(), Text(ShowReadouts(session->sweep().SourceSide(3, 0), 50.0).z));
    const QString readout = Find<QLabel>(plot, "PLOT_READOUT")->text();
    QVERIFY2(readout.startsWith(QStringLiteral("146.00 MHz: RL ")), qPrintable(readout));

    // Off the plot the mark goes from both.
    Mouse(viewport, QEvent::MouseMove, QPointF(2, 2), Qt::NoButton);
    QCOMPARE(plot.markedPoint(), -1);
    QCOMPARE(w.chart()->hover().point, -1);
    QCOMPARE(w.fields().f->text().trimmed(), QString());

    // A path point of the chart at 150 MHz (the inductor's end of the sixth path) marks the plot.
    const ChartPoint p = w.chart()->pathPoints().SourceSide(5, 1);
    Mouse(w.chart(), QEvent::MouseMove, QPointF(p.x, p.y), Qt::NoButton);
    QCOMPARE(w.chart()->hover().point, 5);
    QCOMPARE(plot.markedPoint(), 5);
    QVERIFY(Find<QLabel>(plot, "PLOT_READOUT")->text().startsWith(QStringLiteral("150.00 MHz: RL ")));
    Mouse(w.chart(), QEvent::MouseMove, QPointF(3, 3), Qt::NoButton);
    QCOMPARE(plot.markedPoint(), -1);
  }

  void ABandDraggedOnThePlotIsJudged() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    FrequencyPlotPanel& plot = ShowPlot(w);
    QCOMPARE(Find<QLabel>(plot, "PLOT_VERDICT")->text().left(11), QStringLiteral("Set a band "));
    QWidget* viewport = plot.view()->viewport();
    // From right to left: the band runs from the lower frequency all the same.
    Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, 150.0), Qt::NoButton);
    Mouse(viewport, QEvent::MouseButtonPress, AtFrequency(plot, 150.0), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, 145.0), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseMove, AtFrequency(plot, 142.0), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, AtFrequency(plot, 142.0), Qt::NoButton);

    const Design& d = session->design();
    QVERIFY(d.targetBand.has_value());
    // Within a pixel of the frequencies dragged, on the 0.02 MHz steps of a drag.
    QVERIFY2(std::abs(d.targetBand->lowHz - 142e6) < 0.05e6, qPrintable(QString::number(d.targetBand->lowHz)));
    QVERIFY(std::abs(d.targetBand->highHz - 150e6) < 0.05e6);
    QCOMPARE(std::fmod(d.targetBand->lowHz, 20e3), 0.0);
    QCOMPARE(FieldNumber(Find<QLineEdit>(plot, "BAND_LOW")), std::optional(d.targetBand->lowHz / 1e6));
    QCOMPARE(FieldNumber(Find<QLineEdit>(plot, "BAND_HIGH")), std::optional(d.targetBand->highHz / 1e6));
    QVERIFY(plot.model().band.has_value());
    QCOMPARE(Find<QLabel>(plot, "PLOT_VERDICT")->text(), Text(plot.model().verdictText));
    QVERIFY(plot.model().verdictText.starts_with("Worst in the band "));
    // The load 12.5 - j15 ohm is reactive: a Bode-Fano line and its text.
    QVERIFY(plot.model().bestY.has_value());
    QVERIFY(Find<QLabel>(plot, "PLOT_BODE_FANO")->text().startsWith(QStringLiteral("Bode-Fano: the load at 146.")));

    // A press without a drag leaves the band as it is.
    const TargetBand kept = *d.targetBand;
    Mouse(viewport, QEvent::MouseButtonPress, AtFrequency(plot, 147.0), Qt::LeftButton);
    Mouse(viewport, QEvent::MouseButtonRelease, AtFrequency(plot, 147.0), Qt::NoButton);
    QCOMPARE(*d.targetBand, kept);
  }

  void ATypedBandAndLimitGiveTheVerdict() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    FrequencyPlotPanel& plot = ShowPlot(w);
    const Design& d = session->design();
    TypeAndEnter(Find<QLineEdit>(plot, "BAND_LOW"), QStringLiteral("148"));
    QVERIFY(!d.targetBand.has_value());  // the other edge is still to come
    TypeAndEnter(Find<QLineEdit>(plot, "BAND_HIGH"), QStringLiteral("144"));
    Settle();
    QCOMPARE(d.targetBand, (TargetBand{144e6, 148e6}));
    QCOMPARE(Find<QLineEdit>(plot, "BAND_LOW")->text(), QStringLiteral("144"));  // in order again

    // Return loss of at least 40 dB: the sample reaches about 31 dB at the band's edges.
    auto* kind = Find<QComboBox>(plot, "LIMIT_KIND");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    TypeAndEnter(Find<QLineEdit>(plot, "LIMIT_VALUE"), QStringLiteral("40"));
    Settle();
    QCOMPARE(d.matchLimit, (MatchLimit{LimitKind::ReturnLoss, 40.0}));
    const QString verdict = Find<QLabel>(plot, "PLOT_VERDICT")->text();
    QVERIFY2(verdict.contains(QStringLiteral(" Misses the limit of RL 40.00 dB (RL 31.")), qPrintable(verdict));
    QVERIFY(plot.model().limitY.has_value());
    QCOMPARE(*plot.model().limitY, 40.0);

    // A VSWR of at most 1.2 is met.
    QTest::keyClick(kind, Qt::Key_Up);
    TypeAndEnter(Find<QLineEdit>(plot, "LIMIT_VALUE"), QStringLiteral("1.2"));
    Settle();
    QVERIFY(Find<QLabel>(plot, "PLOT_VERDICT")->text().endsWith(QStringLiteral(" Meets the limit of VSWR 1.20.")));

    // A VSWR below 1 is refused and the limit stays.
    {
      MessageBoxAnswerer answerer;
      TypeAndEnter(Find<QLineEdit>(plot, "LIMIT_VALUE"), QStringLiteral("0.5"));
      Settle();
      QCOMPARE(answerer.seen(), QStringList{QStringLiteral("ERROR|A VSWR limit cannot be less than 1.")});
    }
    QCOMPARE(d.matchLimit, (MatchLimit{LimitKind::Vswr, 1.2}));

    // Saved with the design, in hertz.
    session->WriteDefaultSettings();
    const std::string saved = ReadFileBytes(DefaultSettingsPath());
    QVERIFY(saved.ends_with("\n[Kestrand extensions]\nband.low=1.44e+08\nband.high=1.48e+08\n"
                            "limit.kind=vswr\nlimit.value=1.2\n"));

    // Both edges and the value emptied: nothing is left of either.
    EmptyAndEnter(Find<QLineEdit>(plot, "BAND_LOW"));
    EmptyAndEnter(Find<QLineEdit>(plot, "BAND_HIGH"));
    EmptyAndEnter(Find<QLineEdit>(plot, "LIMIT_VALUE"));
    Settle();
    QVERIFY(!d.targetBand.has_value());
    QVERIFY(!d.matchLimit.has_value());
    QCOMPARE(SettingsText(d), ReadFileBytes(std::string(KESTRAND_RESOURCES) + "/sample.KD$"));
  }

  void ThePlotFollowsADragOnTheChart() {
    PrivateHome home;
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    FrequencyPlotPanel& plot = ShowPlot(w);
    Design& d = session->design();
    const ChartPoint p = w.chart()->pathPoints().SourceSide(3, 0);
    Mouse(w.chart(), QEvent::MouseMove, QPointF(p.x, p.y), Qt::NoButton);
    Mouse(w.chart(), QEvent::MouseButtonPress, QPointF(p.x, p.y), Qt::LeftButton);
    const int follows = plot.follows();
    const int sweeps = w.chart()->sweepsRun();
    const double before = plot.model().points[3].y;
    for (int step = 1; step <= 3; ++step)
      Mouse(w.chart(), QEvent::MouseMove, QPointF(p.x + 8 * step, p.y - 4 * step), Qt::LeftButton);
    QVERIFY(w.chart()->dragging());
    // Every repaint of the drag was followed (and the sweep of each step before it), and the plot
    // shows the network as it is now.
    QVERIFY(w.chart()->sweepsRun() - sweeps >= 3);
    QVERIFY(plot.follows() - follows >= w.chart()->sweepsRun() - sweeps);
    QVERIFY(plot.model().points[3].y != before);
    const FrequencyPlotModel now = MakeFrequencyPlot(d, SeriesFromSweep(session->sweep()), PlotQuantity::ReturnLoss);
    QCOMPARE(plot.model().points[3].y, now.points[3].y);
    Mouse(w.chart(), QEvent::MouseButtonRelease, QPointF(p.x + 24, p.y - 12), Qt::NoButton);
  }

  void ThePlotKeepsItsPlaceAndQuantity() {
    PrivateHome home;
    {
      auto session = StartWith(SampleDesign());
      MainWindow& w = *session->window();
      FrequencyPlotPanel& plot = ShowPlot(w);
      w.removeDockWidget(plot.dock());
      w.addDockWidget(Qt::RightDockWidgetArea, plot.dock());
      plot.dock()->show();
      auto* quantity = Find<QComboBox>(plot, "PLOT_QUANTITY");
      quantity->setFocus();
      QTest::keyClick(quantity, Qt::Key_Down);  // VSWR
      Settle();
      QCOMPARE(plot.model().quantity, PlotQuantity::Vswr);
      QCOMPARE(plot.model().yTitle, std::string("VSWR"));
      w.close();
    }
    auto session = StartWith(SampleDesign());
    MainWindow& w = *session->window();
    FrequencyPlotPanel& plot = *w.plot();
    QVERIFY(plot.dock()->isVisible());
    QCOMPARE(w.dockWidgetArea(plot.dock()), Qt::RightDockWidgetArea);
    QVERIFY(w.findChild<QAction*>(QStringLiteral("SHOW_FREQUENCY_PLOT"))->isChecked());
    QCOMPARE(plot.model().quantity, PlotQuantity::Vswr);
    // The menu item hides it again.
    w.findChild<QAction*>(QStringLiteral("SHOW_FREQUENCY_PLOT"))->trigger();
    Settle();
    QVERIFY(plot.dock()->isHidden());
  }
};

QTEST_MAIN(FrequencyPlotTest)
#include "frequency_plot_test.moc"
