// tests/gui/editing_test.cpp: editing the network in the real main window: kind buttons, delete,
// insert mode, typed values, selection by click and by Ctrl+Left / Ctrl+Right, the menu toggles and
// the clear command.
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "app/main_window/chart_window.h"
#include "app/dialogs/file_dialogs.h"
#include "app/main_window/component_window.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

// Network() lists the kinds as plain ints, so the enum value is cast once here; it closes the
// expected network lists below.
constexpr int kEnd = static_cast<int>(Kind::NetworkEnd);

QString Text(const QLineEdit* field) { return field->text(); }

// What the screen shows of widget now, and what the widget paints when asked afresh.
QImage OnScreen(QWidget* widget) {
  // Grabbing window 0 takes the screen itself, so the rectangle has to be in global coordinates.
  // The result holds whatever was last painted there, including leftovers that a fresh render of
  // the widget would hide.
  const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  return widget->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage()
      .convertToFormat(QImage::Format_RGB32);
}
// grab() renders the widget anew, whatever is on display. Both helpers convert to RGB32, so
// comparing their images compares pixels and not formats.
QImage Painted(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The slots whose strip window on the screen is not what the design now says.
QList<int> StaleStripWindows(MainWindow& w) {
  QList<int> stale;
  // Goes through all the slots and not just those up to lastSlot, because a slot emptied by a
  // shorter network has to be repainted as well.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (OnScreen(w.stripWindow(slot)) != Painted(w.stripWindow(slot))) stale << slot;
  return stale;
}

}  // namespace

// Each test declares its PrivateHome before the session. Locals are destroyed in reverse order, so
// the session ends while its home still exists; keep that order in new tests.
class EditingTest : public QObject {
  Q_OBJECT

 private slots:
  void KindButtonsAppendInsertReplaceAndDeleteDeletes() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    QVERIFY2(session->ok(), qPrintable(session->error()));
    MainWindow& w = *session->window();
    // A reference, as is f below: the checks after each click read the current state, where a copy
    // would stay as it was at the start.
    Design& d = session->design();
    const MainFields& f = w.fields();

    Click(KindButton(w, 1));  // the end slot is selected: append
    QCOMPARE(Network(d), (QList<int>{1, kEnd}));
    QCOMPARE(f.prompt[0]->text(), QStringLiteral("L1 (nH):"));
    QCOMPARE(Text(f.real[0]), QStringLiteral("50"));
    // With one component in slot 0, slot 1 is the end slot. It has no values to edit, so the value
    // field is hidden and the focus falls to the low frequency.
    Click(w.stripWindow(1));
    QVERIFY(f.real[0]->isHidden());
    QCOMPARE(w.focusWidget(), f.lowFreq);
    Click(KindButton(w, 3));
    QCOMPARE(Network(d), (QList<int>{1, 3, kEnd}));
    QCOMPARE(d.selectedSlot, 1);

    Click(KindButton(w, 6));  // insert mode is on in a new design: R1 goes before C1
    QCOMPARE(Network(d), (QList<int>{1, 6, 3, kEnd}));
    // The insertion takes over the selected place: C1 moves from slot 1 to slot 2, and the
    // unchanged index 1 now means R1, as the prompt confirms.
    QCOMPARE(d.selectedSlot, 1);
    QCOMPARE(f.prompt[0]->text(), QStringLiteral("R1 (ohm):"));

    f.insertMode->trigger();
    QCOMPARE(d.insertMode, 0);
    QVERIFY(!f.insertMode->isChecked());
    Click(KindButton(w, 7));  // replaces R1
    QCOMPARE(Network(d), (QList<int>{1, 7, 3, kEnd}));
    // The fourth value field is in use for this kind, whereas the capacitor selected after the
    // deletion below hides even the second.
    QVERIFY(!f.real[3]->isHidden());
    QCOMPARE(f.prompt[1]->text(), QStringLiteral("Zo (ohm):"));
    QCOMPARE(w.focusWidget(), f.real[0]);

