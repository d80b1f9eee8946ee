// app/shell/plot_export.cpp: the frequency plot of a design drawn into a PNG or SVG file without a
// display.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/shell/picture_files.h"
#include "app/shell/plot_picture.h"
#include "app/shell/shell.h"

namespace kestrand {

int RunPlotExport(int argc, char** argv, const CommandLine& line) {
  // The chart of the plot is a graphics widget: the export needs the widgets' application.
  return RunPictureExport(
      argc, argv, line, "plot", true,
      [](PictureFormat format, QSize size, const Design& design, const SweepResult& sweep) {
        const FrequencyPlotModel model =
            MakeFrequencyPlot(design, SeriesFromSweep(sweep), PlotQuantity::ReturnLoss);
        if (format == PictureFormat::Png) return PngBytes(RenderPlotImage(size, model));
        // Text is laid out for the screen's resolution; the file must be drawn at the same.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int resolution = screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
        return SvgBytes(size, QStringLiteral("Kestrand frequency plot"), resolution,
                        [&](QPainter& painter) { PaintPlotPicture(painter, size, model); });
      });
}

}  // namespace kestrand
