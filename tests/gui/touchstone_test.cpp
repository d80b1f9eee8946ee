// tests/gui/touchstone_test.cpp: a measured load through the real windows, as a user takes it:
// imported in the complex-load dialog, matched by hand, seen on the chart, beside the readouts and
// in the data table, saved, reopened (also after its file has moved), exported as .s1p and .s2p;
// and the reader's errors shown with their line. With KESTRAND_SHOTS set to a folder, the windows
// along the way are saved there as pictures.
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QTableView>
#include <QtTest>

#include "app/dialogs/file_dialogs.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/component_window.h"
#include "chart/chart_colors.h"
#include "chart/measured_load_display.h"
#include "files/table_export.h"
#include "files/touchstone_settings.h"
#include "files/touchstone_writer.h"
#include "gui_support.h"
#include "output/table_texts.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

const QString kAntennaName = QStringLiteral("antenna_100_200MHz.s1p");

// Saves a picture of widget as name.png in the folder KESTRAND_SHOTS names, if it names one.
void Shot(QWidget* widget, const char* name) {
  const QString folder = qEnvironmentVariable("KESTRAND_SHOTS");
  if (folder.isEmpty() || !widget) return;
  widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

// The pixels of colour in the chart as the window paints it.
int PixelsOf(ChartWindow* chart, Color color) {
  const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Rgb rgb = ToRgb(color);
  const QRgb wanted = qRgb(rgb.red, rgb.green, rgb.blue);
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
  return count;
}

// The text without its "! Written" line, which holds the time of writing.
std::string WithoutDate(const std::string& text) {
  const std::size_t at = text.find("! Written ");
  if (at == std::string::npos) return text;
  return text.substr(0, at) + text.substr(text.find('\n', at) + 1);
}

// The design as it should be after the import: the same one with the antenna put in force by the
// core alone, and its sweep.
SweepResult ExpectedSweep(const Design& shown, const std::string& antenna) {
  Design design = shown;
  std::shared_ptr<const TouchstoneLoad> load;
  std::vector<std::string> warnings;
  if (!ImportTouchstoneLoad(antenna, load, warnings).ok) return {};
  UseTouchstoneLoad(design, load);
  SweepResult sweep;
  RunSweep(design, sweep);
  return sweep;
}

}  // namespace

class TouchstoneTest : public QObject {
  Q_OBJECT