    auto* deleteButton = w.findChild<QAbstractButton*>(QStringLiteral("DELETE_BUTTON"));
    Click(deleteButton);
    // Removing slot 1 moves C1 down from slot 2 into it, so the index stays 1 and the prompt is
    // that of C1.
    QCOMPARE(Network(d), (QList<int>{1, 3, kEnd}));
    QCOMPARE(f.prompt[0]->text(), QStringLiteral("C1 (pF):"));
    QVERIFY(f.real[1]->isHidden());
    Click(deleteButton);  // the last component goes; the end slot is selected
    QCOMPARE(Network(d), (QList<int>{1, kEnd}));
    QCOMPARE(d.selectedSlot, 1);
    QCOMPARE(w.focusWidget(), f.lowFreq);
    // Counted relative to this point, so only the refused deletion of the end slot matters.
    const int beeps = w.beeps();
    Click(deleteButton);
    QCOMPARE(w.beeps(), beeps + 1);
    QCOMPARE(Network(d), (QList<int>{1, kEnd}));
  }

  void AFullNetworkRefusesAnotherComponent() {
    PrivateHome home;
    Design full = NewTestDesign();
    // Nine components fill slots 0 to 8, which puts the end slot at 9; selecting it makes the next
    // kind button an attempt to append.
    for (int i = 0; i < 9; ++i) AppendForTest(full, Kind::SeriesResistor);
    auto session = StartWith(full);
    MainWindow& w = *session->window();
    Click(w.stripWindow(9));
    QCOMPARE(session->design().selectedSlot, 9);
    Click(KindButton(w, 3));
    QCOMPARE(w.beeps(), 1);
    QCOMPARE(session->design().lastSlot, 9);
  }

  void EnterStoresWithTheFloorAndAClickStoresAsTyped() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::SeriesCapacitor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    // A reference to the stored component, so each check sees the latest value without fetching it
    // again.
    const Component& c = session->design().components[0];
    QLineEdit* field = w.fields().real[0];

    TypeAndEnter(field, "120");
    QCOMPARE(c.capacitance, 120.0);
    TypeAndEnter(field, "0");
    QCOMPARE(c.capacitance, 1e-20);
    QCOMPARE(Text(field), QStringLiteral("1e-20"));

    // Ctrl+A selects the old text so that typing replaces it. No Enter follows, which leaves the
    // click to store the value.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "-3");
    // The same slot: stored as typed and shown again; the next sweep raises it to the floor.
    QTest::mouseClick(w.stripWindow(0), Qt::LeftButton);
    QCOMPARE(c.capacitance, -3.0);
    QCOMPARE(Text(field), QStringLiteral("-3"));
    // Events are settled only after both checks, because a sweep run earlier would already have
    // replaced -3.
    Settle();

    Click(w.stripWindow(5));  // above lastSlot: nothing happens
    QCOMPARE(session->design().selectedSlot, 0);
  }

  void ControlArrowsStoreAndMoveTheSelection() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::SeriesInductor);
    AppendForTest(start, Kind::ShuntCapacitor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    auto press = [&w](Qt::Key key) {
      // The focus is looked up at each press, since moving the selection can move it to another
      // widget.
      QTest::keyClick(w.focusWidget(), key, Qt::ControlModifier);
      Settle();
    };

    QLineEdit* field = w.fields().real[0];
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "33");
    // 33 was typed without Enter, so the key has to store it in slot 0 before the selection moves
    // on to slot 1.
    press(Qt::Key_Right);
    QCOMPARE(d.components[0].inductance, 33.0);
    QCOMPARE(d.selectedSlot, 1);
    press(Qt::Key_Right);
    press(Qt::Key_Right);  // nothing beyond the end slot
    QCOMPARE(d.selectedSlot, 2);
    press(Qt::Key_Left);
    QCOMPARE(d.selectedSlot, 1);
    QCOMPARE(w.fields().prompt[0]->text(), QStringLiteral("C1 (pF):"));
  }

  void MenuTogglesReachTheDesignAndTheFields() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const MainFields& f = w.fields();

    f.useComplexLoad->trigger();
    QCOMPARE(d.useComplexLoad, 1);
    QVERIFY(!f.loadTerm->isEnabled() && !f.loadReact->isEnabled());
    f.useComplexLoad->trigger();
    QVERIFY(f.loadTerm->isEnabled() && f.loadReact->isEnabled());

    // Taken before the toggle; Settle() then lets the repaint run, and the count must rise by
    // exactly one.
    const int pictures = w.chart()->staticPicturesDrawn();
    f.admittanceGrid->trigger();
    Settle();
    QCOMPARE(d.showAdmittanceGrid, 1);
    QCOMPARE(w.chart()->staticPicturesDrawn(), pictures + 1);

    f.increasePercent->trigger();
    QCOMPARE(d.tunePercent, 7.5);
    QCOMPARE(f.tunePrompt->text(), QStringLiteral("TUNE: 7.5%    "));
    QCOMPARE(f.increasePercent->text(), QStringLiteral("&Increase Tune Percent\tF7"));
  }

  // Open, Clear and the commands that move several slots change windows that are not selected.
  void EveryStripWindowShowsTheNetworkAfterOpenAndClear() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design two = NewTestDesign();
    AppendForTest(two, Kind::SeriesCapacitor);
    AppendForTest(two, Kind::ShuntInductor);
    Design nine = NewTestDesign();
    // Line and capacitor alternate, starting and ending with a line: slots 0 to 8 are filled,
    // against 0 and 1 in the other design.
    for (int i = 0; i < 9; ++i) AppendForTest(nine, i % 2 ? Kind::ShuntCapacitor : Kind::SeriesLine);
    const QString twoPath = home.path() + "/two.KD$", ninePath = home.path() + "/nine.KD$";
    QVERIFY(WriteSettings(two, twoPath.toStdString(), false).ok);
    QVERIFY(WriteSettings(nine, ninePath.toStdString(), false).ok);
    QString chosen;
    // chosen is captured by reference, so each pass of the loop picks its file just by assigning
    // to it before the trigger.
    const FileDialogFunction previous = SetFileDialogFunction([&chosen](const FileDialogRequest&) { return chosen; });
    auto* open = w.findChild<QAction*>(QStringLiteral("OPEN_FILE"));
    // Going from two to nine and back to two covers both slots that fill up and slots that become
    // empty.
    for (const QString& path : {twoPath, ninePath, twoPath}) {
      chosen = path;
      open->trigger();
      Settle();
      QCOMPARE(StaleStripWindows(w), QList<int>{});
    }
    {
      // Has to exist before the trigger, which does not return until the question has been
      // answered.
      MessageBoxAnswerer yes(QMessageBox::Yes);
      w.findChild<QAction*>(QStringLiteral("CLEAR_SCHEMATIC"))->trigger();
    }
    Settle();
    QCOMPARE(StaleStripWindows(w), QList<int>{});
    SetFileDialogFunction(previous);
  }

  void ClearSchematicAsksFirst() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, Kind::SeriesResistor);
    // Differs from the 1 expected after clearing, so the last check shows that the frequency was
    // reset too and not only the network.
    start.lowFrequency = 100;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    auto* clear = w.findChild<QAction*>(QStringLiteral("CLEAR_SCHEMATIC"));
    {
      MessageBoxAnswerer no(QMessageBox::No);
      clear->trigger();
      QCOMPARE(no.seen(), QStringList{"WARNING|This will erase the schematic and complex\nload table.  Are you sure?"});
    }
    // Answering No keeps the resistor in slot 0, so the end slot is still 1.
    QCOMPARE(session->design().lastSlot, 1);
    {
      MessageBoxAnswerer yes(QMessageBox::Yes);
      clear->trigger();
    }
    QCOMPARE(Network(session->design()), (QList<int>{kEnd}));
    QCOMPARE(Text(w.fields().lowFreq), QStringLiteral("1"));
  }
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
