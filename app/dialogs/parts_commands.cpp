// app/dialogs/parts_commands.cpp: the parts' user functions and the state of the tolerance
// analysis.
#include "app/dialogs/parts_commands.h"

#include <QAbstractButton>
#include <QAction>

#include "app/dialogs/help_window.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/frequency_plot_panel.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "chart/tolerance_cloud.h"
#include "design/part_elements.h"
#include "files/settings_file.h"

namespace kestrand {
namespace {

// Ties the parts and tolerance commands to their dialogs, the chart and the plot, and keeps the
// state of the sampling run in status_. StartRun notes the analysed text of the design in
// runDesign_, and when the run finishes that text becomes resultDesign_. After each sweep Follow
// compares the design's present text with it and marks the result out of date if they differ. The
// chart's underlay and the plot fetch their data through ShownResult, so an outdated or hidden
// result is not drawn. AddPartsFunctions enters the commands in the function table by name.
bool Checked(QObject* control) {
  if (auto* action = qobject_cast<QAction*>(control)) return action->isChecked();
  auto* button = qobject_cast<QAbstractButton*>(control);
  return button && button->isChecked();
}

// The settings text of what the tolerance analysis depends on: the design without its display
// options, its design point, its ratings, drive and series, so that a change of those leaves a
// result current.
std::string AnalysedText(const Design& design) {
  // Works on a copy. Each excluded field gets the value of a default Design, so two designs that
  // differ only there give the same text: a qValue changed from 2 to 5 leaves the result current.
  // A new display option that reaches the settings text has to be added here too, or changing it
  // would make results out of date.
  Design analysed = design;
  const Design plain;
  analysed.thickLines = plain.thickLines;
  analysed.endpointsOnly = plain.endpointsOnly;
  analysed.insertMode = plain.insertMode;
  analysed.chartColorScheme = plain.chartColorScheme;
  analysed.showImpedanceGrid = plain.showImpedanceGrid;
  analysed.showAdmittanceGrid = plain.showAdmittanceGrid;
  analysed.showVswrCircle = plain.showVswrCircle;
  analysed.showQArcs = plain.showQArcs;
  analysed.qValue = plain.qValue;
  analysed.tunePercent = plain.tunePercent;
  analysed.showGridLabels = plain.showGridLabels;
  analysed.showFrequencyLabels = plain.showFrequencyLabels;
  analysed.showLoadLocus = plain.showLoadLocus;
  analysed.showStripValues = plain.showStripValues;
  analysed.smoothChart = plain.smoothChart;
  analysed.designFrequencyHz = plain.designFrequencyHz;
  analysed.parts.drivePower = plain.parts.drivePower;
  for (FamilyOptions& family : analysed.parts.families) {
    family.series = StandardSeries::None;
    family.voltageRating = family.currentRating = 0.0;
  }
  for (Component& component : analysed.components) {
    // Clearing the optional makes a part with its own rating compare equal to one without.
    for (PartOverrides& own : component.parts) own.voltageRating = own.currentRating = std::nullopt;
  }
  return SettingsText(analysed);
}

}  // namespace

// The main window is the QObject parent and therefore deletes this object.
PartsCommands::PartsCommands(MainWindow& main, Design& design)
    : QObject(&main), main_(main), design_(design), parts_(main, design), tolerance_(main, design), run_(this) {
  setObjectName(QStringLiteral("PARTS_COMMANDS"));
  run_.onProgress = [this](int done, int total) {
    status_.done = done;
    status_.total = total;
    tolerance_.Show(status_);
  };
  run_.onFinished = [this](std::shared_ptr<const MonteCarloResult> result) {
    status_.running = false;
    status_.result = std::move(result);
    // Takes the text noted at the start of the run, not the present one, so a design edited
    // meanwhile shows up as a difference in the next line.
    resultDesign_ = runDesign_;
    status_.outOfDate = AnalysedText(design_) != resultDesign_;
    tolerance_.Show(status_);
    Redraw();
  };
  // The plot is given a function, not a result, so it gets the state in force whenever it asks.
  if (FrequencyPlotPanel* plot = main.plot()) plot->SetToleranceSpread([this] { return ShownResult(); });
  if (ChartWindow* chart = main.chart()) {
    connect(chart, &ChartWindow::SweepEvaluated, this, [this] { Follow(); });
    // The shared pointer keeps the result alive while the cloud is drawn, even if status_ lets go
    // of it.
    chart->SetUnderlay([this](Canvas& canvas, const ChartFrame& frame) {
      if (const std::shared_ptr<const MonteCarloResult> result = ShownResult())
        DrawToleranceCloud(*result, design_.sourceImpedance, design_.chartColorScheme, frame, canvas);
    });
  }
}

std::shared_ptr<const MonteCarloResult> PartsCommands::ShownResult() const {
  // The cloud switch governs the plot's spread as well, since both ask here. Before a first run
  // the result is null anyway.
  if (!status_.cloudShown || status_.outOfDate) return nullptr;
  return status_.result;
}

void PartsCommands::Follow() {
  // Keeps the menu's tick in step when the design changed by some way other than the menu.
  if (auto* item = main_.findChild<QAction*>(QStringLiteral("REAL_PARTS")))
    item->setChecked(design_.parts.realParts);
  // Once out of date, a result stays so even if the design returns to the analysed values; a
  // finished run sets the flag afresh.
  if (status_.result && !status_.outOfDate && AnalysedText(design_) != resultDesign_) {
    status_.outOfDate = true;
    tolerance_.Show(status_);
    // The plot may have followed this sweep already, with the spread that is gone now.
    if (FrequencyPlotPanel* plot = main_.plot()) plot->Follow();
  }
}

void PartsCommands::Redraw() {
  if (ChartWindow* chart = main_.chart()) chart->update();
  if (FrequencyPlotPanel* plot = main_.plot()) plot->Follow();
}

void PartsCommands::SnapToStandardValues() {
  if (!KeepsStandardValues(design_.parts)) {
    ShowMessage(&main_,
                QStringLiteral("No family of parts keeps to a series of standard values.\n"
                               "Choose the series in Parts and Tolerances first."),
                QStringLiteral("MESSAGE"));
    return;
  }
  // The qualifier is needed because the member of the same name hides the free function. A return
  // of zero ends the command without a recompute.
  if (kestrand::SnapToStandardValues(design_) == 0) return;
  // The fields are reloaded first, so they do not go on showing the values from before the snap.
  main_.hooks().loadValueFields(design_);
  main_.PostRecomputeRequest();
}

void PartsCommands::ToggleRealParts(QObject* control) {
  design_.parts.realParts = Checked(control);
  main_.PostRecomputeRequest();
}

void PartsCommands::StartRun() {
  const std::optional<int> samples = tolerance_.TakeSamples();
  // Without a usable sample count nothing has been changed yet, and an earlier result stays.
  if (!samples) return;
  design_.parts.sampleCount = *samples;
  // The run is of the design as the user sees it: the sweep's repairs made first.
  SweepResult sweep;
  RunSweep(design_, sweep);
  // Taken after RunSweep, which may alter the design; taken earlier, the text could differ from
  // the design analysed and mark a fresh result out of date.
  runDesign_ = AnalysedText(design_);
  // status_.result is left alone, so an earlier result that is still current stays on show until
  // the new one arrives.
  status_.running = true;
  status_.cancelled = false;
  status_.done = 0;
  status_.total = *samples;
  run_.Start(design_, DesignCriterion(design_), *samples);
  tolerance_.Show(status_);
}

void PartsCommands::CancelRun() {
  if (!run_.running()) return;
  run_.Cancel();
  status_.running = false;
  status_.cancelled = true;
  // Drops an earlier result too, so after a cancel neither cloud nor spread is drawn until another
  // run finishes.
  status_.result.reset();
  tolerance_.Show(status_);
  Redraw();
}

void PartsCommands::ShowCloud(bool shown) {
  status_.cloudShown = shown;
  Redraw();
}

PartsCommands* AddPartsFunctions(UserFunctions& functions, MainWindow& main, Design& design) {
  // The entries below hold this raw pointer, so they may be called only while the main window, its
  // owner, exists.
  auto* commands = new PartsCommands(main, design);
  auto add = [&functions](const char* name, std::function<void(QObject*)> action) {
    functions[QLatin1String(name)] = [action = std::move(action)](QObject* control, UserCode code) {
      // Other codes sent by a control are ignored, so a command runs once it is selected and not
      // on other events.
      if (code == UserCode::Select) action(control);
    };
  };
  add("SnapToStandardValues", [commands](QObject*) { commands->SnapToStandardValues(); });
  add("ToggleRealParts", [commands](QObject* c) { commands->ToggleRealParts(c); });
  add("ShowPartsDialog", [commands](QObject*) { commands->parts().Open(); });
  add("PartsOKButton", [commands](QObject*) { commands->parts().Confirm(); });
  add("ShowToleranceDialog", [commands](QObject*) { commands->tolerance().Open(commands->status()); });
  add("RunToleranceAnalysis", [commands](QObject*) { commands->StartRun(); });
  add("CancelToleranceAnalysis", [commands](QObject*) { commands->CancelRun(); });
  add("ToggleToleranceCloud", [commands](QObject* c) { commands->ShowCloud(Checked(c)); });
  QWidget* owner = &main;
  add("ShowPartsHelp", [owner](QObject*) { DisplayHelp(kHelpParts, owner); });
  return commands;
}

}  // namespace kestrand
