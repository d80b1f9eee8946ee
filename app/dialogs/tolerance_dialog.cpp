// app/dialogs/tolerance_dialog.cpp: TOLERANCE_DIALOG.
#include "app/dialogs/tolerance_dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>
#include <cmath>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_field.h"
#include "app/shell/messages.h"
#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/units.h"

namespace kestrand {
namespace {

constexpr int kDetailWidthChars = 60;
constexpr int kDetailLines = 4;

QString Text(const std::string& text) { return QString::fromStdString(text); }

template <typename T>
T* Child(QDialog* dialog, const char* name) {
  return dialog->findChild<T*>(QLatin1String(name));
}

std::string LimitText(const MatchLimit& limit) {
  return limit.kind == LimitKind::Vswr ? CFormat("VSWR at most %g", limit.value)
                                       : CFormat("return loss at least %g dB", limit.value);
}

}  // namespace

QString CriterionText(const Design& design, const YieldCriterion& criterion) {
  const double scale = UnitScale(design.frequencyUnit);
  const std::string unit(FrequencyUnitName(design.frequencyUnit));
  std::string where;
  if (std::isinf(criterion.band.lowHz) && std::isinf(criterion.band.highHz)) {
    where = CFormat("at every sweep point (%g to %g %s)", design.lowFrequency, design.highFrequency, unit.c_str());
  } else {
    where = CFormat("over the band %g to %g %s", criterion.band.lowHz / scale, criterion.band.highHz / scale,
                    unit.c_str());
  }
  return Text("Judged: " + LimitText(criterion.limit) + " " + where + ".");
}

QString YieldText(const MonteCarloResult& result) {
  return Text(CFormat("Yield: %.1f %%", 100.0 * result.Yield()));
}

QString YieldDetailText(const Design& design, const MonteCarloResult& result) {
  double worst = INFINITY;
  for (const ReturnLossSpread& spread : result.spread) worst = std::min(worst, spread.worst);
  std::string text = CFormat("%d of %d samples keep the limit at all %d points judged", result.passing,
                             result.sampleCount, result.judgedPoints);
  if (std::isfinite(worst)) text += CFormat("; the worst return loss of any sample is %.2f dB", worst);
  text += CFormat(". Parts uniform within their tolerances (seed %#llx), %s.",
                  static_cast<unsigned long long>(kToleranceSeed),
                  design.parts.realParts ? "real parts" : "ideal parts");
  return Text(text);
}

void ToleranceDialog::Open(const ToleranceStatus& status) {
  if (!dialog_) {
    QDialog* dialog = LoadDialog(main_, QStringLiteral("TOLERANCE_DIALOG"), kHelpParts);
    if (!dialog) return;
    // The dialog stays beside the main window while the user edits and runs.
    dialog->setWindowModality(Qt::NonModal);
    dialog_ = dialog;
    ShowNumber(Child<QLineEdit>(dialog, "TOLERANCE_SAMPLES"), design_.parts.sampleCount);
    if (auto* close = Child<QAbstractButton>(dialog, "TOLERANCE_CLOSE"))
      QObject::connect(close, &QAbstractButton::clicked, dialog, &QDialog::close);
    Child<QProgressBar>(dialog, "TOLERANCE_PROGRESS")->setRange(0, 100);
    // Room for the longest detail, so that the dialog does not change its size as a run ends.
    auto* detail = Child<QLabel>(dialog, "TOLERANCE_DETAIL");
    detail->setMinimumWidth(kDetailWidthChars * detail->fontMetrics().averageCharWidth());
    detail->setMinimumHeight(kDetailLines * detail->fontMetrics().lineSpacing());
    Show(status);
    OpenCentred(dialog, &main_, Child<QAbstractButton>(dialog, "TOLERANCE_RUN"));
    return;
  }
  Show(status);
  dialog_->raise();
  dialog_->activateWindow();
}

std::optional<int> ToleranceDialog::TakeSamples() {
  if (!dialog_) return std::nullopt;
  double samples = design_.parts.sampleCount;
  if (!TakeFieldNumber(Child<QLineEdit>(dialog_, "TOLERANCE_SAMPLES"), samples)) return std::nullopt;
  if (!IsUsableSampleCount(samples)) {
    ShowMessage(dialog_, QStringLiteral("The samples must be a whole number from 1 to %1.").arg(kMostSampleCount),
                QStringLiteral("ERROR"), QMessageBox::Warning);
    return std::nullopt;
  }
  return static_cast<int>(samples);
}

void ToleranceDialog::Show(const ToleranceStatus& status) {
  if (!dialog_) return;
  Child<QLabel>(dialog_, "TOLERANCE_CRITERION")->setText(CriterionText(design_, DesignCriterion(design_)));
  Child<QAbstractButton>(dialog_, "TOLERANCE_RUN")->setEnabled(!status.running);
  Child<QAbstractButton>(dialog_, "TOLERANCE_STOP")->setEnabled(status.running);
  Child<QAbstractButton>(dialog_, "SHOW_TOLERANCE_CLOUD")->setChecked(status.cloudShown);
  auto* bar = Child<QProgressBar>(dialog_, "TOLERANCE_PROGRESS");
  auto* yield = Child<QLabel>(dialog_, "TOLERANCE_YIELD");
  auto* detail = Child<QLabel>(dialog_, "TOLERANCE_DETAIL");
  if (status.running) {
    bar->setValue(status.total > 0 ? static_cast<int>(100LL * status.done / status.total) : 0);
    yield->setText(QStringLiteral("Yield: running"));
    detail->setText(QStringLiteral("%1 of %2 samples done.").arg(status.done).arg(status.total));
  } else if (status.result && status.outOfDate) {
    bar->setValue(0);
    yield->setText(QStringLiteral("Yield: out of date"));
    detail->setText(QStringLiteral("The design has changed since the run: run again for its yield."));
  } else if (status.result) {
    bar->setValue(100);
    yield->setText(YieldText(*status.result));
    detail->setText(YieldDetailText(design_, *status.result));
  } else {
    bar->setValue(0);
    yield->setText(status.cancelled ? QStringLiteral("Yield: cancelled") : QStringLiteral("Yield: not run"));
    detail->setText(status.cancelled ? QStringLiteral("The run was cancelled; nothing of it is kept.") : QString());
  }
}

}  // namespace kestrand
