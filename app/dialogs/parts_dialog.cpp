// app/dialogs/parts_dialog.cpp: PARTS_DIALOG.
#include "app/dialogs/parts_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cmath>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_field.h"
#include "app/shell/messages.h"
#include "design/part_elements.h"
#include "design/units.h"

namespace kestrand {
namespace {

constexpr const char* kFamilyPrefixes[kPartFamilyCount] = {"INDUCTOR", "CAPACITOR", "RESISTOR"};
constexpr const char* kFamilyWords[kPartFamilyCount] = {"inductors", "capacitors", "resistors"};

// The fields of one row: a family's, or one part of the selected component's (which has no series).
struct RowFields {
  QComboBox* series = nullptr;
  QLineEdit* q = nullptr;
  QLineEdit* qFrequency = nullptr;
  QComboBox* law = nullptr;
  QLineEdit* selfResonance = nullptr;
  QLineEdit* tolerance = nullptr;
  QLineEdit* voltageRating = nullptr;
  QLineEdit* currentRating = nullptr;
};

RowFields FindRow(QDialog* dialog, const QString& prefix) {
  auto edit = [&](const char* field) { return dialog->findChild<QLineEdit*>(prefix + QLatin1String(field)); };
  auto choice = [&](const char* field) { return dialog->findChild<QComboBox*>(prefix + QLatin1String(field)); };
  return {choice("_SERIES"), edit("_Q"), edit("_Q_FREQUENCY"), choice("_Q_LAW"), edit("_SRF"),
          edit("_TOLERANCE"), edit("_VOLTAGE_RATING"), edit("_CURRENT_RATING")};
}

QString OwnPrefix(int part) { return QStringLiteral("OWN_%1").arg(part + 1); }

// Shows value in field, or leaves it empty for nothing.
void ShowOptional(QLineEdit* field, std::optional<double> value) {
  if (value) {
    ShowNumber(field, *value);
  } else {
    field->clear();
  }
}

// An empty field is nothing; any other text must hold a number, else the field is marked and
// *taken is cleared.
std::optional<double> TakeOptional(QLineEdit* field, bool* taken) {
  if (field->text().trimmed().isEmpty()) return std::nullopt;
  const std::optional<double> number = FieldNumber(field);
  if (!number) {
    MarkNoNumber(field);
    *taken = false;
  }
  return number;
}

// The problems with a model, tolerance and ratings of `who` ("inductors", "L1").
QString ProblemsOf(const QString& who, const PartModel* model, std::optional<double> tolerance,
                   std::optional<double> voltage, std::optional<double> current) {
  QString message;
  if (model) {
    if (!(model->q >= 0)) message += QStringLiteral("The Q of %1 cannot be less than 0.\n").arg(who);
    if (!(model->qFrequencyHz > 0))
      message += QStringLiteral("The frequency of the Q of %1 must be above 0.\n").arg(who);
    if (!(model->selfResonanceHz >= 0))
      message += QStringLiteral("The self-resonant frequency of %1 cannot be less than 0.\n").arg(who);
  }
  if (tolerance && !(*tolerance >= 0 && *tolerance < 100))
    message += QStringLiteral("The tolerance of %1 must be at least 0 and below 100 %.\n").arg(who);
  if ((voltage && !(*voltage >= 0)) || (current && !(*current >= 0)))
    message += QStringLiteral("The ratings of %1 cannot be less than 0.\n").arg(who);
  return message;
}

}  // namespace

void PartsDialog::Open() {
  QDialog* dialog = LoadDialog(main_, QStringLiteral("PARTS_DIALOG"), kHelpParts);
  if (!dialog) return;
  dialog_ = dialog;
  const double scale = UnitScale(design_.frequencyUnit);
  const QString unit = QString::fromUtf8(FrequencyUnitName(design_.frequencyUnit).data());
  for (const char* header : {"Q_FREQUENCY_HEADER", "OWN_Q_FREQUENCY_HEADER"})
    dialog->findChild<QLabel*>(QLatin1String(header))->setText(QStringLiteral("Q at (%1)").arg(unit));
  for (const char* header : {"SRF_HEADER", "OWN_SRF_HEADER"})
    dialog->findChild<QLabel*>(QLatin1String(header))->setText(QStringLiteral("Self-resonance (%1)").arg(unit));

  for (int f = 0; f < kPartFamilyCount; ++f) {
    const FamilyOptions& family = design_.parts.families[static_cast<std::size_t>(f)];
    const RowFields row = FindRow(dialog, QLatin1String(kFamilyPrefixes[f]));
    row.series->setCurrentIndex(static_cast<int>(family.series));
    if (row.q) {
      ShowNumber(row.q, family.model.q);
      ShowNumber(row.qFrequency, family.model.qFrequencyHz / scale);
      row.law->setCurrentIndex(family.model.law == QLaw::SquareRoot ? 1 : 0);
      ShowNumber(row.selfResonance, family.model.selfResonanceHz / scale);
    }
    ShowNumber(row.tolerance, family.tolerancePercent);
    ShowNumber(row.voltageRating, family.voltageRating);
    ShowNumber(row.currentRating, family.currentRating);
  }

  const Component& component = SelectedComponent(design_);
  const std::span<const PartFamily> parts = PartsOfKind(component.kind);
  QString names;
  for (int i = 0; i < 2; ++i) {
    const RowFields row = FindRow(dialog, OwnPrefix(i));
    auto* name = dialog->findChild<QLabel*>(OwnPrefix(i) + QStringLiteral("_NAME"));
    const bool present = i < static_cast<int>(parts.size());
    for (QWidget* widget : std::initializer_list<QWidget*>{name, row.q, row.qFrequency, row.law, row.selfResonance,
                                                           row.tolerance, row.voltageRating, row.currentRating})
      widget->setVisible(present);
    if (!present) continue;
    const PartFamily family = parts[static_cast<std::size_t>(i)];
    const PartOverrides& own = component.parts[static_cast<std::size_t>(family)];
    const QString partName = QString::fromStdString(PartName(component, family));
    names += (names.isEmpty() ? QString() : QStringLiteral(" and ")) + partName;
    name->setText(partName + QLatin1Char(':'));
    const bool reactive = family != PartFamily::Resistor;
    for (QWidget* widget : std::initializer_list<QWidget*>{row.q, row.qFrequency, row.law, row.selfResonance})
      widget->setEnabled(reactive);
    // Of its own model, the fields that differ from the family's; the others take the family's.
    const PartModel& shared = FamilyOf(design_.parts, family).model;
    const std::optional<PartModel> model = own.model;
    auto differing = [&](double PartModel::*field, double divisor) -> std::optional<double> {
      if (!model || (*model).*field == shared.*field) return std::nullopt;
      return (*model).*field / divisor;
    };
    ShowOptional(row.q, differing(&PartModel::q, 1.0));
    ShowOptional(row.qFrequency, differing(&PartModel::qFrequencyHz, scale));
    row.law->setCurrentIndex(model && model->law != shared.law ? (model->law == QLaw::SquareRoot ? 2 : 1) : 0);
    ShowOptional(row.selfResonance, differing(&PartModel::selfResonanceHz, scale));
    ShowOptional(row.tolerance, own.tolerancePercent);
    ShowOptional(row.voltageRating, own.voltageRating);
    ShowOptional(row.currentRating, own.currentRating);
  }
  auto* group = dialog->findChild<QGroupBox*>(QStringLiteral("OWN_GROUP"));
  group->setEnabled(!parts.empty());
  group->setTitle(parts.empty()
                      ? QStringLiteral("Selected component: it has no inductor, capacitor or resistor")
                      : QStringLiteral("Selected component: the own values of %1 (empty fields take the family's)")
                            .arg(names));

  dialog->findChild<QAbstractButton*>(QStringLiteral("REAL_PARTS_CHECK"))->setChecked(design_.parts.realParts);
  ShowNumber(dialog->findChild<QLineEdit*>(QStringLiteral("DRIVE_POWER")), design_.parts.drivePower);
  ShowNumber(dialog->findChild<QLineEdit*>(QStringLiteral("SAMPLE_COUNT")), design_.parts.sampleCount);
  if (auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("PARTS_CANCEL_BUTTON")))
    QObject::connect(cancel, &QAbstractButton::clicked, dialog, &QDialog::reject);
  OpenCentred(dialog, &main_, FindRow(dialog, QLatin1String(kFamilyPrefixes[0])).series);
}

