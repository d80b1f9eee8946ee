// app/dialogs/dialog_commands.cpp: binding the dialogs' user functions by name.
#include "app/dialogs/dialog_commands.h"

#include <QLineEdit>

#include "app/dialogs/help_window.h"
#include "app/dialogs/touchstone_export.h"
#include "app/main_window/main_window.h"

namespace kestrand {

DialogCommands::DialogCommands(MainWindow& main, Design& design, SweepResult& sweep)
    : QObject(&main),
      units_(main, design),
      vswr_(main, design),
      data_(main, design, sweep),
      complexLoad_(main, design),
      match_(main, design),
      optimise_(main, design) {
  setObjectName(QStringLiteral("DIALOG_COMMANDS"));
}

void AddDialogFunctions(UserFunctions& functions, MainWindow& main, Design& design, SweepResult& sweep) {
  auto* commands = new DialogCommands(main, design, sweep);
  auto add = [&functions](const char* name, std::function<void(QObject*)> action) {
    functions[QLatin1String(name)] = [action = std::move(action)](QObject* control, UserCode code) {
      if (code == UserCode::Select) action(control);
    };
  };
  UnitsDialog& units = commands->units();
  add("ShowUnitsDialog", [&units](QObject*) { units.Open(); });
  add("UnitsOKButtonPressed", [&units](QObject*) { units.Confirm(); });
  add("UnitsCancelButtonPressed", [&units](QObject*) { units.Cancel(); });
  add("SetFrequencyUnitRadio", [&units](QObject* c) { units.SetPending(UnitFamily::Frequency, c); });
  add("SetCapacitanceUnitRadio", [&units](QObject* c) { units.SetPending(UnitFamily::Capacitance, c); });
  add("SetInductanceUnitRadio", [&units](QObject* c) { units.SetPending(UnitFamily::Inductance, c); });

  VswrDialog& vswr = commands->vswr();
  add("ShowVSWRQDialog", [&vswr](QObject*) { vswr.Open(); });
  add("ToggleShowVSWRCircle", [&vswr](QObject* c) { vswr.ToggleVswrCircle(c); });
  add("ToggleShowQArcs", [&vswr](QObject* c) { vswr.ToggleQArcs(c); });
  add("VSWROKButton", [&vswr](QObject*) { vswr.Confirm(); });

  DataDialog& data = commands->data();
  add("ShowDataDialog", [&data](QObject*) { data.Open(); });
  add("CloseDataDialog", [&data](QObject*) { data.Close(); });
  add("SaveTableDataToFile", [&data](QObject*) { data.SaveTable(); });
  // The drive field is read on Enter and when it is left after an edit.
  functions[QStringLiteral("SetDrivePower")] = [&data](QObject*, UserCode) { data.SetDrive(); };
  add("SaveStressToFile", [&data](QObject*) { data.SaveStress(); });

  ComplexLoadDialog& load = commands->complexLoad();
  add("ShowComplexLoadDialog", [&load](QObject*) { load.Open(); });
  add("ComplexLoadOKButton", [&load](QObject*) { load.Confirm(); });
  add("LoadComplexTermFile", [&load](QObject*) { load.LoadFile(); });
  add("SaveComplexTermFile", [&load](QObject*) { load.SaveFile(); });
  add("ImportTouchstoneFile", [&load](QObject*) { load.ImportTouchstone(); });
  add("RemoveTouchstoneFile", [&load](QObject*) { load.RemoveTouchstone(); });
  add("ExportTouchstone", [&main, &design, &sweep](QObject*) {
    ExportTouchstoneFile(&main, design, sweep, main.designPath());
  });
  // The table's fields are read only by OK and Save.
  for (const char* name : {"FreqValueChanged", "ResistanceValueChanged", "ReactanceValueChanged"})
    add(name, [](QObject*) {});

  MatchDialog& match = commands->match();
  add("ShowMatchDialog", [&match](QObject*) { match.Open(); });
  add("MatchFindButton", [&match](QObject*) { match.Find(); });
  add("MatchUseButton", [&match](QObject*) { match.Use(); });
  // Enter in a field presses Find, the dialog's default button; leaving an edited field or
  // choosing a form finds the networks at once.
  functions[QStringLiteral("MatchSettingsChanged")] = [&match](QObject* control, UserCode code) {
    if (code == UserCode::Leave || !qobject_cast<QLineEdit*>(control)) match.Find();
  };

  OptimiseDialog& optimise = commands->optimise();
  add("ShowOptimiseDialog", [&optimise](QObject*) { optimise.Open(); });
  add("OptimiseStartButton", [&optimise](QObject*) { optimise.Start(); });
  add("OptimiseCancelButton", [&optimise](QObject*) { optimise.Cancel(); });
  add("OptimiseAddBand", [&optimise](QObject*) { optimise.AddBand(); });
  add("OptimiseRemoveBand", [&optimise](QObject*) { optimise.RemoveBand(); });

  QWidget* owner = &main;
  add("ShowMatchingHelp", [owner](QObject*) { DisplayHelp(kHelpMatching, owner); });
  add("ShowHelpContents", [owner](QObject*) { DisplayHelp(kHelpContents, owner); });
  add("ShowSampleDataHelp", [owner](QObject*) { DisplayHelp(kHelpDataTable, owner); });
  add("ShowComplexLoadHelp", [owner](QObject*) { DisplayHelp(kHelpComplexLoad, owner); });
}

}  // namespace kestrand
