// app/dialogs/parts_commands.h: the user functions of the parts: snapping to standard values, the
// real-parts mode, the parts dialog and the tolerance analysis, with what the analysis found and
// whether it still fits the design; the samples' cloud under the chart's paths.
#pragma once
#include <QObject>
#include <memory>
#include <string>

#include "app/dialogs/parts_dialog.h"
#include "app/dialogs/tolerance_dialog.h"
#include "app/dialogs/tolerance_run.h"
#include "app/shell/ui_loader.h"
#include "design/design.h"

namespace kestrand {

class MainWindow;

// Belongs to the main window (a child object).
class PartsCommands : public QObject {
 public:
  PartsCommands(MainWindow& main, Design& design);

  // SnapToStandardValues: every part of the network to its family's series; a design whose
  // families keep no series is told where to choose one.
  void SnapToStandardValues();
  // ToggleRealParts: the mode follows the menu item's check mark.
  void ToggleRealParts(QObject* control);
  // RunToleranceAnalysis, CancelToleranceAnalysis, ToggleToleranceCloud.
  void StartRun();
  void CancelRun();
  void ShowCloud(bool shown);

  // The analysis's result while it fits the design as it is and is to be shown, else null.
  std::shared_ptr<const MonteCarloResult> ShownResult() const;
  const ToleranceStatus& status() const { return status_; }
  PartsDialog& parts() { return parts_; }
  ToleranceDialog& tolerance() { return tolerance_; }
  ToleranceRun& run() { return run_; }

 private:
  // After every sweep: the mode's check mark follows the design, and a result of a design that
  // has changed since is out of date.
  void Follow();
  // The chart and the plot show what there is to show now.
  void Redraw();

  MainWindow& main_;
  Design& design_;
  PartsDialog parts_;
  ToleranceDialog tolerance_;
  ToleranceRun run_;
  ToleranceStatus status_;
  std::string runDesign_;     // what the run was started for, as AnalysedText gives it
  std::string resultDesign_;  // and what the result is of
};

// Adds SnapToStandardValues, ToggleRealParts, ShowPartsDialog, PartsOKButton,
// ShowToleranceDialog, RunToleranceAnalysis, CancelToleranceAnalysis, ToggleToleranceCloud and
// ShowPartsHelp to functions, bound to main's design; each acts on selection only. Returns the
// commands, which belong to main.
PartsCommands* AddPartsFunctions(UserFunctions& functions, MainWindow& main, Design& design);

}  // namespace kestrand