 private slots:
  void AMeasuredLoadIsImportedMatchedSavedReopenedAndExported() {
    PrivateHome home;
    const QString antenna = home.path() + QLatin1Char('/') + kAntennaName;
    QVERIFY(QFile::copy(QString::fromStdString(TestDataPath("touchstone/antenna_100_200MHz.s1p")), antenna));
    Design start = NewTestDesign();  // MHz, pF, nH; the fixed load 50 ohm
    start.lowFrequency = 90;
    start.highFrequency = 210;
    start.pointCount = 25;
    auto session = StartWith(start);
    QVERIFY2(session->ok(), qPrintable(session->error()));
    MainWindow& w = *session->window();
    Design& d = session->design();
    const MainFields& f = w.fields();
    QVERIFY(f.loadNote->isHidden());
    QVERIFY(!f.showLoadLocus->isChecked());

    // The import, in the complex-load dialog.
    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QVERIFY(dialog);
    auto* note = Child<QLabel>(dialog, "TOUCHSTONE_NOTE");
    QCOMPARE(note->text(), QString::fromStdString(ComplexLoadNoteText(nullptr, false)));
    QVERIFY(!Child<QAbstractButton>(dialog, "COMPLEX_LOAD_REMOVE_BUTTON")->isEnabled());
    ChosenFile chosen(antenna);
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_IMPORT_BUTTON"));
    QCOMPARE(chosen.asked().filter, QStringLiteral("Touchstone (*.s1p *.z1p *.y1p *.ts)"));
    QCOMPARE(chosen.asked().mode, FileDialogMode::Open);
    QVERIFY(note->text().startsWith(
        QStringLiteral("The load is the Touchstone file antenna_100_200MHz.s1p (201 points from 100 to 200 MHz).")));
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_0")->text(), QStringLiteral("100"));
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_14")->text(), QStringLiteral("200"));
    QVERIFY(!Child<QLineEdit>(dialog, "RES_3")->isEnabled());
    QVERIFY(!Child<QAbstractButton>(dialog, "COMPLEX_LOAD_LOAD_BUTTON")->isEnabled());
    QCOMPARE(d.touchstoneLoad, nullptr);  // until OK
    Shot(dialog, "1_complex_load_dialog_after_import");
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QVERIFY(!w.findChild<QDialog*>(QStringLiteral("COMPLEX_LOAD_DIALOG")));

    // In force everywhere the program sweeps, its ends held outside 100 to 200 MHz.
    QVERIFY(d.touchstoneLoad);
    QCOMPARE(d.useComplexLoad, 1);
    QVERIFY(f.useComplexLoad->isChecked());
    QVERIFY(!f.loadTerm->isEnabled());
    Settle();
    const SweepResult& sweep = session->sweep();
    QCOMPARE(sweep.pointCount, 25);
    for (int k = 0; k < 25; ++k)
      QCOMPARE(sweep.load[k], MeasuredLoadAt(d.touchstoneLoad->load, sweep.frequencyHz[k]).impedance);
    QVERIFY(!f.loadNote->isHidden());
    QCOMPARE(f.loadNote->text(), QStringLiteral("Load: antenna_100_200MHz.s1p\nheld outside 100 to 200 MHz"));

    // Matched by hand at 146 MHz: a shunt capacitor at the source, a series inductor after it.
    TypeAndEnter(f.lowFreq, QStringLiteral("100"));
    TypeAndEnter(f.hiFreq, QStringLiteral("196"));
    TypeAndEnter(f.numPoints, QStringLiteral("49"));
    Settle();
    QCOMPARE(f.loadNote->text(), QStringLiteral("Load: antenna_100_200MHz.s1p"));
    Click(KindButton(w, static_cast<int>(ComponentKind::ShuntCapacitor)));
    TypeAndEnter(f.real[0], QStringLiteral("32.6"));
    Click(w.stripWindow(1));
    Click(KindButton(w, static_cast<int>(ComponentKind::SeriesInductor)));
    TypeAndEnter(f.real[0], QStringLiteral("16.5"));
    Settle();
    QCOMPARE(Network(d), (QList<int>{4, 1, 11}));
    QCOMPARE(sweep.frequencyHz[23], 146e6);
    QVERIFY2(std::abs(sweep.gamma[23]) < 0.01, qPrintable(QString::number(std::abs(sweep.gamma[23]))));
    QVERIFY(std::abs(sweep.gamma[0]) > 0.5);  // 100 MHz, far from the match

    // The data table and its export show the matched measured load.
    QDialog* data = OpenFromMenu(w, "DATA_TABLE", "DATA_DIALOG");
    QVERIFY(data);
    const SweepResult expected = ExpectedSweep(d, antenna.toStdString());
    QCOMPARE(Child<QTableView>(data, "DATA_TABLE")->model()->index(23, 5).data().toString(),
             QString::fromStdString(DataCellText(d, expected, 23 * 6 + 5)));
    chosen.Choose(home.path() + "/matched.TXT");
    Click(Child<QAbstractButton>(data, "DATA_SAVE_BUTTON"));
    QCOMPARE(ReadFileBytes(home.path().toStdString() + "/matched.TXT"), TableExportText(d, expected));
    data->reject();
    Settle();

    // The load's own locus, in grey, when asked for.
    const int greyBefore = PixelsOf(w.chart(), LoadLocusColor(d.chartColorScheme));
    Shot(&w, "2_matched_without_locus");
    f.showLoadLocus->trigger();
    Settle();
    QCOMPARE(d.showLoadLocus, 1);
    QVERIFY(PixelsOf(w.chart(), LoadLocusColor(d.chartColorScheme)) > greyBefore + 100);
    Shot(&w, "3_matched_with_locus");

    // Saved, exported, reopened.
    const QString settings = home.path() + "/matched.KD$";
    chosen.Choose(settings);
    w.findChild<QAction*>(QStringLiteral("SAVE_FILE_AS"))->trigger();
    Settle();
    const std::string saved = ReadFileBytes(settings.toStdString());
    QVERIFY(saved.find("\n[Kestrand extensions]\ntouchstone.path=" + antenna.toStdString() + "\n") != std::string::npos);
    for (const char* name : {"matched.s1p", "matched.s2p"}) {
      chosen.Choose(home.path() + QLatin1Char('/') + QLatin1String(name));
      w.findChild<QAction*>(QStringLiteral("EXPORT_TOUCHSTONE"))->trigger();
      Settle();
      QCOMPARE(chosen.asked().filter, QStringLiteral("Touchstone (*.s1p *.s2p)"));
      QCOMPARE(chosen.asked().defaultSuffix, QStringLiteral("s1p"));
      const std::string written = ReadFileBytes(home.path().toStdString() + "/" + name);
      QCOMPARE(WithoutDate(written), WithoutDate(TouchstoneExportText(d, expected, {"matched.KD$", ""},
                                                                      IsTwoPortName(name))));
    }
    {
      MessageBoxAnswerer answerer;
      chosen.Choose(home.path() + "/matched.txt");
      w.findChild<QAction*>(QStringLiteral("EXPORT_TOUCHSTONE"))->trigger();
      Settle();
      QCOMPARE(answerer.seen(), QStringList{"ERROR|A Touchstone file's name must end in .s1p (the input "
                                            "reflection) or .s2p (the matching network)."});
    }
    QVERIFY(!QFile::exists(home.path() + "/matched.txt"));

    d.touchstoneLoad.reset();
    d.complexLoad = {};
    chosen.Choose(settings);
    {
      // The design lost its load since it was saved: opening asks first, and the answer lets it go.
      MessageBoxAnswerer answerer(QMessageBox::Discard);
      w.findChild<QAction*>(QStringLiteral("OPEN_FILE"))->trigger();
      Settle();
      QCOMPARE(answerer.seen(),
               QStringList{"WARNING|Save the changes to matched.KD$ before opening another design?"});
    }
    QVERIFY(d.touchstoneLoad);
    QCOMPARE(d.touchstoneLoad->path, antenna.toStdString());
    QVERIFY(f.showLoadLocus->isChecked());
    QCOMPARE(sweep.gamma[23], expected.gamma[23]);

    // Reopened after the file has moved: the message, then the 15 rows.
    QVERIFY(QFile::rename(antenna, home.path() + "/moved.s1p"));
    {
      MessageBoxAnswerer answerer;
      w.findChild<QAction*>(QStringLiteral("OPEN_FILE"))->trigger();
      Settle();
      QCOMPARE(answerer.seen(),
               QStringList{"WARNING|The Touchstone file\n" + antenna +
                           "\nis missing or cannot be read. The complex-load table's 15 rows, saved with "
                           "the design, stand in for it."});
    }
    QCOMPARE(d.touchstoneLoad, nullptr);
    QCOMPARE(d.useComplexLoad, 1);
    QVERIFY(f.loadNote->isHidden());
    std::vector<Impedance> rows(49);
    InterpolateComplexLoad(d, 100, 196, std::span<Impedance>(rows));
    QCOMPARE(sweep.load[23], rows[23]);
    Shot(&w, "4_reopened_after_the_file_moved");
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QCOMPARE(Child<QLabel>(dialog, "TOUCHSTONE_NOTE")->text(), QStringLiteral("The load is the table below."));
    QCOMPARE(Child<QLineEdit>(dialog, "FREQ_14")->text(), QStringLiteral("200"));
    QVERIFY(Child<QLineEdit>(dialog, "RES_3")->isEnabled());
    dialog->reject();
    Settle();
  }

