// app/main_window/frequency_plot_panel.cpp: the docked frequency plot, its fields and its links with
// the chart.
#include "app/main_window/frequency_plot_panel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "app/dialogs/help_window.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/design_history.h"
#include "app/main_window/plot_view.h"
#include "app/main_window/value_field.h"
#include "app/printing/plot_printing.h"
#include "app/printing/print_job.h"
#include "app/shell/messages.h"
#include "app/shell/plot_chart.h"
#include "design/units.h"
#include "files/settings_file.h"

namespace kestrand {
namespace {

constexpr char kStateFile[] = "/windows.ini";  // beside the default settings
constexpr char kWindowStateKey[] = "MainWindow/state";
constexpr char kQuantityKey[] = "FrequencyPlot/quantity";
// A dragged edge is rounded to a hundredth of the frequency axis' tick step.
constexpr double kDragResolution = 0.01;
// Shown for the first time, the dock takes this share of the main window's height.
constexpr double kFirstHeightShare = 0.4;

const QString kReadoutHint = QStringLiteral("Point at the curve to read it; drag across the plot to set the band.");
const QString kBandHint = QStringLiteral("Set a band (drag across the plot or type its edges) to judge the match over it.");

QString StatePath() { return QString::fromStdString(DefaultSettingsDirectory()) + QLatin1String(kStateFile); }

std::optional<TargetBand> UsableBand(const Design& design) {
  if (design.targetBand && IsUsableBand(*design.targetBand)) return design.targetBand;
  return std::nullopt;
}

std::optional<MatchLimit> UsableLimit(const Design& design) {
  if (design.matchLimit && IsUsableLimit(*design.matchLimit)) return design.matchLimit;
  return std::nullopt;
}

void ClearField(QLineEdit* field) {
  field->clear();
  field->setModified(false);
  ClearNoNumberMark(field);
}

QString LimitProblem(LimitKind kind) {
  return kind == LimitKind::Vswr ? QStringLiteral("A VSWR limit cannot be less than 1.")
                                 : QStringLiteral("A return-loss limit cannot be less than 0 dB.");
}

}  // namespace

FrequencyPlotPanel::FrequencyPlotPanel(QMainWindow& main, Design& design, const SweepResult& sweep,
                                       ChartWindow& chart, DesignHistory* history)
    : QObject(&main), main_(main), design_(design), sweep_(sweep), chart_(chart), history_(history) {
  setObjectName(QStringLiteral("FREQUENCY_PLOT_PANEL"));
}

FrequencyPlotChart* FrequencyPlotPanel::chart() const { return view_ ? view_->plot() : nullptr; }

const FrequencyPlotModel& FrequencyPlotPanel::model() const { return chart()->model(); }

double FrequencyPlotPanel::HertzPerUnit() const { return HertzPerFrequencyUnit(design_); }

QString FrequencyPlotPanel::Assemble() {
  LoadedWindow loaded = LoadWindowDefinition(QStringLiteral("FREQUENCY_PLOT"));
  if (!loaded.window) return loaded.error;
  QWidget* panel = loaded.window;
  dock_ = new QDockWidget(QStringLiteral("Frequency Plot"), &main_);
  dock_->setObjectName(QStringLiteral("FREQUENCY_PLOT_DOCK"));
  dock_->setWidget(panel);  // the dock's from here on

  quantity_ = panel->findChild<QComboBox*>(QStringLiteral("PLOT_QUANTITY"));
  bandPrompt_ = panel->findChild<QLabel*>(QStringLiteral("BAND_PROMPT"));
  bandLow_ = panel->findChild<QLineEdit*>(QStringLiteral("BAND_LOW"));
  bandHigh_ = panel->findChild<QLineEdit*>(QStringLiteral("BAND_HIGH"));
  limitKind_ = panel->findChild<QComboBox*>(QStringLiteral("LIMIT_KIND"));
  limitValue_ = panel->findChild<QLineEdit*>(QStringLiteral("LIMIT_VALUE"));
  readout_ = panel->findChild<QLabel*>(QStringLiteral("PLOT_READOUT"));
  verdict_ = panel->findChild<QLabel*>(QStringLiteral("PLOT_VERDICT"));
  bodeFano_ = panel->findChild<QLabel*>(QStringLiteral("PLOT_BODE_FANO"));

  // The plot takes the place that the definition keeps for it.
  QWidget* placeholder = panel->findChild<QWidget*>(QStringLiteral("PLOT_AREA"));
  view_ = new PlotView(new FrequencyPlotChart, placeholder->parentWidget());
  view_->setToolTip(placeholder->toolTip());
  if (!TakePlaceOf(placeholder, view_))
    return QStringLiteral("The window definition FREQUENCY_PLOT has PLOT_AREA outside a layout.");

  readout_->setText(kReadoutHint);

  main_.addDockWidget(Qt::BottomDockWidgetArea, dock_);
  dock_->hide();
  connect(&chart_, &ChartWindow::SweepEvaluated, this, [this] { Follow(); });
  connect(&chart_, &ChartWindow::HoveredPointChanged, this, [this](int k) { MarkPoint(k); });
  connect(view_, &PlotView::FrequencyHovered, this, [this](double x) { HoverFrequency(x); });
  connect(view_, &PlotView::HoverLeft, this, [this] {
    if (marked_ < 0) return;
    MarkPoint(-1);
    chart_.MarkSweepPoint(-1);
  });
  connect(view_, &PlotView::BandDragged, this, [this](double from, double to) { BandDragged(from, to); });
  connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (auto* item = main_.findChild<QAction*>(QStringLiteral("SHOW_FREQUENCY_PLOT")))
      item->setChecked(!dock_->isHidden());
    if (visible && stale_) Follow();
  });
  // Closing the window keeps the state; so does an end without a close (a termination signal).
  main_.installEventFilter(this);
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { SaveState(); });
  RestoreState();
  return {};
}

