// app/printing/plot_printing.h: the frequency plot on one printer page.
#pragma once
#include "chart/frequency_plot.h"

class QWidget;

namespace kestrand {

// Asks for a printer (owner owns the print dialog and every message), prints the plot of model
// across the top of the page as the document "Kestrand Plot" and says "Plot sent to printer." once
// the printer has it all. A cancelled print dialog prints nothing and says nothing; a printer
// error shows its message and no success.
void PrintFrequencyPlot(QWidget* owner, const FrequencyPlotModel& model);

}  // namespace kestrand
