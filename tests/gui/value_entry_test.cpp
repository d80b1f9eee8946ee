// tests/gui/value_entry_test.cpp: what typing into the number fields stores: only a plain decimal
// number counts, a text without one keeps the value and is marked, the field shows what was
// stored, and no NaN or infinity reaches the design from the main window or its dialogs.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QtTest>

#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

// A refused text is shown on a background of its own.
bool Marked(const QLineEdit* field) {
  return field->palette().color(QPalette::Base) != QApplication::palette(field).color(QPalette::Base);
}

const char* const kNoNumbers[] = {"abc", "nan", "-nan", "inf", "infinity", "nano", "info", "1e400",
                                  "-1e999", ""};

// Replaces the whole text as a user would (also with nothing) and presses Enter.
void EnterText(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
  QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace

class ValueEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void AValueFieldKeepsItsValueForATextWithoutANumber() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesCapacitor);
    start.components[0].capacitance = 120;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    const Component& c = session->design().components[0];
    QLineEdit* field = w.fields().real[0];
    for (const char* text : kNoNumbers) {
      EnterText(field, QString::fromLatin1(text));
      Settle();
      QCOMPARE(c.capacitance, 120.0);
      QCOMPARE(field->text(), QStringLiteral("120"));
      QVERIFY2(Marked(field), text);
      QCOMPARE(w.fields().helpPrompt->text().trimmed(),
               QStringLiteral("\"%1\" is not a number; 120 was kept.").arg(QLatin1String(text)));
    }
    // A number clears the mark; the field shows what was stored, the floor included.
    EnterText(field, "0x10");
    QCOMPARE(c.capacitance, 1e-20);
    QCOMPARE(field->text(), QStringLiteral("1e-20"));
    QVERIFY(!Marked(field));
    EnterText(field, " 47.5 pF");
    QCOMPARE(c.capacitance, 47.5);
    QCOMPARE(field->text(), QStringLiteral("47.5"));
    // Editing the text takes the mark away at once.
    EnterText(field, "abc");
    QVERIFY(Marked(field));
    QTest::keyClick(field, Qt::Key_5);
    QVERIFY(!Marked(field));
  }

  void TerminationsAndSweepShowWhatWasStored() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    const MainFields& f = w.fields();
    for (const char* text : kNoNumbers) {
      for (QLineEdit* field : {f.sourceTerm, f.loadTerm, f.loadReact, f.lowFreq, f.hiFreq, f.numPoints}) {
        const QString before = field->text();
        EnterText(field, QString::fromLatin1(text));
        Settle();
        QCOMPARE(field->text(), before);
        QVERIFY2(Marked(field), qPrintable(field->objectName() + " " + text));
      }
      QCOMPARE(d.sourceImpedance, 50.0);
      QCOMPARE(d.loadResistance, 50.0);
      QCOMPARE(d.loadReactance, 0.0);
      QCOMPARE(d.lowFrequency, 1.0);
      QCOMPARE(d.highFrequency, 2.0);
      QCOMPARE(d.pointCount, 2.0);
    }
    // Only whole points are swept, and the field says so.
    EnterText(f.numPoints, "2.7");
    QCOMPARE(d.pointCount, 2.0);
    QCOMPARE(f.numPoints->text(), QStringLiteral("2"));
    EnterText(f.loadReact, "-12.50");
    QCOMPARE(d.loadReactance, -12.5);
    QCOMPARE(f.loadReact->text(), QStringLiteral("-12.5"));
    QVERIFY(!Marked(f.loadReact));
  }

  void TheVswrDialogTakesNoNumberThatIsNone() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());  // VSWR 2, Q 1
    MainWindow& w = *session->window();
    Design& d = session->design();
    for (const char* text : {"nan", "inf", "1e400", "abc"}) {
      QPointer<QDialog> dialog = OpenFromMenu(w, "VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG");
      auto* vswr = dialog->findChild<QLineEdit*>(QStringLiteral("VSWR_VALUE"));
      auto* q = dialog->findChild<QLineEdit*>(QStringLiteral("Q_VALUE"));
      vswr->setText(QString::fromLatin1(text));
      vswr->setModified(true);
      q->setText(QString::fromLatin1(text));
      q->setModified(true);
      MessageBoxAnswerer answerer;
      QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("VSWR_OK_BUTTON")), Qt::LeftButton);
      Settle();
      QVERIFY2(dialog && dialog->isVisible(), text);  // it stays, with the refused fields marked
      QCOMPARE(d.vswrValue, 2.0);
      QCOMPARE(d.qValue, 1.0);
      QCOMPARE(vswr->text(), QStringLiteral("2"));
      QVERIFY(Marked(vswr) && Marked(q));
      dialog->reject();
      Settle();
    }
  }

  void TheComplexLoadTableTakesNoNumberThatIsNone() {
    PrivateHome home;
    Design start = NewTestDesign();
    start.complexLoad[0] = {10, 50, 5};
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    QPointer<QDialog> dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    auto* resistance = dialog->findChild<QLineEdit*>(QStringLiteral("RES_0"));
    auto* frequency = dialog->findChild<QLineEdit*>(QStringLiteral("FREQ_1"));
    for (const char* text : {"inf", "nan", "1e400", "infinity"}) {
      for (QLineEdit* field : {resistance, frequency}) {
        field->setText(QString::fromLatin1(text));
        field->setModified(true);
      }
      QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("COMPLEX_LOAD_OK_BUTTON")),
                        Qt::LeftButton);
      Settle();
      QVERIFY2(dialog && dialog->isVisible(), text);
      QCOMPARE(d.complexLoad[0].resistance, 50.0);
      QCOMPARE(d.complexLoad[1].frequencyMHz, 0.0);
      QCOMPARE(resistance->text(), QStringLiteral("50"));
      QVERIFY(Marked(resistance) && Marked(frequency));
    }
  }

  // The menu's Insert accelerator belongs to the field while the user types in one.
  void TheInsertKeyStaysWithTheFieldBeingTyped() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesCapacitor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    const std::int16_t mode = session->design().insertMode;
    for (QLineEdit* field : {w.fields().real[0], w.fields().lowFreq}) {
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Insert);
      Settle();
      QCOMPARE(session->design().insertMode, mode);
    }
    w.fields().insertMode->trigger();  // the menu item still switches it
    QCOMPARE(session->design().insertMode, static_cast<std::int16_t>(mode == 0 ? 1 : 0));
  }
};

QTEST_MAIN(ValueEntryTest)
#include "value_entry_test.moc"
