// tests/gui/design_file_test.cpp: the file a design came from: its name and modified mark in the
// title bar, Save, Open Recent, the question before unsaved changes go, the first start and the
// sample design the program carries.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include "app/dialogs/file_dialogs.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/design_file_commands.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;
using Kind = ComponentKind;

namespace {

void Trigger(MainWindow& w, const char* action) {
  w.findChild<QAction*>(QLatin1String(action))->trigger();
  Settle();
}

void PressSave(MainWindow& w) {
  QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_S, Qt::ControlModifier);
  Settle();
}

bool Modified(MainWindow& w) {
  Settle();
  return w.isWindowModified();
}

// A design with one capacitor, saved at path.
QString SavedDesign(const QString& path, double capacitance) {
  Design design = NewTestDesign();
  AppendForTest(design, Kind::ShuntCapacitor);
  design.components[0].capacitance = capacitance;
  design.aboutBoxSeen = 1;
  WriteSettings(design, path.toStdString(), false);
  return path;
}

QStringList RecentItems(MainWindow& w) {
  QStringList texts;
  for (QAction* item : w.findChild<QMenu*>(QStringLiteral("OPEN_RECENT_MENU"))->actions())
    if (!item->isSeparator() && item->objectName().startsWith(QLatin1String("RECENT_DESIGN_")))
      texts << item->text();
  return texts;
}

}  // namespace

class DesignFileTest : public QObject {
  Q_OBJECT

