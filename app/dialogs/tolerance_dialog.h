// app/dialogs/tolerance_dialog.h: the tolerance-analysis dialog: what is judged, the samples, the
// run with its progress bar and Cancel, and the yield. It stays open beside the main window, which
// keeps working while a run goes on.
#pragma once
#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

#include "design/design.h"
#include "design/monte_carlo.h"

namespace kestrand {

class MainWindow;

// "Judged: VSWR at most 2 at every sweep point (1 to 2 MHz)", or over the band with its points.
QString CriterionText(const Design& design, const YieldCriterion& criterion);

// "Yield: 97.4 %" and the detail: how many samples pass of how many, the spread's worst return
// loss, the distribution and the parts' state.
QString YieldText(const MonteCarloResult& result);
QString YieldDetailText(const Design& design, const MonteCarloResult& result);

// Where the analysis of the design stands.
struct ToleranceStatus {
  std::shared_ptr<const MonteCarloResult> result;  // the last run's, if it was not cancelled
  bool running = false;
  int done = 0, total = 0;  // samples of the run going on
  bool cancelled = false;   // the last run was cancelled
  bool outOfDate = false;   // the design has changed since result was found
  bool cloudShown = true;   // the samples show on the chart and their spread on the plot
};

class ToleranceDialog {
 public:
  ToleranceDialog(MainWindow& main, Design& design) : main_(main), design_(design) {}

  // ShowToleranceDialog: opens (or brings to the front) the dialog, showing status.
  void Open(const ToleranceStatus& status);
  // The samples the user asks for (1..100000), or nothing after a message about the field.
  std::optional<int> TakeSamples();
  // The criterion of the design as it is, the run's progress, the yield and whether it still fits.
  void Show(const ToleranceStatus& status);

  QDialog* dialog() const { return dialog_; }

 private:
  MainWindow& main_;
  Design& design_;
  QPointer<QDialog> dialog_;
};

}  // namespace kestrand
