// tests/gui/chart_export_test.cpp: the chart export into PNG and SVG files, and its failures.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QSvgRenderer>
#include <QtTest>
#include <csignal>
#include <iostream>
#include <sstream>

#include "app/shell/shell.h"
#include "gui_support.h"

using namespace kestrand;
using testing::ExportRun;

namespace {

ExportRun Export(const std::vector<std::string>& arguments) {
  return testing::RunExport(RunChartExport, arguments);
}

const std::string kSample = std::string(KESTRAND_RESOURCES) + "/sample.KD$";

}  // namespace

class ChartExportTest : public QObject {
  Q_OBJECT

 private slots:
  void writesPngAndSvgOfTheGivenSize() {
    const std::string directory = testing::MakeTempDirectory();
    const ExportRun png = Export({"--export-chart", directory + "/chart.PNG", kSample, "--size", "320x240"});
    QCOMPARE(png.exitCode, 0);
    QImage image;
    QVERIFY(image.load(QString::fromStdString(directory + "/chart.PNG")));
    QCOMPARE(image.size(), QSize(320, 240));
    // Background, disc, grid and paths at least.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() >= 4);

    const ExportRun svg = Export({"--export-chart", directory + "/chart.svg", kSample, "--size", "300x200"});
    QCOMPARE(svg.exitCode, 0);
    QSvgRenderer renderer(QString::fromStdString(directory + "/chart.svg"));
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), QSize(300, 200));
    QDir(QString::fromStdString(directory)).removeRecursively();
  }

  // A kill in the middle of a large export, and the next export to the same file.
  void anInterruptedExportLeavesTheOldPicture() {
    const QString directory = QString::fromStdString(testing::MakeTempDirectory());
    const QString target = directory + "/chart.png";
    const QString sample = QString::fromStdString(kSample);
    QCOMPARE(Export({"--export-chart", target.toStdString(), kSample, "--size", "64x64"}).exitCode, 0);
    QFile before(target);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray oldPicture = before.readAll();
    before.close();

    for (int delay : {150, 400, 900}) {
      QProcess run;
      QElapsedTimer clock;
      clock.start();
      run.start(QStringLiteral(KESTRAND_BINARY), {"--export-chart", target, sample, "--size", "8192x8192"});
      QVERIFY(run.waitForStarted());
      QTest::qWait(delay);
      QVERIFY2(run.state() == QProcess::Running, "the export ended before it could be interrupted");
      ::kill(static_cast<pid_t>(run.processId()), SIGKILL);
      QVERIFY(run.waitForFinished(10000));
      QFile after(target);
      QVERIFY(after.open(QIODevice::ReadOnly));
      QVERIFY2(after.readAll() == oldPicture, qPrintable(QStringLiteral("killed after %1 ms").arg(delay)));
    }
    // The temporaries of the killed exports go with the next export of that file.
    QCOMPARE(Export({"--export-chart", target.toStdString(), kSample, "--size", "80x80"}).exitCode, 0);
    QCOMPARE(QDir(directory).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
    QImage image;
    QVERIFY(image.load(target));
    QCOMPARE(image.size(), QSize(80, 80));
    QDir(directory).removeRecursively();
  }

  void parallelExportsToOneFileLeaveOneWholePicture() {
    const QString directory = QString::fromStdString(testing::MakeTempDirectory());
    const QString target = directory + "/chart.png";
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < 24; ++i) {
      runs.push_back(std::make_unique<QProcess>());
      runs.back()->start(QStringLiteral(KESTRAND_BINARY),
                         {"--export-chart", target, QString::fromStdString(kSample), "--size",
                          QStringLiteral("%1x%1").arg(300 + 10 * i)});
    }
    for (auto& run : runs) {
      QVERIFY(run->waitForFinished(60000));
      QCOMPARE(run->exitCode(), 0);
    }
    QImage image;
    QVERIFY(image.load(target));
    QCOMPARE(image.width(), image.height());
    QCOMPARE(QDir(directory).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
    QDir(directory).removeRecursively();
  }

  void reportsWhatCannotBeUsed() {
    const ExportRun missing = Export({"--export-chart", "/tmp/never.png", "/nonexistent/x"});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.errors, std::string("Error Reading /nonexistent/x.KD$.\n"));

    const ExportRun unwritable = Export({"--export-chart", "/nonexistent/dir/chart.png", kSample});
    QCOMPARE(unwritable.exitCode, 1);
    QCOMPARE(unwritable.errors, std::string("There was an error creating the file.\n"));

    const ExportRun wrongName = Export({"--export-chart", "/tmp/chart.bmp", kSample});
    QCOMPARE(wrongName.exitCode, 2);
    QVERIFY(wrongName.errors.find(".png or .svg") != std::string::npos);
  }
};

QTEST_MAIN(ChartExportTest)
#include "chart_export_test.moc"
