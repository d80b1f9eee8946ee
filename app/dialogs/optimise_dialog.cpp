// app/dialogs/optimise_dialog.cpp: OPTIMISE_DIALOG and the thread its search runs on.
#include "app/dialogs/optimise_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QThread>
#include <cmath>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "design/band.h"
#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/point_figures.h"
#include "design/units.h"
#include "schematic/value_texts.h"

namespace kestrand {
namespace {

// Columns of the value table and of the band table.
enum ValueColumn { kName, kNow, kLower, kUpper, kUnit };
// The order matches the header labels set in Open: lower edge, upper edge, weight.
enum BandColumn { kBandLow, kBandHigh, kBandWeight };

// The bar has a fixed range, whatever the evaluation limit; ShowProgress scales the count to it.
constexpr int kProgressSteps = 1000;
constexpr int kProgressInterval = 50;  // milliseconds between looks at the search

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// A new item is editable by default, so the flag is taken away only for fixed cells. The table
// owns the item once it is set.
QTableWidgetItem* Cell(const QString& text, bool editable) {
  auto* item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

QString NumberText(double value) { return ToQString(ValueFieldText(value)); }

// The number a cell holds, as a value field reads it.
std::optional<double> CellNumber(const QTableWidget& table, int row, int column) {
  // A cell with no item gives nullopt, just as text without a number does, so Start reports both
  // with the same message.
  const QTableWidgetItem* item = table.item(row, column);
  return item ? LeadingNumber(item->text().toStdString()) : std::nullopt;
}

void ShowError(QWidget* owner, const std::string& message) {
  ShowMessage(owner, ToQString(message), QStringLiteral("ERROR"), QMessageBox::Warning);
}



}  // namespace

// The timer is only prepared here; Start sets it going and SearchEnded stops it.
OptimiseDialog::OptimiseDialog(MainWindow& main, Design& design) : main_(main), design_(design) {
  progressTimer_.setInterval(kProgressInterval);
  connect(&progressTimer_, &QTimer::timeout, this, &OptimiseDialog::ShowProgress);
}

// A running search writes to members of this object, so it is told to stop and waited for before
// they are destroyed. The wait lasts until the optimiser acts on the callback's refusal. The
// thread is deleted here because SearchEnded, which otherwise releases it, will not run for it.
OptimiseDialog::~OptimiseDialog() {
  if (!thread_) return;
  cancelRequested_ = true;
  thread_->wait();
  delete thread_;
}

void OptimiseDialog::Open() {
  // A second opening during a search would replace offered_ and the dialog that the search reports
  // to.
  if (running()) return;
  QDialog* dialog = LoadDialog(main_, QStringLiteral("OPTIMISE_DIALOG"), kHelpMatching);
  if (!dialog) return;
  dialog_ = dialog;
  // Lets eventFilter catch a close or Escape while a search runs.
  dialog->installEventFilter(this);
  QObject::connect(dialog->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_CLOSE")),
                   &QAbstractButton::clicked, dialog, &QDialog::reject);

  // Rebuilt together with the table: row i describes offered_[i], and both ShowRows and Start rely
  // on that.
  offered_.clear();
  for (int slot = 0; slot < LastSlot(design_); ++slot) {
    const Component& c = design_.components[static_cast<std::size_t>(slot)];
    // Fields count from 1, so the last one is ValueFieldCount itself.
    for (int field = 1; field <= ValueFieldCount(c.kind); ++field) {
      const double value = *ComponentValue(c, field);
      // Bounds lie a factor of 10 either way, so they need a positive finite start: 50 gives 5 to
      // 500, whereas 0 would leave no range at all.
      if (value > 0.0 && std::isfinite(value)) offered_.push_back(DefaultBounds(design_, slot, field));
    }
  }
  auto* values = dialog->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_VALUES"));
  values->setRowCount(static_cast<int>(offered_.size()));
  for (int row = 0; row < values->rowCount(); ++row) {
    const VariableValue& v = offered_[static_cast<std::size_t>(row)];
    QTableWidgetItem* name = Cell(ToQString(VariableName(design_, v)), false);
    name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
    const ComponentKind kind = design_.components[static_cast<std::size_t>(v.slot)].kind;
    name->setCheckState(VariesByDefault(kind, v.field) ? Qt::Checked : Qt::Unchecked);
    values->setItem(row, kName, name);
    values->setItem(row, kLower, Cell(NumberText(v.lower), true));
    values->setItem(row, kUpper, Cell(NumberText(v.upper), true));
    values->setItem(row, kUnit, Cell(ToQString(VariableUnit(design_, v)), false));
  }
  // Fills the kNow column, which the loop above leaves empty.
  ShowRows();
  values->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  values->verticalHeader()->hide();

  auto* bands = dialog->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_BANDS"));
  const QString unit = QString::fromUtf8(FrequencyUnitName(design_.frequencyUnit).data());
  bands->setHorizontalHeaderLabels({QStringLiteral("Lower (%1)").arg(unit), QStringLiteral("Upper (%1)").arg(unit),
                                    QStringLiteral("Weight")});
  bands->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  bands->verticalHeader()->hide();
  // Creates row 0 over the whole sweep with weight 1. A usable target band then overwrites its two
  // edges, and the weight stays.
  AddBand();
  if (design_.targetBand && IsUsableBand(*design_.targetBand)) {
    const double scale = UnitScale(design_.frequencyUnit);
    bands->item(0, kBandLow)->setText(NumberText(design_.targetBand->lowHz / scale));
    bands->item(0, kBandHigh)->setText(NumberText(design_.targetBand->highHz / scale));
  }

  const BandPointsResult now = DesignBandPoints(design_, EvaluateSweep(design_));
  auto* status = dialog->findChild<QLabel*>(QStringLiteral("OPTIMISE_STATUS"));
  status->setText(now.error.empty()
                      ? ToQString("Worst return loss over the band now: " +
                                  ReturnLossText(WorstMagnitudeAt(design_, now.points)) + ".")
                      : ToQString(now.error));
  dialog->findChild<QProgressBar*>(QStringLiteral("OPTIMISE_PROGRESS"))->setRange(0, kProgressSteps);
  // Standard values need a series to keep to.
  auto* standard = dialog->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_STANDARD_VALUES"));
  standard->setEnabled(KeepsStandardValues(design_.parts));
  if (!standard->isEnabled())
    standard->setToolTip(QStringLiteral("Choose a series of standard values in Parts > Parts and Tolerances first"));
  OpenBesideChart(dialog, main_, dialog->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_START")));
}

// Rewrites the current values alone, so the ticks and typed bounds survive a search. A value with
// no address in the design leaves its cell blank.
void OptimiseDialog::ShowRows() {
  if (!dialog_) return;
  auto* values = dialog_->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_VALUES"));
  for (int row = 0; row < values->rowCount(); ++row) {
    const double* value = VariableAddress(design_, offered_[static_cast<std::size_t>(row)]);
    values->setItem(row, kNow, Cell(value ? NumberText(*value) : QString(), false));
  }
}

void OptimiseDialog::AddBand() {
  if (!dialog_ || running()) return;
  auto* bands = dialog_->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_BANDS"));
  const int row = bands->rowCount();
  bands->insertRow(row);
  // The sweep limits go in without scaling, unlike the target band in Open, which is held in hertz
  // and divided by the unit's scale.
  bands->setItem(row, kBandLow, Cell(NumberText(design_.lowFrequency), true));
  bands->setItem(row, kBandHigh, Cell(NumberText(design_.highFrequency), true));
  bands->setItem(row, kBandWeight, Cell(QStringLiteral("1"), true));
  bands->setCurrentCell(row, kBandLow);
}

void OptimiseDialog::RemoveBand() {
  if (!dialog_ || running()) return;
  auto* bands = dialog_->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_BANDS"));
  const int row = bands->currentRow();
  // currentRow() is -1 when no cell is current, as in an empty table.
  if (row < 0) {
    Beep();
    return;
  }
  bands->removeRow(row);
}

// Reads and checks the whole input before changing any member, so an early return leaves the last
// run's result and settings intact.
void OptimiseDialog::Start() {
  if (!dialog_ || running()) return;
  QDialog* dialog = dialog_;
  // The values ticked, with the bounds typed.
  auto* values = dialog->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_VALUES"));
  std::vector<VariableValue> varied;
  for (int row = 0; row < values->rowCount(); ++row) {
    if (values->item(row, kName)->checkState() != Qt::Checked) continue;
    // A copy of the offered value: the typed bounds go into this run and leave offered_ with its
    // defaults.
    VariableValue v = offered_[static_cast<std::size_t>(row)];
    const std::optional<double> lower = CellNumber(*values, row, kLower);
    const std::optional<double> upper = CellNumber(*values, row, kUpper);
    if (!lower || !upper) {
      ShowError(dialog, "The bounds of " + VariableName(design_, v) + " must be numbers.");
      return;
    }
    v.lower = *lower;
    v.upper = *upper;
    varied.push_back(v);
  }
  // An empty string means the set can be used; otherwise it holds the reason to show.
  if (const std::string why = CheckVariables(design_, varied); !why.empty()) {
    ShowError(dialog, why);
    return;
  }
  // The bands, in hertz, and the sweep points inside them.
  auto* bandTable = dialog->findChild<QTableWidget*>(QStringLiteral("OPTIMISE_BANDS"));
  const double scale = UnitScale(design_.frequencyUnit);
  std::vector<WeightedBand> bands;
  for (int row = 0; row < bandTable->rowCount(); ++row) {
    const std::optional<double> low = CellNumber(*bandTable, row, kBandLow);
    const std::optional<double> high = CellNumber(*bandTable, row, kBandHigh);
    const std::optional<double> weight = CellNumber(*bandTable, row, kBandWeight);
    if (!low || !high || !weight) {
      ShowError(dialog, CFormat("Band %d needs numbers for its edges and its weight.", row + 1));
      return;
    }
    // Edges are typed in the display unit and kept in hertz: at a scale of 1e6, 120 to 140 becomes
    // 120e6 to 140e6. The weight has no unit.
    bands.push_back({*low * scale, *high * scale, *weight});
  }
  const BandPointsResult points = PointsInBands(EvaluateSweep(design_), bands, design_.frequencyUnit);
  if (!points.error.empty()) {
    ShowError(dialog, points.error);
    return;
  }

  // Kept for SearchEnded, which pairs these variables by index with the values found.
  varied_ = varied;
  OptimiseOptions options;
  // The choice is remembered in standardRun_, so the end of the run goes by what was ticked at its
  // start.
  options.standardValuesOnly = standardRun_ = StandardValuesOnly();
  cancelRequested_ = false;
  // While this is zero, ShowProgress leaves the status line alone, so the starting value of best_
  // is not shown as a finding.
  evaluations_ = 0;
  best_ = 1.0;
  // The search has its own copies: the window's design stays the window's.
  thread_ = QThread::create([this, design = design_, varied, points = points.points, options] {
    // The callback runs on the search's thread and so touches no widget: it publishes its figures
    // in atomics, which the timer reads through ShowProgress. Its return value tells the optimiser
    // whether to go on, and turns false once a cancel is requested.
    result_ = OptimiseBand(design, varied, points, options, [this](const OptimiseProgress& p) {
      evaluations_ = p.evaluations;
      evaluationLimit_ = p.evaluationLimit;
      best_ = p.bestWorstMagnitude;
      return !cancelRequested_;
    });
  });
  // With this object as context, the handler runs on the window's thread, where it may use widgets
  // and change the design.
  connect(thread_, &QThread::finished, this, [this, points = points.points] {
    // Copied before SearchEnded, which may write the new values into design_; afterwards the
    // "before" figure could no longer be worked out.
    const Design before = design_;
    SearchEnded();
    // The dialog may be gone by now, and a failed search has already been reported by SearchEnded.
    if (!dialog_ || !result_.ok()) return;
    auto* status = dialog_->findChild<QLabel*>(QStringLiteral("OPTIMISE_STATUS"));
    const std::string standard =
        standardRun_ ? "on standard values; " + ReturnLossText(result_.continuousWorstMagnitude) + " off them, " : "";
    status->setText(ToQString("Worst return loss over the bands: " + ReturnLossText(WorstMagnitudeAt(before, points)) +
                              " before, " + ReturnLossText(WorstMagnitudeAt(design_, points)) + " after (" +
                              standard + CFormat("%d evaluations", result_.evaluations) + ")." +
                              (result_.cancelled ? " Cancelled: the best values found are kept." : "")));
  });
  // Locks the tables and buttons before the thread starts, so the input on show stays that of the
  // running search.
  SetRunning(true);
  thread_->start();
  progressTimer_.start();
}

void OptimiseDialog::Cancel() {
  // Only raises a flag. running() stays true until the optimiser has returned and SearchEnded has
  // cleared thread_.
  if (running()) cancelRequested_ = true;
}

void OptimiseDialog::ShowProgress() {
  if (!dialog_) return;
  // At least 1, to keep the division below from dividing by zero.
  const int limit = std::max(1, evaluationLimit_.load());
  // 250 evaluations of 2000 give 250 * 1000 / 2000 = 125 steps. The product is taken in long long
  // because it would overflow a 32-bit int beyond 2147483 evaluations.
  dialog_->findChild<QProgressBar*>(QStringLiteral("OPTIMISE_PROGRESS"))
      ->setValue(static_cast<int>(static_cast<long long>(evaluations_.load()) * kProgressSteps / limit));
  if (evaluations_.load() > 0) {
    dialog_->findChild<QLabel*>(QStringLiteral("OPTIMISE_STATUS"))
        ->setText(ToQString("Best worst-case return loss so far: " + ReturnLossText(best_.load()) +
                            (cancelRequested_ ? " (stopping)" : "")));
  }
}

void OptimiseDialog::SearchEnded() {
  // The finished signal is emitted just before the thread is completely done; waiting closes that
  // gap before the object is released.
  thread_->wait();
  thread_->deleteLater();
  // Makes running() false, so that the dialog can be closed and a new search started.
  thread_ = nullptr;
  progressTimer_.stop();
  SetRunning(false);
  if (!result_.ok()) {
    // A refused search changes no value, but Finished is still emitted so that listeners learn of
    // the end.
    if (dialog_) ShowError(dialog_, result_.error);
    emit Finished();
    return;
  }
  if (dialog_)
    dialog_->findChild<QProgressBar*>(QStringLiteral("OPTIMISE_PROGRESS"))->setValue(kProgressSteps);
  // Only a better network enters the strip, as one step; kept to standard values, any other one,
  // for the values in force were off the series.
  if (result_.bestWorstMagnitude < result_.startWorstMagnitude || (standardRun_ && ChangesValues())) {
    // A smaller magnitude is a better match: 0.20 against a start of 0.35 goes in, while an equal
    // one is left out unless a standard-value run changed something.
    const std::vector<VariableValue> varied = varied_;
    const std::vector<double> found = result_.values;
    main_.ApplyEdit(QStringLiteral("Optimise"),
                    [&varied, &found](Design& design) { ApplyVariableValues(design, varied, found); });
  }
  ShowRows();
  // Sent after the edit, so listeners find the new values in the design; the summary in the status
  // line is written only after this method returns.
  emit Finished();
}

// Needs a dialog, which Start has checked. A box that is ticked but disabled does not count, since
// no series is there to keep to.
bool OptimiseDialog::StandardValuesOnly() const {
  const auto* standard = dialog_->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_STANDARD_VALUES"));
  return standard->isEnabled() && standard->isChecked();
}

// Compares exactly, without a tolerance, so the slightest difference counts as a change. The loop
// stops at the shorter list, so an empty result changes nothing.
bool OptimiseDialog::ChangesValues() const {
  for (std::size_t i = 0; i < varied_.size() && i < result_.values.size(); ++i)
    if (*VariableAddress(design_, varied_[i]) != result_.values[i]) return true;
  return false;
}

void OptimiseDialog::SetRunning(bool running) {
  if (!dialog_) return;
  for (const char* name : {"OPTIMISE_START", "OPTIMISE_CLOSE", "OPTIMISE_ADD_BAND", "OPTIMISE_REMOVE_BAND"})
    if (auto* button = dialog_->findChild<QAbstractButton*>(QLatin1String(name))) button->setEnabled(!running);
  // Handled apart from the other buttons: after a run it comes back only if the parts keep a
  // series.
  dialog_->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_STANDARD_VALUES"))
      ->setEnabled(!running && KeepsStandardValues(design_.parts));
  dialog_->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_CANCEL"))->setEnabled(running);
  for (const char* name : {"OPTIMISE_VALUES", "OPTIMISE_BANDS"})
    dialog_->findChild<QTableWidget*>(QLatin1String(name))->setEnabled(!running);
  // Start has just been disabled, so the keyboard focus moves to the one button that still acts.
  if (running) dialog_->findChild<QAbstractButton*>(QStringLiteral("OPTIMISE_CANCEL"))->setFocus();
}

bool OptimiseDialog::eventFilter(QObject* watched, QEvent* event) {
  // While the search runs, closing the dialog stops it instead (the best found is kept).
  if (watched == dialog_ && running()) {
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (event->type() == QEvent::Close || escape) {
      // Ignoring a close event refuses the close, and returning true keeps the dialog from
      // handling the event itself.
      event->ignore();
      Cancel();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kestrand
