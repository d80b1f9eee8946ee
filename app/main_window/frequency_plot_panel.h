// app/main_window/frequency_plot_panel.h: the frequency plot docked in the main window, built from
// FREQUENCY_PLOT: it follows every sweep, links its hovered point with the chart's, takes the band
// from a drag or from its fields and the limit from its fields, and keeps its place and size with
// the windows' state.
#pragma once
#include <QObject>
#include <optional>

#include "app/shell/ui_loader.h"
#include "chart/frequency_plot.h"
#include "design/design.h"
#include "design/evaluation.h"

class QComboBox;
class QDockWidget;
class QLabel;
class QLineEdit;
class QMainWindow;

namespace kestrand {

class ChartWindow;
class DesignHistory;
class FrequencyPlotChart;
class PlotView;

class FrequencyPlotPanel : public QObject {
  Q_OBJECT

 public:
  // A band dragged on the plot is one step of history, when there is one; the band and the limit
  // typed in the fields are steps as user functions are (DesignHistory::Recorded).
  FrequencyPlotPanel(QMainWindow& main, Design& design, const SweepResult& sweep, ChartWindow& chart,
                     DesignHistory* history = nullptr);

  // Loads FREQUENCY_PLOT into a dock along the bottom of main and links it with the chart; the
  // windows' saved state then says where the dock is and whether it shows (hidden the first
  // time). Returns why the plot cannot be used, empty when it can.
  QString Assemble();

  // Adds the user functions of the plot, which main binds with its own since the dock is its
  // child: those of the plot's controls (SetPlotBand, SetPlotLimit, ChoosePlotQuantity,
  // ShowFrequencyPlotHelp) and of main's menu, ToggleFrequencyPlot (shows or hides the dock as its
  // item's check says) and PrintFrequencyPlot.
  void AddFunctions(UserFunctions& functions);

  // The plot of the latest sweep, with the band, the limit, the verdict and the Bode-Fano line;
  // the fields follow a band, a limit or a frequency unit changed elsewhere. Skipped, and done
  // when the dock shows again, while the dock is hidden.
  void Follow();

  // Where the dock is and how large, and the quantity shown, in the windows' state file.
  void SaveState() const;

  QDockWidget* dock() const { return dock_; }
  PlotView* view() const { return view_; }
  FrequencyPlotChart* chart() const;
  const FrequencyPlotModel& model() const;
  int follows() const { return follows_; }  // plots made from a sweep
  int markedPoint() const { return marked_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The mark on the plot and the readout under it for sweep point k, -1 for none.
  void MarkPoint(int k);
  void HoverFrequency(double x);
  void BandDragged(double fromX, double toX);
  void SetPlotBand(QObject* control, UserCode code);
  void SetPlotLimit(QObject* control, UserCode code);
  void ChoosePlotQuantity();
  // The band, limit and unit fields, when what they show is no longer the design's.
  void ShowFields();
  void RestoreState();
  double HertzPerUnit() const;

  QMainWindow& main_;
  Design& design_;
  const SweepResult& sweep_;
  ChartWindow& chart_;
  DesignHistory* history_;
  QDockWidget* dock_ = nullptr;  // main's child, as this is
  PlotView* view_ = nullptr;
  QComboBox* quantity_ = nullptr;
  QLabel* bandPrompt_ = nullptr;
  QLineEdit* bandLow_ = nullptr;
  QLineEdit* bandHigh_ = nullptr;
  QComboBox* limitKind_ = nullptr;
  QLineEdit* limitValue_ = nullptr;
  QLabel* readout_ = nullptr;
  QLabel* verdict_ = nullptr;
  QLabel* bodeFano_ = nullptr;
  FrequencySeries series_;
  int marked_ = -1;
  int follows_ = 0;
  bool stale_ = true;    // a sweep ran while the dock was hidden
  bool placed_ = false;  // the dock has a size of its own: restored, or given when first shown
  // What the fields show, to tell a change made elsewhere.
  std::optional<TargetBand> shownBand_;
  std::optional<MatchLimit> shownLimit_;
  int shownUnit_ = -1;
};

}  // namespace kestrand
