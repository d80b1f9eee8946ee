// tests/gui/refusals_test.cpp: what the main window says when a command or key does nothing, until
// the next key or click, and the edit mode it shows for the kind buttons.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "app/main_window/component_window.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

void Press(MainWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
  QTest::keyClick(target, key, modifiers);
  Settle();
}

QString Help(const MainWindow& w) { return w.fields().helpPrompt->text().trimmed(); }

void TriggerDelete(MainWindow& w) {
  w.findChild<QAction*>(QStringLiteral("DELETE_COMPONENT"))->trigger();
  Settle();
}

}  // namespace

class RefusalsTest : public QObject {
  Q_OBJECT

 private slots:
  void ATenthComponentBeepsAndSaysWhyUntilTheNextAction() {
    PrivateHome home;
    Design start = NewTestDesign();
    for (int i = 0; i < kLastSlotMax; ++i) AppendForTest(start, Kind::SeriesResistor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Click(w.stripWindow(kLastSlotMax));
    const int beeps = w.beeps();
    Click(KindButton(w, 4));
    QCOMPARE(w.beeps(), beeps + 1);
    QCOMPARE(Help(w), QStringLiteral("A network holds at most nine components."));
    QCOMPARE(session->design().lastSlot, kLastSlotMax);
    // The help line stays while nothing happens, and goes with the next click.
    Settle();
    QCOMPARE(Help(w), QStringLiteral("A network holds at most nine components."));
    Click(w.stripWindow(3));
    QCOMPARE(Help(w), QStringLiteral("Enter the resistance in ohms for R4."));
  }

  void DeleteSaysWhyItDoesNothing() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    TriggerDelete(w);
    QCOMPARE(Help(w), QStringLiteral("There is no component to delete."));
    QCOMPARE(w.beeps(), 1);

    Click(KindButton(w, 3));
    Click(w.stripWindow(1));
    TriggerDelete(w);
    QCOMPARE(Help(w),
             QStringLiteral("The end of the network cannot be deleted; select a component to delete it."));
    QCOMPARE(w.beeps(), 2);
    QCOMPARE(Network(session->design()), (QList<int>{3, static_cast<int>(Kind::NetworkEnd)}));
  }

  // Keys that have nothing to do where they are pressed say so, without a beep.
  void KeysThatDoNothingHereSaySo() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::SeriesCapacitor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();

    w.fields().loadReact->setFocus();
    Press(w, Qt::Key_PageUp);
    QCOMPARE(Help(w), QStringLiteral("A value of 0 cannot be tuned; type another value first."));
    QCOMPARE(session->design().loadReactance, 0.0);
    w.fields().real[0]->setFocus();
    Press(w, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(Help(w), QStringLiteral("The first slot is selected: there is no slot before it."));
    Press(w, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(session->design().selectedSlot, 1);
    Press(w, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(Help(w), QStringLiteral("The end of the network is selected: there is no slot after it."));

    session->design().tunePercent = 300;
    Press(w, Qt::Key_F7);
    QCOMPARE(Help(w), QStringLiteral("The tune step is at its largest; F9 makes it smaller."));
    QCOMPARE(w.beeps(), 0);
    Press(w, Qt::Key_F9);  // the next key brings the field's help back, and does its own work
    QCOMPARE(Help(w), QStringLiteral("Enter the lowest sweep frequency in megahertz."));
    QCOMPARE(session->design().tunePercent, 200.0);
  }

  void TheModeSaysWhatAKindButtonDoes() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QLabel* mode = w.fields().modePrompt;
    QVERIFY(mode->isVisible());
    QCOMPARE(mode->text(), QStringLiteral("MODE: append"));
    Click(KindButton(w, 3));
    QCOMPARE(mode->text(), QStringLiteral("MODE: insert before C1"));
    w.fields().insertMode->trigger();
    QCOMPARE(mode->text(), QStringLiteral("MODE: replace C1"));
    Click(KindButton(w, 7));
    QCOMPARE(mode->text(), QStringLiteral("MODE: replace TL1"));
    Click(w.stripWindow(1));
    QCOMPARE(mode->text(), QStringLiteral("MODE: append"));
  }
};

QTEST_MAIN(RefusalsTest)
#include "refusals_test.moc"