void FrequencyPlotPanel::AddFunctions(UserFunctions& f) {
  f[QStringLiteral("SetPlotBand")] = [this](QObject* c, UserCode code) { SetPlotBand(c, code); };
  f[QStringLiteral("SetPlotLimit")] = [this](QObject* c, UserCode code) { SetPlotLimit(c, code); };
  f[QStringLiteral("ChoosePlotQuantity")] = [this](QObject*, UserCode code) {
    if (code == UserCode::Select) ChoosePlotQuantity();
  };
  f[QStringLiteral("ShowFrequencyPlotHelp")] = [this](QObject*, UserCode code) {
    if (code == UserCode::Select) DisplayHelp(kHelpFrequencyPlot, &main_);
  };
  f[QStringLiteral("ToggleFrequencyPlot")] = [this](QObject* control, UserCode code) {
    if (code != UserCode::Select || !dock_) return;
    auto* item = qobject_cast<QAction*>(control);
    const bool show = item ? item->isChecked() : dock_->isHidden();
    dock_->setVisible(show);
    if (show && !placed_) {
      placed_ = true;
      main_.resizeDocks({dock_}, {static_cast<int>(main_.height() * kFirstHeightShare)}, Qt::Vertical);
    }
  };
  f[QStringLiteral("PrintFrequencyPlot")] = [this](QObject*, UserCode code) {
    if (code != UserCode::Select) return;
    if (PrintJob::running()) {
      Beep();
      return;
    }
    const auto quantity = static_cast<PlotQuantity>(quantity_->currentIndex());
    PrintFrequencyPlot(&main_, MakeFrequencyPlot(design_, SeriesFromSweep(sweep_), quantity));
  };
}