  void EveryReaderErrorShowsItsLineAndChangesNothing() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    d.complexLoad[0] = {10, 20, 30};
    struct Case {
      const char* text;
      const char* message;
    };
    const Case cases[] = {
        {"# MHz S RI R 50\n100 0.1 0.2\n150 0.1\n",
         "bad.s1p, line 3: a one-port data line holds 3 numbers (the frequency and two values), this one 2."},
        {"! comment\n# MHz S RI R 50\n100 0.1 0.2\n100 0.1 0.2\n",
         "bad.s1p, line 4: the frequency \"100\" does not rise above \"100\" on line 3."},
        {"# MHz S RI R 0\n100 0.1 0.2\n", "bad.s1p, line 1: R must be above 0, not \"0\"."},
        {"# MHz S RI R 50\n100 nan 0.2\n", "bad.s1p, line 2: \"nan\" is not a finite number."},
        {"# MHz S RI\n\n100 0.1 x\n", "bad.s1p, line 3: \"x\" is not a number."},
        {"! nothing\n", "bad.s1p, line 1: the file ends without any data."},
    };
    const QString path = home.path() + "/bad.s1p";
    ChosenFile chosen(path);
    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    for (const Case& c : cases) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.text);
      file.close();
      MessageBoxAnswerer answerer;
      Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_IMPORT_BUTTON"));
      QCOMPARE(answerer.seen(), QStringList{QStringLiteral("ERROR|") + QString::fromLatin1(c.message)});
      QCOMPARE(Child<QLineEdit>(dialog, "FREQ_0")->text(), QStringLiteral("10"));
      QVERIFY(Child<QLineEdit>(dialog, "FREQ_0")->isEnabled());
    }
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QCOMPARE(d.touchstoneLoad, nullptr);
    QCOMPARE(d.useComplexLoad, 0);
    QCOMPARE(d.complexLoad[0], (ComplexLoadRow{10, 20, 30}));

    // A file that is read with a warning is imported, and the warning shown with its line.
    QFile warned(path);
    QVERIFY(warned.open(QIODevice::WriteOnly | QIODevice::Truncate));
    warned.write("# MHz S RI R 50\n100 0.1 0.2\n# GHz Z\n150 0.1 0.2\n");
    warned.close();
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    {
      MessageBoxAnswerer answerer;
      Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_IMPORT_BUTTON"));
      QCOMPARE(answerer.seen(), QStringList{"WARNING|bad.s1p, line 3: a second option line is ignored."});
    }
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QVERIFY(d.touchstoneLoad);
    QCOMPARE(d.touchstoneLoad->load.frequencyHz, (std::vector<double>{100e6, 150e6}));
  }

  void RemovingTheFileGivesTheTableBackToEdit() {
    PrivateHome home;
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    Design& d = session->design();
    std::shared_ptr<const TouchstoneLoad> load;
    std::vector<std::string> warnings;
    QVERIFY(ImportTouchstoneLoad(TestDataPath("touchstone/antenna_100_200MHz.s1p"), load, warnings).ok);
    UseTouchstoneLoad(d, load);
    w.BringControlsInLine();

    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QVERIFY(!Child<QLineEdit>(dialog, "RES_0")->isEnabled());
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_REMOVE_BUTTON"));
    QCOMPARE(Child<QLabel>(dialog, "TOUCHSTONE_NOTE")->text(), QStringLiteral("The load is the table below."));
    QVERIFY(Child<QLineEdit>(dialog, "RES_0")->isEnabled());
    QVERIFY(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_LOAD_BUTTON")->isEnabled());
    QVERIFY(d.touchstoneLoad);  // until OK
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_OK_BUTTON"));
    QCOMPARE(d.touchstoneLoad, nullptr);
    QCOMPARE(d.useComplexLoad, 1);
    QCOMPARE(d.complexLoad, ResampledLoadTable(load->load));
    QCOMPARE(SettingsText(d).find("[Kestrand extensions]"), std::string::npos);

    // Use Complex Load off: the dialog says the fixed load is in force.
    UseTouchstoneLoad(d, load);
    w.fields().useComplexLoad->trigger();
    QCOMPARE(d.useComplexLoad, 0);
    dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QCOMPARE(Child<QLabel>(dialog, "TOUCHSTONE_NOTE")->text(),
             QString::fromStdString(ComplexLoadNoteText(load.get(), false)));
    Shot(dialog, "5_complex_load_dialog_with_the_fixed_load_in_force");
    dialog->reject();
    Settle();
  }

  // The import's own file dialog lists the extensions whatever their case.
  void TheFileDialogMatchesTheExtensionsInAnyCase() {
    PrivateHome home;
    for (const char* name : {"LOWER.s1p", "UPPER.S1P", "mixed.Z1p", "v2.TS", "table.IMP", "notes.txt"}) {
      QFile file(home.path() + QLatin1Char('/') + QLatin1String(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto session = StartWith(NewTestDesign());
    MainWindow& w = *session->window();
    QDialog* dialog = OpenFromMenu(w, "COMPLEX_LOAD", "COMPLEX_LOAD_DIALOG");
    QStringList listed;
    QTimer lister;
    QObject::connect(&lister, &QTimer::timeout, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!files) return;
      if (files->directory().absolutePath() != QDir(home.path()).absolutePath()) {
        files->setDirectory(home.path());
        return;
      }
      auto* view = files->findChild<QListView*>(QStringLiteral("listView"));
      if (!view || !view->model()) return;
      const QModelIndex root = view->rootIndex();
      if (view->model()->rowCount(root) == 0) return;
      listed.clear();
      for (int row = 0; row < view->model()->rowCount(root); ++row)
        listed << view->model()->index(row, 0, root).data().toString();
      files->reject();
    });
    lister.start(50);
    Click(Child<QAbstractButton>(dialog, "COMPLEX_LOAD_IMPORT_BUTTON"));
    listed.sort();
    QCOMPARE(listed, (QStringList{"LOWER.s1p", "UPPER.S1P", "mixed.Z1p", "v2.TS"}));
    dialog->reject();
    Settle();
  }
};

QTEST_MAIN(TouchstoneTest)
#include "touchstone_test.moc"
