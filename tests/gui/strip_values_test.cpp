// tests/gui/strip_values_test.cpp: the values under the strip's symbols in the real main window: on
// by default, following every change of a value, and an option saved with the design only when
// turned off.
#include <QAction>
#include <QScreen>
#include <QtTest>

#include "app/main_window/component_window.h"
#include "app/main_window/design_file_commands.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

// What the screen shows of widget now, and what the widget paints when asked afresh.
QImage OnScreen(QWidget* widget) {
  const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  return widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage()
      .convertToFormat(QImage::Format_RGB32);
}
QImage Painted(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QAction* ValuesOption(MainWindow& w) { return w.findChild<QAction*>(QStringLiteral("STRIP_VALUES")); }

}  // namespace

class StripValuesTest : public QObject {
  Q_OBJECT

 private slots:
  void TheValuesShowAndFollowEveryChange() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::ShuntCapacitor);
    AppendForTest(start, Kind::SeriesLine);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    QVERIFY(ValuesOption(w)->isChecked());
    QWidget* strip = w.findChild<QWidget*>(QStringLiteral("SCHEMATIC_STRIP"));
    const int cellHeight = strip->fontMetrics().height();
    QVERIFY(strip->height() > 3 * cellHeight);
    QCOMPARE(w.stripWindow(0)->height(), strip->height());

    const QImage before = OnScreen(w.stripWindow(0));
    TypeAndEnter(w.fields().real[0], "37.76");
    Settle();
    const QImage after = OnScreen(w.stripWindow(0));
    QVERIFY(after != before);
    QCOMPARE(after, Painted(w.stripWindow(0)));  // the screen shows the new value
    // A drag or a tune key changes a value without the field: the strip follows too.
    QTest::keyClick(w.fields().real[0], Qt::Key_PageUp);
    Settle();
    QVERIFY(OnScreen(w.stripWindow(0)) != after);
    QCOMPARE(OnScreen(w.stripWindow(0)), Painted(w.stripWindow(0)));
  }

  void TheOptionHidesTheBandAndIsSavedOnlyWhenOff() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::SeriesInductor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    QWidget* strip = w.findChild<QWidget*>(QStringLiteral("SCHEMATIC_STRIP"));
    const int cellHeight = strip->fontMetrics().height();
    const std::string plain = SettingsText(session->design());
    QVERIFY(!QString::fromStdString(plain).contains("strip.values"));

    ValuesOption(w)->trigger();
    Settle();
    QVERIFY(!session->design().showStripValues);
    QCOMPARE(strip->height(), 3 * cellHeight);
    QCOMPARE(w.stripWindow(3)->height(), 3 * cellHeight);
    QVERIFY(QString::fromStdString(SettingsText(session->design())).endsWith("strip.values=0\n"));
    QVERIFY(w.isWindowModified());

    ValuesOption(w)->trigger();
    Settle();
    QVERIFY(strip->height() > 3 * cellHeight);
    QCOMPARE(SettingsText(session->design()), plain);

    // A design read with the values off turns the option and the strip off.
    Design hidden = start;
    hidden.showStripValues = false;
    const QString path = home.path() + "/hidden.KD$";
    WriteSettings(hidden, path.toStdString(), false);
    session->window()->designFile().Open(path);
    Settle();
    QVERIFY(!ValuesOption(w)->isChecked());
    QCOMPARE(strip->height(), 3 * cellHeight);
  }
};

QTEST_MAIN(StripValuesTest)
#include "strip_values_test.moc"
