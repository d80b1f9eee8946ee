// app/shell/chart_export.cpp: the chart of a design drawn into a PNG or SVG file without a display.
#include <QImage>
#include <QPainter>

#include "app/shell/chart_painting.h"
#include "app/shell/picture_files.h"
#include "app/shell/shell.h"

namespace kestrand {

int RunChartExport(int argc, char** argv, const CommandLine& line) {
  // Drawn in memory and written as every file of the program is, beside the target and renamed
  // into place: an interrupted or failed export leaves the picture that was there.
  return RunPictureExport(
      argc, argv, line, "chart", false,
      [](PictureFormat format, QSize size, const Design& design, const SweepResult& sweep) {
        if (format == PictureFormat::Png)
          return PngBytes(RenderChartImage(size, design, sweep, HoverState{}, ChartBackground()));
        return SvgBytes(size, QStringLiteral("Kestrand Smith chart"), 0, [&](QPainter& painter) {
          PaintChart(painter, size, design, sweep, HoverState{}, ChartBackground());
        });
      });
}

}  // namespace kestrand
