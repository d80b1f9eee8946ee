// app/main_window/main_window.h: the main window built from MAIN_WIN: the kind buttons, the schematic strip,
// the value area, the chart with its readouts and the help line; its user functions, the tune and
// selection keys, and the coalesced recompute requests.
#pragma once
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window/main_fields.h"
#include "app/shell/ui_loader.h"
#include "design/design.h"
#include "design/evaluation.h"
#include "schematic/editing.h"

class QBoxLayout;
class QLineEdit;

namespace kestrand {

class ChartWindow;
class ComponentWindow;
class DesignHistory;
class DesignFileCommands;
class DesignPointPanel;
class FrequencyPlotPanel;
class ValueArea;

// The event that asks for a sweep and a chart repaint; it carries nothing.
inline constexpr int kRecomputeRequestType = 14001;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(Design& design, SweepResult& sweep, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Once the loader has filled the window from MAIN_WIN: finds its objects, creates the ten strip
  // windows and the chart, draws the kind buttons and binds the user functions. Returns why the
  // window cannot be used, empty when it can.
  QString Assemble();

  // Places the window, frame included, as large as the screen's available area allows less two
  // cell heights on each side (all of it on a small screen), centred, and never smaller than its
  // minimum. Done again once a window manager has framed the new window.
  void PlaceOnScreen();
  // Shows the terminations, the sweep, the sweep prompts and the tune prompt from the design.
  void ShowDesignValues();
  // Check marks and the fixed-load fields follow the design.
  void BringControlsInLine();
  // The focus at start-up: LOW_FREQ for an empty network, else the first value field.
  void FocusForStart();

  // Reads a settings file and shows it; a failure shows the reader's message and returns false.
  // A read that succeeded with a message (a Touchstone load that has gone) shows it too.
  bool ReadSettingsFile(const std::string& path, bool defaultFile);
  // The settings file the design was last read from or saved to; empty for an untitled design.
  std::string designPath() const;
  // The empty design, shown.
  void StartNewDesign();
  // Reads a design the program carries in its resources (":/NEW.KD$", ":/sample.KD$") and shows it.
  bool ReadCarriedDesign(const QString& resource);

  void OpenAboutBox();
  // Asks for a sweep and chart repaint after the events waiting now; requests made before it has
  // run fold into it.
  void PostRecomputeRequest();
  // The chart's static picture is drawn again at its next paint.
  void RequestFullRedraw();

  // Runs once when the window closes (the default settings are written there).
  void SetCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }

  const EditorHooks& hooks() const { return hooks_; }
  const MainFields& fields() const { return fields_; }
  const UserFunctions& userFunctions() const { return functions_; }
  ChartWindow* chart() const { return chart_; }
  FrequencyPlotPanel* plot() const { return plot_; }
  ComponentWindow* stripWindow(int slot) const { return strip_[static_cast<std::size_t>(slot)]; }
  ValueArea& valueArea() const { return *values_; }
  DesignHistory& history() const { return *history_; }
  // The design's file: its name in the title bar, its modified mark, Save and Open Recent.
  DesignFileCommands& designFile() const { return *files_; }
  QWidget* aboutBox() const { return aboutBox_; }
  int beeps() const { return beeps_; }
  int recomputesHandled() const { return recomputesHandled_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  UserFunctions MakeUserFunctions();
  // A command that did nothing: the beep, and the help line says why until the next key or click.
  void Refuse(Refusal why);
  // The help line says why a key did nothing, without the beep.
  void ShowRefusal(Refusal why);
  // What a kind button does now, in MODE_PROMPT.
  void ShowEditMode();
  // The strip shows the values as the design has them: its height follows the option, and its
  // windows repaint when a value they show has changed.
  void ShowStripValues();
  // Beep, focus and recompute as an editing command asks.
  void Apply(const EditResult& result);
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  void TuneFocusedField(bool up);
  void SelectNeighbour(int step);
  void StripPressed(int slot);
  void PathPointPressed(int slot);
  void DragFinished(int focusedField);
  void ShowTunePrompt();
  // Undo and redo reach the menu and the keys; a restored design is shown (main_history.cpp).
  void ConnectHistory();
  // Everything that shows the design follows a design set back or forward, as after File > Open.
  void ShowRestoredDesign();
  // Puts the readouts beside the chart or below it, whichever leaves the chart larger.
  void FitChartLayout();
  // Runs only on the select code; fields' functions decide for themselves.
  static bool Selected(UserCode code) { return code == UserCode::Select; }

  // User functions bound by name.
  void ChangeCompType(QObject* control, UserCode code);
  void DeletePart(UserCode code);
  void ClearSchematic(UserCode code);
  void ToggleInsertMode(UserCode code);
  void IncreaseTunePercent(UserCode code);
  void DecreaseTunePercent(UserCode code);
  void TerminationOK(QObject* control, UserCode code);
  void SetFreqSpecs(QObject* control, UserCode code);
  void ShowImpedance(QObject* control, UserCode code);
  void ShowAdmittance(QObject* control, UserCode code);
  void ToggleChartColor(UserCode code);
  void ToggleThickLineOption(QObject* control, UserCode code);
  void ToggleArcEndpointsOnly(QObject* control, UserCode code);
  void ToggleUseComplexLoad(QObject* control, UserCode code);
  void ToggleLoadLocus(QObject* control, UserCode code);
  void CloseAboutBox(QObject* control, UserCode code);
  void OpenAFile(UserCode code);
  void SaveFileAs(UserCode code);

  Design& design_;
  SweepResult& sweep_;
  MainFields fields_;
  std::unique_ptr<ValueArea> values_;
  DesignHistory* history_ = nullptr;
  DesignFileCommands* files_ = nullptr;
  std::unique_ptr<DesignPointPanel> designPoint_;
  std::array<ComponentWindow*, kSlotCount> strip_{};
  ChartWindow* chart_ = nullptr;
  FrequencyPlotPanel* plot_ = nullptr;  // a child object, docked below the chart
  QBoxLayout* chartLayout_ = nullptr;  // the chart and the readouts, when the definition has it
  QWidget* readoutPanel_ = nullptr;
  EditorHooks hooks_;
  UserFunctions functions_;
  QPointer<QWidget> aboutBox_;
  std::function<void()> closeHandler_;
  QMargins placedFrame_;  // the frame PlaceOnScreen reckoned with
  bool placing_ = false;  // the window manager may still frame the window
  bool recomputePending_ = false;
  int recomputesHandled_ = 0;
  int beeps_ = 0;
  bool refusalShown_ = false;  // the help line says why something did nothing
  bool stripValuesShown_ = true;
  std::vector<std::vector<std::string>> stripValues_;  // what the strip windows show
};

}  // namespace kestrand
