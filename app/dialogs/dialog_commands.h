// app/dialogs/dialog_commands.h: the user functions of the dialogs (units, VSWR and Q, data table, complex
// load) and of the help topics, and the state they keep while the main window lives.
#pragma once
#include <QObject>

#include "app/dialogs/complex_load_dialog.h"
#include "app/dialogs/data_dialog.h"
#include "app/dialogs/match_dialog.h"
#include "app/dialogs/optimise_dialog.h"
#include "app/shell/ui_loader.h"
#include "app/dialogs/units_dialog.h"
#include "app/dialogs/vswr_dialog.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

class MainWindow;

// Belongs to the main window (a child object); its dialogs are the main window's too.
class DialogCommands : public QObject {
  Q_OBJECT

 public:
  DialogCommands(MainWindow& main, Design& design, SweepResult& sweep);

  UnitsDialog& units() { return units_; }
  VswrDialog& vswr() { return vswr_; }
  DataDialog& data() { return data_; }
  ComplexLoadDialog& complexLoad() { return complexLoad_; }
  MatchDialog& match() { return match_; }
  OptimiseDialog& optimise() { return optimise_; }

 private:
  UnitsDialog units_;
  VswrDialog vswr_;
  DataDialog data_;
  ComplexLoadDialog complexLoad_;
  MatchDialog match_;
  OptimiseDialog optimise_;
};

// Adds the functions of the dialogs and the help commands to functions, bound to main's design:
// ShowUnitsDialog, UnitsOKButtonPressed, UnitsCancelButtonPressed, the three unit radios,
// ShowVSWRQDialog, ToggleShowVSWRCircle, ToggleShowQArcs, VSWROKButton, ShowDataDialog,
// CloseDataDialog, SaveTableDataToFile, ShowComplexLoadDialog, ComplexLoadOKButton,
// LoadComplexTermFile, SaveComplexTermFile, ImportTouchstoneFile, RemoveTouchstoneFile, the three
// field functions of the complex-load table, ExportTouchstone, ShowMatchDialog, MatchFindButton,
// MatchSettingsChanged, MatchUseButton, ShowOptimiseDialog, OptimiseStartButton,
// OptimiseCancelButton, OptimiseAddBand, OptimiseRemoveBand, ShowHelpContents,
// ShowSampleDataHelp, ShowComplexLoadHelp and ShowMatchingHelp. Each acts on selection only, but
// MatchSettingsChanged, which acts when a check box is selected or a field is left after an edit.
void AddDialogFunctions(UserFunctions& functions, MainWindow& main, Design& design, SweepResult& sweep);

}  // namespace kestrand
