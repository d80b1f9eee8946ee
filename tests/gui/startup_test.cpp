// tests/gui/startup_test.cpp: start-up and exit of the windows: the design survives to the next
// start, a first start makes a new design and shows the about box, a failed write is reported
// once, and a second instance leaves at once while batch exports still run.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QtTest>

#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void TheDesignSurvivesExitAndTheNextStart() {
    PrivateHome home;
    {
      auto session = StartWith(NewTestDesign());
      MainWindow& w = *session->window();
      QTest::mouseClick(KindButton(w, 4), Qt::LeftButton);
      TypeAndEnter(w.fields().real[0], "12.5");
      TypeAndEnter(w.fields().hiFreq, "30");
      w.fields().admittanceGrid->trigger();
      w.close();
      QVERIFY(session->defaultSettingsWritten());
    }
    WindowsSession next;
    QVERIFY(next.ok());
    const Design& d = next.design();
    QCOMPARE(Network(d), (QList<int>{4, static_cast<int>(ComponentKind::NetworkEnd)}));
    QCOMPARE(d.components[0].capacitance, 12.5);
    QCOMPARE(d.highFrequency, 30.0);
    QVERIFY(next.window()->fields().admittanceGrid->isChecked());
    QCOMPARE(next.window()->fields().real[0]->text(), QStringLiteral("12.5"));
    QVERIFY(!next.window()->aboutBox());
  }

  // No default settings yet is what a first start looks like, not an error: no message.
  void AFirstStartMakesANewDesignAndShowsTheAboutBox() {
    PrivateHome home;
    MessageBoxAnswerer answerer;
    WindowsSession session;
    QVERIFY(session.ok());
    QCOMPARE(answerer.seen(), QStringList());
    QCOMPARE(session.design().lastSlot, 0);
    QCOMPARE(session.window()->fields().lowerPrompt->text(), QStringLiteral("Lower Freq (MHz):"));
    QCOMPARE(session.window()->focusWidget(), session.window()->fields().lowFreq);
    QPointer<QWidget> about = session.window()->aboutBox();
    QVERIFY(about && about->isVisible());
    QTest::mouseClick(about->findChild<QAbstractButton*>(QStringLiteral("ABOUT_OK_BUTTON")), Qt::LeftButton);
    Settle();
    QVERIFY(!about);
  }

  // A typo on the command line must not cost the user the design saved at the last exit.
  void ADesignThatCannotBeReadFallsBackToTheDefaultSettings() {
    PrivateHome home;
    Design saved = NewTestDesign();
    AppendForTest(saved, ComponentKind::ShuntCapacitor);
    saved.components[0].capacitance = 33;
    saved.aboutBoxSeen = 1;
    QVERIFY(WriteSettings(saved, DefaultSettingsPath(), true).ok);
    const std::string savedBytes = ReadFileBytes(DefaultSettingsPath());
    const QString broken = home.path() + "/broken.KD$";
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("VERSION=100\n0\n");
    file.close();
    for (const QString& named : {home.path() + "/missing.KD$", broken}) {
      MessageBoxAnswerer answerer;
      {
        WindowsSession session(named.toStdString());
        QVERIFY(session.ok());
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(Network(session.design()), (QList<int>{4, static_cast<int>(ComponentKind::NetworkEnd)}));
        QCOMPARE(session.design().components[0].capacitance, 33.0);
        QVERIFY(!session.window()->aboutBox());
        session.window()->close();
      }
      QCOMPARE(ReadFileBytes(DefaultSettingsPath()), savedBytes);
    }
  }

  // The window goes while a field holds an edit: the field's leaving must not reach a value
  // area that has gone before it.
  void QuittingWithAnEditedFieldEndsCleanly() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesCapacitor);
    auto session = StartWith(start);
    QLineEdit* field = session->window()->fields().real[0];
    field->setFocus();
    QTest::keyClicks(field, "12");
    QVERIFY(field->isModified());
    session->window()->close();
    session.reset();
  }

  void AFailedExitWriteIsShownOnce() {
    PrivateHome home;
    QFile blocker(home.path() + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("KESTRAND_HOME", (home.path() + "/file/settings").toLocal8Bit());
    MessageBoxAnswerer answerer;
    WindowsSession session;
    session.window()->aboutBox()->close();
    session.window()->close();
    session.WriteDefaultSettings();
    QCOMPARE(answerer.seen(),
             QStringList{"FILE ERROR|Error Writing " + home.path() + "/file/settings/DEFAULT.KD$."});
  }

  void SaveAsAddsTheSuffixAndOpenReadsItBack() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::ShuntInductor);
    start.components[0].inductance = 82;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    QStringList filters;
    QString pending;
    // Picks the pending name in the home directory in whichever file dialog is open, until it
    // has closed.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || pending.isEmpty()) return;
      if (dialog->property("seen").isNull()) filters << dialog->nameFilters();
      dialog->setProperty("seen", true);
      dialog->setDirectory(home.path());
      // selectFile leaves a focused name field alone, so the name is typed there.
      if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(pending);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    picker.start(10);
    auto choose = [&pending, &w](const QString& name, const char* command) {
      pending = name;
      w.findChild<QAction*>(QLatin1String(command))->trigger();
      pending.clear();
    };
    choose("matched", "SAVE_FILE_AS");
    QVERIFY(QFile::exists(home.path() + "/matched.KD$"));

    session->design().components[0].inductance = 1;
    {
      // The changed design has a name now: opening another asks first.
      MessageBoxAnswerer discard(QMessageBox::Discard);
      choose("matched.KD$", "OPEN_FILE");
      QCOMPARE(discard.seen(),
               QStringList{"WARNING|Save the changes to matched.KD$ before opening another design?"});
    }
    QCOMPARE(session->design().components[0].inductance, 82.0);
    QCOMPARE(w.fields().real[0]->text(), QStringLiteral("82"));
    QCOMPARE(filters, (QStringList{"Kestrand Settings (*.KD$)", "Kestrand Settings (*.KD$)"}));
  }

  void ASecondInstanceLeavesAtOnce() {
    PrivateHome home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KESTRAND_HOME", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    auto start = [&environment](const QStringList& arguments) {
      auto process = std::make_unique<QProcess>();
      process->setProcessEnvironment(environment);
      process->start(QStringLiteral(KESTRAND_BINARY), arguments);
      return process;
    };
    auto first = start({});
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.path() + "/kestrand.lock"), 10000);

    auto second = start({});
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);

    auto batch = start({"--export-table", "-", QString::fromStdString(TestDataPath("known_design.KD$"))});
    QVERIFY(batch->waitForFinished(10000));
    QCOMPARE(batch->exitCode(), 0);
    QVERIFY(!batch->readAllStandardOutput().isEmpty());

    first->kill();
    first->waitForFinished(10000);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
