// tests/gui/plot_export_test.cpp: the frequency plot exported into PNG and SVG files and printed.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QtTest>
#include <fstream>

#include "app/printing/plot_printing.h"
#include "app/printing/print_job.h"
#include "app/shell/shell.h"
#include "gui_support.h"

using namespace kestrand;
using namespace kestrand::testing;

namespace {

ExportRun Export(const std::vector<std::string>& arguments) {
  return RunExport(RunPlotExport, arguments);
}

const std::string kSample = std::string(KESTRAND_RESOURCES) + "/sample.KD$";

// The sample with the band 143 to 149 MHz and a VSWR limit of 1.2.
std::string SampleWithBand(const std::string& directory) {
  const std::string path = directory + "/banded.KD$";
  std::ofstream(path, std::ios::binary) << ReadFileBytes(kSample)
                                        << "\n[Kestrand extensions]\nband.low=1.43e+08\n"
                                           "band.high=1.49e+08\nlimit.kind=vswr\nlimit.value=1.2\n";
  return path;
}

// Pixels of the band's shade: its blue at a quarter strength over white.
int BandPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - 206) <= 3 && std::abs(c.green() - 228) <= 3 && std::abs(c.blue() - 249) <= 3)
        ++count;
    }
  return count;
}

}  // namespace

class PlotExportTest : public QObject {
  Q_OBJECT

 private slots:
  void writesPngAndSvgWithTheBand() {
    const std::string directory = MakeTempDirectory();
    const std::string banded = SampleWithBand(directory);
    const ExportRun png = Export({"--export-plot", directory + "/plot.png", banded, "--size", "640x400"});
    QCOMPARE(png.exitCode, 0);
    QImage image;
    QVERIFY(image.load(QString::fromStdString(directory + "/plot.png")));
    QCOMPARE(image.size(), QSize(640, 400));
    // The band covers half of the 12 MHz sweep: a good part of the plot is shaded.
    QVERIFY2(BandPixels(image) > 640 * 400 / 20, qPrintable(QString::number(BandPixels(image))));

    const ExportRun plain = Export({"--export-plot", directory + "/plain.png", kSample});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(image.load(QString::fromStdString(directory + "/plain.png")));
    QCOMPARE(image.size(), QSize(800, 500));
    QCOMPARE(BandPixels(image), 0);

    const ExportRun svg = Export({"--export-plot", directory + "/plot.SVG", banded, "--size", "500x300"});
    QCOMPARE(svg.exitCode, 0);
    QSvgRenderer renderer(QString::fromStdString(directory + "/plot.SVG"));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(500, 300));
    QImage drawn(500, 300, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    QVERIFY2(BandPixels(drawn) > 500 * 300 / 20, qPrintable(QString::number(BandPixels(drawn))));
    const std::string text = ReadFileBytes(directory + "/plot.SVG");
    QVERIFY(text.find("Worst in the band 143.00 to 149.00 MHz") != std::string::npos);
    QVERIFY(text.find("Frequency (MHz)") != std::string::npos);
    QDir(QString::fromStdString(directory)).removeRecursively();
  }

  void reportsWhatCannotBeUsed() {
    const ExportRun missing = Export({"--export-plot", "/tmp/never.png", "/nonexistent/x"});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.errors, std::string("Error Reading /nonexistent/x.KD$.\n"));
    const ExportRun unwritable = Export({"--export-plot", "/nonexistent/dir/plot.svg", kSample});
    QCOMPARE(unwritable.exitCode, 1);
    QCOMPARE(unwritable.errors, std::string("There was an error creating the file.\n"));
    const ExportRun wrongName = Export({"--export-plot", "/tmp/plot.bmp", kSample});
    QCOMPARE(wrongName.exitCode, 2);
    QVERIFY(wrongName.errors.find("plot export needs a file name ending in .png or .svg") != std::string::npos);
  }

  void printsOnePageAndSaysSo() {
    PrivateHome home;
    const QString pdf = QDir(home.path()).filePath(QStringLiteral("plot.pdf"));
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    PrinterUse asked = PrinterUse::Table;
    SetPrinterChooser([&](QWidget*, PrinterUse use) {
      asked = use;
      return printer;
    });
    Design design;
    QVERIFY(ReadSettings(design, SampleWithBand(home.path().toStdString()), false).ok);
    SweepResult sweep;
    RunSweep(design, sweep);
    {
      MessageBoxAnswerer answerer;
      PrintFrequencyPlot(nullptr, MakeFrequencyPlot(design, SeriesFromSweep(sweep), PlotQuantity::Vswr));
      QCOMPARE(answerer.seen(), QStringList{QStringLiteral("Kestrand|Plot sent to printer.")});
    }
    QCOMPARE(asked, PrinterUse::Plot);
    QVERIFY(QFileInfo(pdf).size() > 10000);
    // A cancelled print dialog prints nothing and says nothing.
    SetPrinterChooser([](QWidget*, PrinterUse) { return std::shared_ptr<QPrinter>(); });
    {
      MessageBoxAnswerer answerer;
      PrintFrequencyPlot(nullptr, FrequencyPlotModel{});
      QVERIFY(answerer.seen().isEmpty());
    }
    SetPrinterChooser({});
  }
};

QTEST_MAIN(PlotExportTest)
#include "plot_export_test.moc"