void FrequencyPlotPanel::Follow() {
  if (!dock_ || dock_->isHidden()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  ++follows_;
  series_ = SeriesFromSweep(sweep_);
  const FrequencyPlotModel model =
      MakeFrequencyPlot(design_, series_, static_cast<PlotQuantity>(quantity_->currentIndex()));
  chart()->Show(model);
  ShowFields();
  verdict_->setText(model.verdictText.empty() ? kBandHint : QString::fromStdString(model.verdictText));
  bodeFano_->setText(QString::fromStdString(model.bodeFanoText));
  bodeFano_->setVisible(!model.bodeFanoText.empty());
  if (marked_ >= series_.size()) marked_ = -1;
  MarkPoint(marked_);
}

void FrequencyPlotPanel::MarkPoint(int k) {
  if (k < 0 || k >= series_.size()) {
    marked_ = -1;
    chart()->Mark(std::nullopt);
    readout_->setText(kReadoutHint);
    return;
  }
  marked_ = k;
  const auto index = static_cast<std::size_t>(k);
  const PlotPoint point{series_.frequencyHz[index] / HertzPerUnit(),
                        PlotValue(chart()->model().quantity, std::abs(series_.gamma[index]))};
  chart()->Mark(std::isfinite(point.x) ? std::optional(point) : std::nullopt);
  readout_->setText(QString::fromStdString(PlotPointText(design_, series_, k)));
}

void FrequencyPlotPanel::HoverFrequency(double x) {
  const int k = NearestPoint(series_, x * HertzPerUnit());
  if (k == marked_) return;
  MarkPoint(k);
  chart_.MarkSweepPoint(k);
}

void FrequencyPlotPanel::BandDragged(double fromX, double toX) {
  const double step = kDragResolution * chart()->model().xTick * HertzPerUnit();
  auto rounded = [step](double hertz) { return step > 0.0 ? std::round(hertz / step) * step : hertz; };
  const std::optional<TargetBand> band =
      BandBetween(rounded(fromX * HertzPerUnit()), rounded(toX * HertzPerUnit()));
  if (!band) return;
  const auto apply = [&] {
    design_.targetBand = band;
    Follow();
  };
  if (history_) {
    history_->Record(ChangeVerb::Drag, apply);
  } else {
    apply();
  }
}

void FrequencyPlotPanel::SetPlotBand(QObject* control, UserCode code) {
  auto* field = qobject_cast<QLineEdit*>(control);
  if (!field || (code != UserCode::Select && !FieldChanged(field))) return;
  ClearChanged(field);
  const bool lowEmpty = bandLow_->text().trimmed().isEmpty();
  const bool highEmpty = bandHigh_->text().trimmed().isEmpty();
  if (lowEmpty && highEmpty) {
    design_.targetBand.reset();
  } else if (lowEmpty || highEmpty) {
    return;  // the other edge is still to come
  } else {
    const std::optional<double> low = FieldNumber(bandLow_), high = FieldNumber(bandHigh_);
    if (!low || !high) {
      if (!low) MarkNoNumber(bandLow_);
      if (!high) MarkNoNumber(bandHigh_);
      return;
    }
    const std::optional<TargetBand> band = BandBetween(*low * HertzPerUnit(), *high * HertzPerUnit());
    if (!band) {
      ShowMessage(dock_, QStringLiteral("The band needs two different frequencies, neither below 0."),
                  QStringLiteral("ERROR"), QMessageBox::Warning);
      return;
    }
    design_.targetBand = band;
  }
  Follow();
}

void FrequencyPlotPanel::SetPlotLimit(QObject* control, UserCode code) {
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    if (code != UserCode::Select && !FieldChanged(field)) return;
    ClearChanged(field);
  } else if (code != UserCode::Select) {
    return;
  }
  if (limitValue_->text().trimmed().isEmpty()) {
    design_.matchLimit.reset();
  } else {
    const std::optional<double> value = FieldNumber(limitValue_);
    if (!value) {
      MarkNoNumber(limitValue_);
      return;
    }
    const MatchLimit limit{limitKind_->currentIndex() == 0 ? LimitKind::Vswr : LimitKind::ReturnLoss,
                           *value};
    if (!IsUsableLimit(limit)) {
      ShowMessage(dock_, LimitProblem(limit.kind), QStringLiteral("ERROR"), QMessageBox::Warning);
      return;
    }
    design_.matchLimit = limit;
  }
  Follow();
}

void FrequencyPlotPanel::ChoosePlotQuantity() { Follow(); }

void FrequencyPlotPanel::ShowFields() {
  const int unit = std::clamp<int>(design_.frequencyUnit, 0, 2);
  const std::optional<TargetBand> band = UsableBand(design_);
  if (band != shownBand_ || unit != shownUnit_) {
    bandPrompt_->setText(QStringLiteral("&Band (%1):").arg(QLatin1String(FrequencyUnitName(unit).data())));
    if (band) {
      ShowNumber(bandLow_, band->lowHz / HertzPerUnit());
      ShowNumber(bandHigh_, band->highHz / HertzPerUnit());
    } else {
      ClearField(bandLow_);
      ClearField(bandHigh_);
    }
    shownBand_ = band;
    shownUnit_ = unit;
  }
  const std::optional<MatchLimit> limit = UsableLimit(design_);
  if (limit != shownLimit_) {
    if (limit) {
      limitKind_->setCurrentIndex(limit->kind == LimitKind::Vswr ? 0 : 1);
      ShowNumber(limitValue_, limit->value);
    } else {
      ClearField(limitValue_);
    }
    shownLimit_ = limit;
  }
}

void FrequencyPlotPanel::SaveState() const {
  QSettings settings(StatePath(), QSettings::IniFormat);
  settings.setValue(QLatin1String(kWindowStateKey), main_.saveState());
  settings.setValue(QLatin1String(kQuantityKey), quantity_->currentIndex());
}

void FrequencyPlotPanel::RestoreState() {
  const QSettings settings(StatePath(), QSettings::IniFormat);
  quantity_->setCurrentIndex(std::clamp(settings.value(QLatin1String(kQuantityKey), 0).toInt(), 0,
                                        quantity_->count() - 1));
  const QByteArray state = settings.value(QLatin1String(kWindowStateKey)).toByteArray();
  if (!state.isEmpty()) placed_ = main_.restoreState(state);
}

bool FrequencyPlotPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_ && event->type() == QEvent::Close) SaveState();
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrand
