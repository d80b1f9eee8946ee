// app/printing/table_printing.cpp: the table page on the printer, with its messages.
#include "app/printing/table_printing.h"

#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "app/shell/painter_canvas.h"
#include "app/printing/print_job.h"
#include "output/table_page.h"

namespace kestrand {
namespace {

constexpr int kFontPoints = 8;
constexpr int kPointsPerInch = 72;

}  // namespace

std::optional<QFont> TablePrintingFont(const QPaintDevice& device) {
  // The page was laid out for a font asked for by the height of its whole character cell, so the
  // em comes out somewhat below 8 points; a rounded pixel size keeps the cell within a pixel.
  const int cell = (kFontPoints * device.logicalDpiY() + kPointsPerInch / 2) / kPointsPerInch;
  if (cell <= 0) return std::nullopt;
  QFont font(QStringLiteral("Courier"));
  font.setStyleHint(QFont::TypeWriter);
  font.setWeight(QFont::Normal);
  font.setPixelSize(cell);
  const int tall = QFontMetrics(font, &device).height();
  if (tall <= 0) return std::nullopt;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(static_cast<double>(cell) * cell / tall))));
  if (QFontMetrics(font, &device).height() <= 0) return std::nullopt;
  return font;
}

void PrintDataTable(QWidget* owner, const Design& design, const SweepResult& sweep) {
  const std::shared_ptr<QPrinter> printer = ChooseTablePrinter(owner);
  if (!printer) return;
  const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
  PrintOnePage(owner, *printer, QStringLiteral("Kestrand Data"), QStringLiteral("Data sent to printer."),
               [&](PrintJob& job) {
                 const std::optional<QFont> font = TablePrintingFont(*printer);
                 if (!font) {
                   job.Fail(JobFailure::Font);
                   return;
                 }
                 QPainter& painter = job.painter();
                 painter.setFont(*font);
                 PainterCanvas canvas(painter);
                 DrawTablePage(canvas, design, sweep,
                               PageSize{page.width(), page.height(), painter.fontMetrics().height()});
               });
}

}  // namespace kestrand
