// app/printing/plot_printing.cpp: the plot page on the printer, with its messages.
#include "app/printing/plot_printing.h"

#include <QPrinter>

#include "app/printing/print_job.h"
#include "app/shell/plot_picture.h"

namespace kestrand {
namespace {

// The plot is laid out as on a screen of this size and scaled across the page, drawn at
// kPlotSharpness device pixels per pixel so that the lines and letters stay sharp on paper.
const QSize kPlotLayout(1000, 640);
constexpr qreal kPlotSharpness = 3.0;

}  // namespace

void PrintFrequencyPlot(QWidget* owner, const FrequencyPlotModel& model) {
  const std::shared_ptr<QPrinter> printer = ChoosePlotPrinter(owner);
  if (!printer) return;
  const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
  PrintOnePage(owner, *printer, QStringLiteral("Kestrand Plot"), QStringLiteral("Plot sent to printer."),
               [&](PrintJob& job) {
                 // Text laid out for a screen and drawn at a printer's resolution would not fit its
                 // place, so the plot goes to the page as a picture.
                 const QImage picture = RenderPlotImage(kPlotLayout, model, kPlotSharpness);
                 const QSize placed = kPlotLayout.scaled(page.size(), Qt::KeepAspectRatio);
                 job.painter().drawImage(QRect(QPoint(0, 0), placed), picture);
               });
}

}  // namespace kestrand
