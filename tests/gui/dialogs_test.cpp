// tests/gui/dialogs_test.cpp: the units, VSWR and Q, data table and complex-load dialogs of the real
// main window, their file commands, the keys every dialog takes and the help topics they open.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTextBrowser>
#include <QtTest>
#include <cstring>

#include "app/main_window/chart_window.h"
#include "app/dialogs/complex_load_dialog.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/help_window.h"
#include "design/c_format.h"
#include "files/impedance_file.h"
#include "files/table_export.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

// Replaces a field's text as a user would, without the Enter that would press OK.
void Retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

// On the button's circle: the rest of its row is no target.
void ClickRadio(QRadioButton* radio) {
  const int middle = radio->height() / 2;
  QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(middle, middle));
}

void Press(QWidget* widget, Qt::Key key) {
  QTest::keyClick(widget, key);
  Settle();
}

bool SameTable(const ComplexLoadTable& a, const ComplexLoadTable& b) {
  return std::memcmp(a.data(), b.data(), sizeof(ComplexLoadTable)) == 0;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void UnitsOkRescalesEverySlotAndTheSweep() {
    PrivateHome home;
    Design start = NewTestDesign();  // MHz, pF, nH; sweep 1..2
    AppendForTest(start, ComponentKind::SeriesCapacitor);
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    for (int slot = 0; slot < kSlotCount; ++slot) {  // beyond the network too
      d.components[slot].capacitance = 120;
      d.components[slot].inductance = 4700;
    }
    const int recomputes = w.recomputesHandled();

    QDialog* dialog = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(QApplication::activeWindow(), dialog);
    QVERIFY((dialog->frameGeometry().center() - w.frameGeometry().center()).manhattanLength() < 8);
    for (const char* chosen : {"MEGA_HERTZ_RADIO_BUTTON", "PICO_FARADS_RADIO_BUTTON", "NANO_HENRIES_RADIO_BUTTON"})
      QVERIFY(Child<QRadioButton>(dialog, chosen)->isChecked());
    QCOMPARE(Child<QRadioButton>(dialog, "KILO_HERTZ_RADIO_BUTTON")->property("buttonValue").toInt(), 1);

    for (const char* radio : {"KILO_HERTZ_RADIO_BUTTON", "NANO_FARADS_RADIO_BUTTON", "MICRO_HENRIES_RADIO_BUTTON"})
      ClickRadio(Child<QRadioButton>(dialog, radio));
    QCOMPARE(d.frequencyUnit, 2);  // pending until OK
    Press(dialog, Qt::Key_Return);

    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("UNITS_DIALOG")));
    QCOMPARE((QList<int>{d.frequencyUnit, d.capacitanceUnit, d.inductanceUnit}), (QList<int>{1, 1, 1}));
    QCOMPARE(d.lowFrequency, 1000.0);
    QCOMPARE(d.highFrequency, 2000.0);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      QCOMPARE(d.components[slot].capacitance, 0.12);
      QCOMPARE(d.components[slot].inductance, 4.7);
    }
    const MainFields& f = w.fields();
    QCOMPARE(f.lowFreq->text(), QStringLiteral("1000"));
    QCOMPARE(f.hiFreq->text(), QStringLiteral("2000"));
    QCOMPARE(f.lowerPrompt->text(), QStringLiteral("Lower Freq (kHz)"));
    QCOMPARE(f.upperPrompt->text(), QStringLiteral("Upper Freq (kHz)"));
    QCOMPARE(f.prompt[0]->text(), QStringLiteral("C1 (nF):"));
    QCOMPARE(f.real[0]->text(), QStringLiteral("0.12"));
    QVERIFY(w.recomputesHandled() > recomputes);
  }

  // GHz is the fourth frequency unit: the sweep, the lines' frequencies, the prompts and the file
  // follow it; the complex-load table stays in MHz.
  void GigahertzIsAFrequencyUnitLikeTheOthers() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesLine);
    start.lowFrequency = 2300;
    start.highFrequency = 2500;
    start.components[0].attenuationFrequency = 2400;
    start.complexLoad[0] = {2400, 50, 5};
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();

    QDialog* dialog = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");
    QRadioButton* giga = Child<QRadioButton>(dialog, "GIGA_HERTZ_RADIO_BUTTON");
    QCOMPARE(giga->text(), QStringLiteral("GHz"));
    ClickRadio(giga);
    Press(dialog, Qt::Key_Return);
    QCOMPARE(d.frequencyUnit, 3);
    QCOMPARE(d.lowFrequency, 2.3);
    QCOMPARE(d.highFrequency, 2.5);
    QCOMPARE(d.components[0].attenuationFrequency, 2.4);
    QCOMPARE(d.complexLoad[0].frequencyMHz, 2400.0);
    const MainFields& f = w.fields();
    QCOMPARE(f.lowerPrompt->text(), QStringLiteral("Lower Freq (GHz)"));
    QCOMPARE(f.prompt[2]->text(), QStringLiteral("Freq (GHz):"));
    Settle();
    QCOMPARE(session->sweep().frequencyHz[0], 2.3e9);

    dialog = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");
    QVERIFY(Child<QRadioButton>(dialog, "GIGA_HERTZ_RADIO_BUTTON")->isChecked());
    Press(dialog, Qt::Key_Escape);
    const std::string saved = SettingsText(d);
    QCOMPARE(QString::fromStdString(saved).split('\n').at(13).left(2), QStringLiteral("3 "));
  }

  void EscapeAndTheTitleBarLeaveTheDesignAsItWas() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    d.complexLoad[0] = {10, 50, 5};

    QDialog* units = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");
    ClickRadio(Child<QRadioButton>(units, "HERTZ_RADIO_BUTTON"));
    Press(units, Qt::Key_Escape);
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("UNITS_DIALOG")));
    QCOMPARE(d.frequencyUnit, 2);
    QCOMPARE(d.lowFrequency, 1.0);
    units = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");  // the pending choice went with the dialog
    QVERIFY(Child<QRadioButton>(units, "MEGA_HERTZ_RADIO_BUTTON")->isChecked());
    Press(units, Qt::Key_Escape);

    QDialog* load = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    Retype(Child<QLineEdit>(load, "FREQ_0"), "99");
    Press(load, Qt::Key_Escape);
    QCOMPARE(d.complexLoad[0].frequencyMHz, 10.0);

    QDialog* vswr = OpenFromMenu(w, "VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG");
    Retype(Child<QLineEdit>(vswr, "VSWR_VALUE"), "3");
    vswr->close();
    Settle();
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("VSWR_AND_Q_CIRCLES_DIALOG")));
    QCOMPARE(d.vswrValue, 2.0);
  }

  void VswrAndQAreCheckedTogetherOnOk() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());  // VSWR 2, Q 1, no overlays
    MainWindow& w = *session->window();
    Design& d = session->design();
    QDialog* dialog = OpenFromMenu(w, "VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG");
    QCOMPARE(Child<QLineEdit>(dialog, "VSWR_VALUE")->text(), QStringLiteral("2"));

    QTest::mouseClick(Child<QAbstractButton>(dialog, "SHOW_Q_ARCS"), Qt::LeftButton);
    QCOMPARE(d.showQArcs, 1);  // at once, before OK
    Retype(Child<QLineEdit>(dialog, "VSWR_VALUE"), "0.5");
    Retype(Child<QLineEdit>(dialog, "Q_VALUE"), "-1");
    {
      MessageBoxAnswerer answerer;
      QTest::mouseClick(Child<QAbstractButton>(dialog, "VSWR_OK_BUTTON"), Qt::LeftButton);
      QCOMPARE(answerer.seen(),
               QStringList{"ERROR|VSWR Value cannot be less than 1.\nQ Value cannot be less than 0.\n"});
    }
    Settle();
    QVERIFY(dialog->isVisible());
    QCOMPARE(d.vswrValue, 0.5);
    QCOMPARE(d.qValue, -1.0);

    const int pictures = w.chart()->staticPicturesDrawn();
    Retype(Child<QLineEdit>(dialog, "VSWR_VALUE"), "1");
    Retype(Child<QLineEdit>(dialog, "Q_VALUE"), "0");
    Press(Child<QLineEdit>(dialog, "Q_VALUE"), Qt::Key_Return);
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("VSWR_AND_Q_CIRCLES_DIALOG")));
    QCOMPARE(d.vswrValue, 1.0);
    QCOMPARE(d.qValue, 0.0);
    QCOMPARE(w.chart()->staticPicturesDrawn(), pictures + 1);
  }

  void CancelLeavesTheVswrAndQAsTheyWereBeforeTheDialog() {
    PrivateHome home;
    Design start = NewTestDesign();
    start.vswrValue = 3;
    start.qValue = 2;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    Design& d = session->design();
    for (const char* close : {"VSWR_CANCEL_BUTTON", "escape"}) {
      QDialog* dialog = OpenFromMenu(w, "VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG");
      Retype(Child<QLineEdit>(dialog, "VSWR_VALUE"), "0.5");
      Retype(Child<QLineEdit>(dialog, "Q_VALUE"), "-1");
      {
        MessageBoxAnswerer answerer;
        QTest::mouseClick(Child<QAbstractButton>(dialog, "VSWR_OK_BUTTON"), Qt::LeftButton);
        QCOMPARE(answerer.seen().size(), 1);
      }
      if (QLatin1String(close) == QLatin1String("escape")) {
        Press(dialog, Qt::Key_Escape);
      } else {
        QTest::mouseClick(Child<QAbstractButton>(dialog, close), Qt::LeftButton);
        Settle();
      }
      QVERIFY(!w.findChild<QDialog*>(QStringLiteral("VSWR_AND_Q_CIRCLES_DIALOG")));
      QCOMPARE(d.vswrValue, 3.0);
      QCOMPARE(d.qValue, 2.0);
    }
    QDialog* dialog = OpenFromMenu(w, "VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG");
    QCOMPARE(Child<QLineEdit>(dialog, "VSWR_VALUE")->text(), QStringLiteral("3"));
    QCOMPARE(Child<QLineEdit>(dialog, "Q_VALUE")->text(), QStringLiteral("2"));
  }

  // A 90-degree line at 100 MHz stays one after a change to kHz: its frequency field reads 100000.
  void AUnitChangeRescalesTheLineFrequency() {
    PrivateHome home;
    Design start = NewTestDesign();
    AppendForTest(start, ComponentKind::SeriesLine);
    start.components[0].attenuationFrequency = 100;
    auto session = StartWith(start);
    MainWindow& w = *session->window();
    QDialog* units = OpenFromMenu(w, "UNITS", "UNITS_DIALOG");
    ClickRadio(Child<QRadioButton>(units, "KILO_HERTZ_RADIO_BUTTON"));
    Press(units, Qt::Key_Return);
    QCOMPARE(session->design().components[0].attenuationFrequency, 1e5);
    QCOMPARE(w.fields().prompt[2]->text(), QStringLiteral("Freq (kHz):"));
    QCOMPARE(w.fields().real[2]->text(), QStringLiteral("100000"));
  }

  void TheExactLineFollowsTheLiveUpdate() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QDialog* dialog = OpenFromMenu(w, "DATA_TABLE", "DATA_DIALOG");
    auto* grid = Child<QTableView>(dialog, "DATA_TABLE");
    auto* exact = Child<QLineEdit>(dialog, "EXACT_PROMPT");
    QTest::keyClick(grid, Qt::Key_Right);  // the impedance of the first point
    QCOMPARE(exact->text(), QStringLiteral("50.00,0.00"));
    TypeAndEnter(w.fields().loadTerm, "100");
    Settle();
    QCOMPARE(grid->currentIndex().data().toString(), QStringLiteral("100.00,0.00"));
    QCOMPARE(exact->text(), QStringLiteral("100.00,0.00"));
  }

  // The table reads the sweep that every recompute runs, whether or not the chart is painted.
  void DataTableIsFreshAfterARecomputeWithoutAPaint() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QDialog* dialog = OpenFromMenu(w, "DATA_TABLE", "DATA_DIALOG");
    QVERIFY(dialog);
    const QAbstractItemModel* model = Child<QTableView>(dialog, "DATA_TABLE")->model();
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("50.00,0.00"));
    w.chart()->hide();  // nothing paints it from here on
    const int paints = w.chart()->sweepsRun();
    TypeAndEnter(w.fields().loadTerm, QStringLiteral("100"));
    Settle();
    QCOMPARE(w.chart()->sweepsRun(), paints);
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("100.00,0.00"));
    QVERIFY(TableExportText(session->design(), session->sweep()).find("(100.00000,0.00000)") !=
            std::string::npos);
    // The path points that hovering and dragging look at follow as well.
    QCOMPARE(w.chart()->pathPoints().End(0),
             MapToChart(Impedance(100, 0), 50, w.chart()->frame()));
  }

  void DataTableShowsTheSweepAndSavesIt() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());  // matched: 50 ohm load on a 50 ohm source
    MainWindow& w = *session->window();
    QDialog* dialog = OpenFromMenu(w, "DATA_TABLE", "DATA_DIALOG");
    QVERIFY(dialog);
    auto* grid = Child<QTableView>(dialog, "DATA_TABLE");
    QCOMPARE(QApplication::focusWidget(), grid);
    const QAbstractItemModel* model = grid->model();
    QCOMPARE(model->rowCount(), 2);
    QStringList headers, first;
    for (int column = 0; column < 6; ++column) {
      headers << model->headerData(column, Qt::Horizontal).toString();
      first << model->index(0, column).data().toString();
    }
    QCOMPARE(headers, (QStringList{"Freq (MHz)", "Impedance", "Admittance", "S11", "Gamma", "VSWR"}));
    QCOMPARE(first, (QStringList{"1", "50.00,0.00", "0.0200,0.0000", "-600.00<0.00", "0.00<0.00", "1.00"}));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("2"));

    auto* exact = Child<QLineEdit>(dialog, "EXACT_PROMPT");
    QVERIFY(exact->isReadOnly());
    QCOMPARE(exact->text(), QStringLiteral("1"));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(exact->text(), QStringLiteral("-600.00<0.00"));

    QCOMPARE(Child<QAbstractButton>(dialog, "DATA_PRINT_BUTTON")->property("userFunction").toString(),
             QStringLiteral("PrintDataDialog"));
    const QString path = home.path() + "/table.TXT";
    ChosenFile chosen(path);
    QTest::mouseClick(Child<QAbstractButton>(dialog, "DATA_SAVE_BUTTON"), Qt::LeftButton);
    QCOMPARE(chosen.asked().filter, QStringLiteral("Text Files (*.TXT)"));
    QCOMPARE(chosen.asked().defaultSuffix, QStringLiteral("TXT"));
    QCOMPARE(ReadFileBytes(path.toStdString()), TableExportText(session->design(), session->sweep()));
    chosen.Choose(home.path() + "/no such folder/table.TXT");
    {
      MessageBoxAnswerer answerer;
      QTest::mouseClick(Child<QAbstractButton>(dialog, "DATA_SAVE_BUTTON"), Qt::LeftButton);
      QCOMPARE(answerer.seen(), QStringList{"ERROR|There was an error creating the file."});
    }
    Press(grid, Qt::Key_Escape);
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("DATA_DIALOG")));
  }

  void AnImpedanceFileGoesOutAndComesBackToTheBit() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    ComplexLoadTable table{};
    for (int row = 0; row < kComplexLoadRows; ++row)
      table[row] = {100.0 + row / 3.0, 0.1 * (row + 1), -1e-300 * row};
    table[1].reactance = -0.0;
    table[2].resistance = 1e308;
    d.complexLoad = table;

    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_0")->text(), QStringLiteral("100"));
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_1")->text(), QStringLiteral("100.33333333333333"));
    QCOMPARE(Child<QLineEdit>(dialog, "RES_0")->text(), QStringLiteral("0.1"));
    QCOMPARE(Child<QLineEdit>(dialog, "REACT_1")->text(), QStringLiteral("-0"));

    const QString path = home.path() + "/load.IMP";
    ChosenFile chosen(path);
    QTest::mouseClick(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_SAVE_BUTTON"), Qt::LeftButton);
    QCOMPARE(chosen.asked().filter, QStringLiteral("Impedance Files (*.IMP)"));
    QCOMPARE(chosen.asked().defaultSuffix, QStringLiteral("IMP"));
    const std::string reference = home.path().toStdString() + "/reference.IMP";
    QVERIFY(WriteImpedanceFile(table, reference).ok);
    QCOMPARE(ReadFileBytes(path.toStdString()), ReadFileBytes(reference));
    Press(dialog, Qt::Key_Escape);

    d.complexLoad = {};
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QTest::mouseClick(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_LOAD_BUTTON"), Qt::LeftButton);
    QCOMPARE(Child<QLineEdit>(dialog, "RES_2")->text(), QStringLiteral("1e+308"));
    d.complexLoad = {};  // only the fields carry the table now
    const int recomputes = w.recomputesHandled();
    Press(dialog, Qt::Key_Return);
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("COMPLEX_LOAD_DIALOG")));
    QVERIFY(SameTable(d.complexLoad, table));
    QVERIFY(w.recomputesHandled() > recomputes);

    QFile swapped(home.path() + "/swapped.IMP");  // the tag written big-end first
    QVERIFY(swapped.open(QIODevice::WriteOnly));
    swapped.write(QByteArray("\x19\xA3", 2) + QByteArray(360, '\0'));
    swapped.close();
    chosen.Choose(swapped.fileName());
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    {
      MessageBoxAnswerer answerer;
      QTest::mouseClick(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_LOAD_BUTTON"), Qt::LeftButton);
      QCOMPARE(answerer.seen(), QStringList{"ERROR|The selected file does not contain valid impedance data."});
    }
    QVERIFY(SameTable(d.complexLoad, table));
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_1")->text(), QStringLiteral("100.33333333333333"));
  }

  void ComplexLoadFieldTextGivesTheValueBack() {
    for (double value : {0.1, 1.0 / 3.0, 146.0, 1e-300, 5e-324, -2.5e17, 123456789.0})
      QCOMPARE(LeadingNumber(ComplexLoadFieldText(value).toStdString()), value);
    QCOMPARE(ComplexLoadFieldText(12.5), QStringLiteral("12.5"));
    QCOMPARE(ComplexLoadFieldText(1e6), QStringLiteral("1000000"));
  }

  void TheHelpKeyOpensEachWindowsTopic() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QTest::keyClick(w.focusWidget(), Qt::Key_F1);
    Settle();
    QPointer<HelpWindow> help = qobject_cast<HelpWindow*>(QApplication::activeWindow());
    QVERIFY(help);
    QVERIFY(!help->parentWidget());  // so that an open dialog does not block it
    QCOMPARE(help->topic(), 1001);

    const struct {
      const char* action;
      const char* dialog;
      int topic;
    } kDialogs[] = {{"UNITS", "UNITS_DIALOG", 1027},
                    {"VSWR_AND_Q", "VSWR_AND_Q_CIRCLES_DIALOG", 1042},
                    {"DATA_TABLE", "DATA_DIALOG", 1028},
                    {"COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG", 1006}};
    for (const auto& c : kDialogs) {
      QDialog* dialog = OpenFromMenu(w, c.action, c.dialog);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QCOMPARE(help->topic(), c.topic);
      QVERIFY(!help->browser()->toPlainText().isEmpty());
      dialog->reject();
      Settle();
    }
    QCOMPARE(DisplayHelp(0, &w), help.data());
    QCOMPARE(help->topic(), 1001);
    session.reset();
    QVERIFY(!help);
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
