// tests/gui/add_menu_test.cpp: the Add menu: one item per kind with its own shortcut, each doing
// what its kind button does, so that a network is built from the keyboard alone.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QtTest>

#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

constexpr int kEnd = static_cast<int>(Kind::NetworkEnd);

// A key as the user presses it, to whichever widget has the focus.
void Press(MainWindow& w, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
  QWidget* target = w.focusWidget() ? w.focusWidget() : &w;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  Settle();
}

void Type(MainWindow& w, const QString& text) {
  QWidget* field = w.focusWidget();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
  Settle();
}

}  // namespace

class AddMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryKindHasAnItemWithItsOwnShortcut() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    auto* menu = w.findChild<QMenu*>(QStringLiteral("ADD_MENU"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Add"));
    QList<int> codes;
    QSet<QString> shortcuts;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      codes << item->property(kButtonValueProperty).toInt();
      QVERIFY2(!item->shortcut().isEmpty(), qPrintable(item->text()));
      shortcuts << item->shortcut().toString();
      QVERIFY(!item->icon().isNull());
    }
    QCOMPARE(codes, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13}));
    QCOMPARE(shortcuts.size(), 12);
    QCOMPARE(KindButton(w, 1)->toolTip(), QStringLiteral("Series inductor (Ctrl+1)"));
    QCOMPARE(KindButton(w, 13)->toolTip(), QStringLiteral("Series L-C pair in shunt (Ctrl+Shift+2)"));
  }

  // Each item puts in its kind as the button does: appending here, at the end of the network.
  void EachItemPutsInItsKind() {
    PrivateHome home;
    const QList<int> codes{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    for (int i = 0; i < codes.size(); ++i) {
      Press(w, Qt::Key_Right);  // to the end of the network, where a kind appends
      Press(w, keys[i]);
    }
    QCOMPARE(Network(d), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, kEnd}));
    // The tenth is refused as the button refuses it.
    Press(w, Qt::Key_Right);
    Press(w, Qt::Key_T);
    QCOMPARE(d.lastSlot, 9);
    QCOMPARE(w.fields().helpPrompt->text().trimmed(), QStringLiteral("A network holds at most nine components."));

    Press(w, Qt::Key_Left);
    Press(w, Qt::Key_Delete);  // Ctrl+Del deletes the selected component
    QCOMPARE(Network(d), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, kEnd}));
    Press(w, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Network(d), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 12, kEnd}));
    Press(w, Qt::Key_Delete);
    Press(w, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Network(d), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 13, kEnd}));
  }

  // A new line or stub is stated at the centre of the sweep: its 90 degrees are a quarter wave in
  // the band, whichever way it comes in.
  void ANewLineIsStatedAtTheCentreOfTheSweep() {
    PrivateHome home;
    Design start = NewTestDesign();
    start.lowFrequency = 140;
    start.highFrequency = 152;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    Press(w, Qt::Key_7);  // a series line, appended
    QCOMPARE(w.fields().prompt[2]->text(), QStringLiteral("Freq (MHz):"));
    QCOMPARE(w.fields().real[2]->text(), QStringLiteral("146"));
    QCOMPARE(d.components[0].attenuationFrequency, 146.0);
    Click(KindButton(w, 8));  // a shorted stub, inserted before it by its button
    QCOMPARE(Network(d), (QList<int>{8, 7, kEnd}));
    QCOMPARE(d.components[0].attenuationFrequency, 146.0);
    QCOMPARE(w.fields().real[2]->text(), QStringLiteral("146"));
  }

  // The sample L network from the keyboard alone: kinds by shortcut, values typed, Ctrl+Right to
  // the end of the network.
  void AMatchIsBuiltFromTheKeyboard() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    QCOMPARE(w.focusWidget(), w.fields().lowFreq);
    Press(w, Qt::Key_4);
    QCOMPARE(w.focusWidget(), w.fields().real[0]);
    Type(w, "37.76");
    Press(w, Qt::Key_Right);
    Press(w, Qt::Key_1);
    Type(w, "39.95");
    QCOMPARE(Network(d), (QList<int>{4, 1, kEnd}));
    QCOMPARE(d.components[0].capacitance, 37.76);
    QCOMPARE(d.components[1].inductance, 39.95);
    QCOMPARE(w.fields().modePrompt->text(), QStringLiteral("MODE: insert before L1"));
  }
};

QTEST_MAIN(AddMenuTest)
#include "add_menu_test.moc"
