// app/main_window/main_commands.cpp: the user functions of the main window, bound by name to its controls.
#include <QAction>
#include <QLineEdit>
#include <cmath>

#include "app/main_window/chart_window.h"
#include "app/main_window/chart_view_commands.h"
#include "app/main_window/design_history.h"
#include "app/main_window/design_file_commands.h"
#include "app/main_window/design_point_panel.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/dialogs/dialog_commands.h"
#include "app/main_window/main_window.h"

#include "app/dialogs/file_dialogs.h"
#include "app/shell/messages.h"
#include "app/printing/print_commands.h"
#include "app/main_window/value_area.h"
#include "app/main_window/value_field.h"
#include "files/settings_file.h"
#include "schematic/value_texts.h"

namespace kestrand {
namespace {

bool CheckedState(QObject* control) {
  auto* action = qobject_cast<QAction*>(control);
  return action && action->isChecked();
}

std::int16_t Flag(bool on) { return on ? 1 : 0; }

}  // namespace

UserFunctions MainWindow::MakeUserFunctions() {
  UserFunctions f;
  f["ChangedNumVal"] = [this](QObject* c, UserCode code) {
    if (auto* field = qobject_cast<QLineEdit*>(c)) values_->ChangedNumVal(field, code);
  };
  f["ChangeCompType"] = [this](QObject* c, UserCode code) { ChangeCompType(c, code); };
  f["DeletePart"] = [this](QObject*, UserCode code) { DeletePart(code); };
  f["ClearSchematic"] = [this](QObject*, UserCode code) { ClearSchematic(code); };
  f["ToggleInsertMode"] = [this](QObject*, UserCode code) { ToggleInsertMode(code); };
  f["IncreaseTunePercent"] = [this](QObject*, UserCode code) { IncreaseTunePercent(code); };
  f["DecreaseTunePercent"] = [this](QObject*, UserCode code) { DecreaseTunePercent(code); };
  f["TerminationOK"] = [this](QObject* c, UserCode code) { TerminationOK(c, code); };
  f["SetFreqSpecs"] = [this](QObject* c, UserCode code) { SetFreqSpecs(c, code); };
  f["ShowImpedance"] = [this](QObject* c, UserCode code) { ShowImpedance(c, code); };
  f["ShowAdmittance"] = [this](QObject* c, UserCode code) { ShowAdmittance(c, code); };
  f["ToggleChartColor"] = [this](QObject*, UserCode code) { ToggleChartColor(code); };
  f["ToggleThickLineOption"] = [this](QObject* c, UserCode code) { ToggleThickLineOption(c, code); };
  f["ToggleArcEndpointsOnly"] = [this](QObject* c, UserCode code) { ToggleArcEndpointsOnly(c, code); };
  f["ToggleUseComplexLoad"] = [this](QObject* c, UserCode code) { ToggleUseComplexLoad(c, code); };
  f["ToggleLoadLocus"] = [this](QObject* c, UserCode code) { ToggleLoadLocus(c, code); };
  f["ExitToWindows"] = [this](QObject*, UserCode code) {
    if (Selected(code)) close();
  };
  f["ShowAboutBox"] = [this](QObject*, UserCode code) {
    if (Selected(code)) OpenAboutBox();
  };
  f["CloseAboutBox"] = [this](QObject* c, UserCode code) { CloseAboutBox(c, code); };
  f["OpenAFile"] = [this](QObject*, UserCode code) { OpenAFile(code); };
  f["SaveFileAs"] = [this](QObject*, UserCode code) { SaveFileAs(code); };
  files_->AddFunctions(f);
  f["ToggleStripValues"] = [this](QObject* c, UserCode code) {
    if (!Selected(code)) return;
    design_.showStripValues = CheckedState(c);
    ShowStripValues();
  };
  f["ToggleSmoothChart"] = [this](QObject* c, UserCode code) {
    if (!Selected(code)) return;
    design_.smoothChart = CheckedState(c);
    RequestFullRedraw();
  };
  f["SetDesignFrequency"] = [this](QObject* c, UserCode code) {
    if (auto* field = qobject_cast<QLineEdit*>(c)) designPoint_->SetDesignFrequency(field, code);
  };
  AddDialogFunctions(f, *this, design_, sweep_);
  AddPrintCommands(f, this, design_, sweep_);
  plot_->AddFunctions(f);
  AddChartViewCommands(f, *chart_, design_);
  // Every function from here on is undoable where it changes the design.
  f = history_->Recorded(f);
  AddHistoryCommands(f, *history_);
  return f;
}

void MainWindow::ChangeCompType(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  bool isNumber = false;
  const int value = control->property(kButtonValueProperty).toInt(&isNumber);
  if (!isNumber || value < 0 || value > static_cast<int>(ComponentKind::ShuntSeriesLC)) {
    Refuse(Refusal::NotAKind);
    return;
  }
  Apply(kestrand::ChangeCompType(design_, static_cast<ComponentKind>(value), hooks_));
}

void MainWindow::DeletePart(UserCode code) {
  if (Selected(code)) Apply(kestrand::DeletePart(design_, hooks_));
}

void MainWindow::ClearSchematic(UserCode code) {
  if (!Selected(code)) return;
  // Unsaved changes to a named file are asked about first; whoever answered that has confirmed.
  const SetAside setAside = files_->AskToSetAside(QStringLiteral("clearing the schematic"));
  if (setAside == SetAside::Kept) return;
  if (setAside == SetAside::Unchanged &&
      !AskYesNo(this,
                QStringLiteral("This will erase the schematic and complex\nload table.  Are you sure?"),
                QStringLiteral("WARNING"))) {
    return;
  }
  if (ReadCarriedDesign(QStringLiteral(":/NEW.KD$"))) files_->Adopt({});
  values_->UpdateHelpPromptForFocus();
  update();
}

void MainWindow::ToggleInsertMode(UserCode code) {
  if (!Selected(code)) return;
  design_.insertMode = Flag(design_.insertMode == 0);
  fields_.insertMode->setChecked(design_.insertMode != 0);
  ShowEditMode();
}

void MainWindow::IncreaseTunePercent(UserCode code) {
  if (!Selected(code)) return;
  if (kestrand::IncreaseTunePercent(design_.tunePercent)) {
    ShowTunePrompt();
  } else {
    ShowRefusal(Refusal::TuneStepLargest);
  }
}

void MainWindow::DecreaseTunePercent(UserCode code) {
  if (!Selected(code)) return;
  if (kestrand::DecreaseTunePercent(design_.tunePercent)) {
    ShowTunePrompt();
  } else {
    ShowRefusal(Refusal::TuneStepSmallest);
  }
}

void MainWindow::TerminationOK(QObject* control, UserCode code) {
  auto* field = qobject_cast<QLineEdit*>(control);
  if (!field || (!Selected(code) && !FieldChanged(field))) return;
  values_->TakeNumbers({{fields_.sourceTerm, &design_.sourceImpedance},
                        {fields_.loadReact, &design_.loadReactance},
                        {fields_.loadTerm, &design_.loadResistance}});
  PostRecomputeRequest();
}

void MainWindow::SetFreqSpecs(QObject* control, UserCode code) {
  auto* field = qobject_cast<QLineEdit*>(control);
  if (!field || (!Selected(code) && !FieldChanged(field))) return;
  // Only whole points are swept.
  values_->TakeNumbers({{fields_.lowFreq, &design_.lowFrequency},
                        {fields_.hiFreq, &design_.highFrequency},
                        {fields_.numPoints, &design_.pointCount, [](double typed) { return std::trunc(typed); }}});
  if (design_.pointCount > kMaxPointCount) {
    design_.pointCount = kMaxPointCount;
    ShowMessage(this, QStringLiteral("The maximum number of sample points is 50."), QStringLiteral("MESSAGE"));
    ShowNumber(fields_.numPoints, design_.pointCount);
  }
  PostRecomputeRequest();
}

void MainWindow::ShowImpedance(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.showImpedanceGrid = Flag(CheckedState(control));
  RequestFullRedraw();
  update();
}

void MainWindow::ShowAdmittance(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.showAdmittanceGrid = Flag(CheckedState(control));
  RequestFullRedraw();
  update();
}

void MainWindow::ToggleChartColor(UserCode code) {
  if (!Selected(code)) return;
  design_.chartColorScheme = Flag(design_.chartColorScheme == 0);
  RequestFullRedraw();
}

void MainWindow::ToggleThickLineOption(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.thickLines = Flag(CheckedState(control));
  chart_->update();
}

void MainWindow::ToggleArcEndpointsOnly(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.endpointsOnly = Flag(CheckedState(control));
  PostRecomputeRequest();
}

void MainWindow::ToggleUseComplexLoad(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.useComplexLoad = Flag(CheckedState(control));
  fields_.loadTerm->setEnabled(design_.useComplexLoad == 0);
  fields_.loadReact->setEnabled(design_.useComplexLoad == 0);
  PostRecomputeRequest();
}

void MainWindow::ToggleLoadLocus(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  design_.showLoadLocus = Flag(CheckedState(control));
  chart_->update();
}

void MainWindow::CloseAboutBox(QObject* control, UserCode code) {
  if (!Selected(code)) return;
  if (auto* widget = qobject_cast<QWidget*>(control)) widget->window()->close();
  RequestFullRedraw();
}

void MainWindow::OpenAFile(UserCode code) {
  if (Selected(code)) files_->OpenChosen();
}

void MainWindow::SaveFileAs(UserCode code) {
  if (Selected(code)) files_->SaveAs();
}

}  // namespace kestrand