void PartsDialog::Confirm() {
  if (!dialog_) return;
  const double scale = UnitScale(design_.frequencyUnit);
  PartOptions options = design_.parts;
  bool taken = true;
  QString problems;
  auto take = [&](QLineEdit* field, double& value) { taken = TakeFieldNumber(field, value) && taken; };

  for (int f = 0; f < kPartFamilyCount; ++f) {
    FamilyOptions& family = options.families[static_cast<std::size_t>(f)];
    const RowFields row = FindRow(dialog_, QLatin1String(kFamilyPrefixes[f]));
    family.series = static_cast<StandardSeries>(std::clamp(row.series->currentIndex(), 0, kStandardSeriesCount - 1));
    if (row.q) {
      double qFrequency = family.model.qFrequencyHz / scale, resonance = family.model.selfResonanceHz / scale;
      take(row.q, family.model.q);
      take(row.qFrequency, qFrequency);
      take(row.selfResonance, resonance);
      family.model.qFrequencyHz = qFrequency * scale;
      family.model.selfResonanceHz = resonance * scale;
      family.model.law = row.law->currentIndex() == 1 ? QLaw::SquareRoot : QLaw::Constant;
    }
    take(row.tolerance, family.tolerancePercent);
    take(row.voltageRating, family.voltageRating);
    take(row.currentRating, family.currentRating);
    problems += ProblemsOf(QLatin1String(kFamilyWords[f]), row.q ? &family.model : nullptr, family.tolerancePercent,
                           family.voltageRating, family.currentRating);
  }

  Component& component = SelectedComponent(design_);
  ComponentParts own = component.parts;
  const std::span<const PartFamily> parts = PartsOfKind(component.kind);
  for (int i = 0; i < static_cast<int>(parts.size()) && i < 2; ++i) {
    const PartFamily family = parts[static_cast<std::size_t>(i)];
    PartOverrides& overrides = own[static_cast<std::size_t>(family)];
    const RowFields row = FindRow(dialog_, OwnPrefix(i));
    overrides.tolerancePercent = TakeOptional(row.tolerance, &taken);
    overrides.voltageRating = TakeOptional(row.voltageRating, &taken);
    overrides.currentRating = TakeOptional(row.currentRating, &taken);
    if (family != PartFamily::Resistor) {
      const std::optional<double> q = TakeOptional(row.q, &taken);
      const std::optional<double> qFrequency = TakeOptional(row.qFrequency, &taken);
      const std::optional<double> resonance = TakeOptional(row.selfResonance, &taken);
      const int law = row.law->currentIndex();
      overrides.model.reset();
      // Any field given makes the part's own model; the rest of it is the family's.
      if (q || qFrequency || resonance || law > 0) {
        PartModel model = FamilyOf(options, family).model;
        if (q) model.q = *q;
        if (qFrequency) model.qFrequencyHz = *qFrequency * scale;
        if (resonance) model.selfResonanceHz = *resonance * scale;
        if (law > 0) model.law = law == 2 ? QLaw::SquareRoot : QLaw::Constant;
        overrides.model = model;
      }
    }
    problems += ProblemsOf(QString::fromStdString(PartName(component, family)),
                           overrides.model ? &*overrides.model : nullptr, overrides.tolerancePercent,
                           overrides.voltageRating, overrides.currentRating);
  }

  options.realParts = dialog_->findChild<QAbstractButton*>(QStringLiteral("REAL_PARTS_CHECK"))->isChecked();
  take(dialog_->findChild<QLineEdit*>(QStringLiteral("DRIVE_POWER")), options.drivePower);
  double samples = options.sampleCount;
  take(dialog_->findChild<QLineEdit*>(QStringLiteral("SAMPLE_COUNT")), samples);
  if (!(options.drivePower > 0)) problems += QStringLiteral("The drive must be above 0 W.\n");
  if (!IsUsableSampleCount(samples)) {
    problems += QStringLiteral("The samples must be a whole number from 1 to %1.\n").arg(kMostSampleCount);
  } else {
    options.sampleCount = static_cast<int>(samples);
  }
  if (!taken) return;
  if (!problems.isEmpty()) {
    ShowMessage(dialog_, problems, QStringLiteral("ERROR"), QMessageBox::Warning);
    return;
  }
  design_.parts = options;
  component.parts = own;
  dialog_->accept();
  main_.PostRecomputeRequest();
}

}  // namespace kestrand