 private slots:
  void TheTitleNamesTheFileAndMarksChanges() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] - Kestrand"));
    QVERIFY(!Modified(w));

    const QString path = SavedDesign(home.path() + "/match.KD$", 22);
    session->window()->designFile().Open(path);
    QCOMPARE(w.windowTitle(), QStringLiteral("match.KD$[*] - Kestrand"));
    QVERIFY(!Modified(w));
    TypeAndEnter(w.fields().real[0], "33");
    QVERIFY(Modified(w));
    // Back to what the file holds: nothing to save, so no mark.
    TypeAndEnter(w.fields().real[0], "22");
    QVERIFY(!Modified(w));
    // An option saved with the design counts too.
    w.fields().admittanceGrid->trigger();
    QVERIFY(Modified(w));
    w.fields().admittanceGrid->trigger();
    QVERIFY(!Modified(w));
    QTest::keyClick(w.fields().real[0], Qt::Key_F7);
    QVERIFY(Modified(w));
  }

  // The sweep raises a value of 0 to 1e-20 in the record; that is no change of the file's design.
  void ARepairOfTheSweepIsNoChange() {
    PrivateHome home;
    const QString path = SavedDesign(home.path() + "/zero.KD$", 0);
    WindowsSession session(path.toStdString());
    QVERIFY(session.ok());
    MainWindow& w = *session.window();
    Settle();
    QVERIFY(w.chart()->sweepsRun() > 0);
    QCOMPARE(session.design().components[0].capacitance, 1e-20);
    QCOMPARE(w.windowTitle(), QStringLiteral("zero.KD$[*] - Kestrand"));
    QVERIFY(!Modified(w));
    MessageBoxAnswerer answerer;
    w.close();
    QCOMPARE(answerer.seen(), QStringList());
  }

  void CtrlSSavesUnderTheNameAndAsksOnlyForANewOne() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    const QString path = home.path() + "/first.KD$";
    ChosenFile chosen(path);
    TypeAndEnter(w.fields().hiFreq, "30");
    QVERIFY(Modified(w));
    PressSave(w);  // Untitled: Save asks for a name
    QCOMPARE(chosen.times(), 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("first.KD$[*] - Kestrand"));
    QVERIFY(!Modified(w));
    QCOMPARE(QString::fromStdString(ReadFileBytes(path.toStdString())),
             QString::fromStdString(SettingsText(session->design())));

    TypeAndEnter(w.fields().hiFreq, "40");
    QVERIFY(Modified(w));
    PressSave(w);  // named: written in place without a question
    QCOMPARE(chosen.times(), 1);
    QVERIFY(!Modified(w));
    Design read;
    QVERIFY(ReadSettings(read, path.toStdString(), false).ok);
    QCOMPARE(read.highFrequency, 40.0);

    Trigger(w, "SAVE_FILE_AS");  // Save As always asks, starting from the file's own name
    QCOMPARE(chosen.times(), 2);
    QCOMPARE(chosen.asked().proposed, path);
  }

  void ClosingWithUnsavedChangesAsks() {
    PrivateHome home;
    const QString path = SavedDesign(home.path() + "/asked.KD$", 10);
    const std::string original = ReadFileBytes(path.toStdString());
    for (const QMessageBox::StandardButton answer :
         {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
      WriteSettings(NewTestDesign(), DefaultSettingsPath(), true);
      WindowsSession session(path.toStdString());
      MainWindow& w = *session.window();
      TypeAndEnter(w.fields().real[0], "12");
      QStringList seen;
      {
        MessageBoxAnswerer answerer(answer);
        w.close();
        Settle();
        seen = answerer.seen();
      }
      QCOMPARE(seen, QStringList{"WARNING|Save the changes to asked.KD$ before closing?"});
      Design saved, atExit;
      ReadSettings(saved, path.toStdString(), false);
      ReadSettings(atExit, DefaultSettingsPath(), true);
      if (answer == QMessageBox::Cancel) {
        QVERIFY(w.isVisible());
        QVERIFY(!session.defaultSettingsWritten());
        QCOMPARE(ReadFileBytes(path.toStdString()), original);
        QVERIFY(Modified(w));
        MessageBoxAnswerer discard(QMessageBox::Discard);
        w.close();
        continue;
      }
      QVERIFY(!w.isVisible());
      // The default settings keep the design in force, saved or not.
      QCOMPARE(atExit.components[0].capacitance, 12.0);
      QCOMPARE(saved.components[0].capacitance, answer == QMessageBox::Save ? 12.0 : 10.0);
    }
  }

  void OpeningAnotherOrClearingAsksFirst() {
    PrivateHome home;
    const QString first = SavedDesign(home.path() + "/first.KD$", 10);
    const QString second = SavedDesign(home.path() + "/second.KD$", 20);
    WindowsSession session(first.toStdString());
    MainWindow& w = *session.window();
    TypeAndEnter(w.fields().real[0], "11");
    {
      ChosenFile chosen(second);
      MessageBoxAnswerer cancel(QMessageBox::Cancel);
      Trigger(w, "OPEN_FILE");
      QCOMPARE(cancel.seen(), QStringList{"WARNING|Save the changes to first.KD$ before opening another design?"});
      QCOMPARE(chosen.times(), 0);
      QCOMPARE(session.design().components[0].capacitance, 11.0);
    }
    {
      // Answered once: the clear question that follows otherwise is not asked again.
      MessageBoxAnswerer discard(QMessageBox::Discard);
      Trigger(w, "CLEAR_SCHEMATIC");
      QCOMPARE(discard.seen(),
               QStringList{"WARNING|Save the changes to first.KD$ before clearing the schematic?"});
    }
    QCOMPARE(session.design().lastSlot, 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] - Kestrand"));
    QVERIFY(!Modified(w));
    {
      // Nothing named to lose: the clear command asks its own question only.
      MessageBoxAnswerer no(QMessageBox::No);
      Trigger(w, "CLEAR_SCHEMATIC");
      QCOMPARE(no.seen(), QStringList{"WARNING|This will erase the schematic and complex\nload table.  Are you sure?"});
    }
  }

  void OpenRecentListsTheLastEightDesigns() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QMenu* menu = w.findChild<QMenu*>(QStringLiteral("OPEN_RECENT_MENU"));
    QVERIFY(menu);
    QVERIFY(!menu->menuAction()->isEnabled());
    for (int i = 1; i <= 9; ++i) {
      const QString path = SavedDesign(home.path() + QStringLiteral("/d%1.KD$").arg(i), i);
      ChosenFile chosen(path);
      Trigger(w, "OPEN_FILE");
    }
    QVERIFY(menu->menuAction()->isEnabled());
    QCOMPARE(RecentItems(w), (QStringList{"&1 d9.KD$", "&2 d8.KD$", "&3 d7.KD$", "&4 d6.KD$",
                                          "&5 d5.KD$", "&6 d4.KD$", "&7 d3.KD$", "&8 d2.KD$"}));
    // Kept in the program's own settings, beside the default file, not in any design.
    QVERIFY(QFile::exists(home.path() + "/kestrand.ini"));

    w.findChild<QAction*>(QStringLiteral("RECENT_DESIGN_3"))->trigger();
    Settle();
    QCOMPARE(session->design().components[0].capacitance, 7.0);
    QCOMPARE(w.windowTitle(), QStringLiteral("d7.KD$[*] - Kestrand"));
    QCOMPARE(RecentItems(w).first(), QStringLiteral("&1 d7.KD$"));

    // A design that has gone says so and leaves the list.
    QFile::remove(home.path() + "/d9.KD$");
    MessageBoxAnswerer answerer;
    w.findChild<QAction*>(QStringLiteral("RECENT_DESIGN_2"))->trigger();
    Settle();
    QCOMPARE(answerer.seen(), QStringList{"FILE ERROR|Error Reading " + home.path() + "/d9.KD$."});
    QCOMPARE(RecentItems(w).size(), 7);
    QVERIFY(!RecentItems(w).contains(QStringLiteral("&2 d9.KD$")));
    QCOMPARE(w.windowTitle(), QStringLiteral("d7.KD$[*] - Kestrand"));

    // The next start finds the same list.
    session->window()->close();
    session.reset();
    WindowsSession next;
    QCOMPARE(RecentItems(*next.window()).size(), 7);
  }

  // The very first start: no default settings, no error, the about box says how to begin, and the
  // sample opens from the Help menu without writing anything.
  void AFirstStartGuides() {
    PrivateHome home;
    MessageBoxAnswerer answerer;
    WindowsSession session;
    QCOMPARE(answerer.seen(), QStringList());
    MainWindow& w = *session.window();
    QPointer<QWidget> about = w.aboutBox();
    QVERIFY(about && about->isVisible());
    const QString start = about->findChild<QLabel*>(QStringLiteral("PROGRAM_START"))->text();
    QVERIFY2(start.contains(QLatin1String("Help > Open Sample Design")), qPrintable(start));
    QVERIFY(start.contains(QLatin1String("component button")));
    QTest::mouseClick(about->findChild<QAbstractButton*>(QStringLiteral("ABOUT_OK_BUTTON")), Qt::LeftButton);
    Settle();

    Trigger(w, "OPEN_SAMPLE_DESIGN");
    const Design& d = session.design();
    QCOMPARE(Network(d), (QList<int>{4, 1, static_cast<int>(Kind::NetworkEnd)}));
    QCOMPARE(d.components[0].capacitance, 37.76);
    QCOMPARE(d.lowFrequency, 140.0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Untitled[*] - Kestrand"));
    QVERIFY(!Modified(w));
    QCOMPARE(QDir(home.path()).entryList(QDir::Files), QStringList());
  }
};

QTEST_MAIN(DesignFileTest)
#include "design_file_test.moc"
