// app/dialogs/units_dialog.cpp: UNITS_DIALOG and the rescaling of the design to new units.
#include "app/dialogs/units_dialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_area.h"
#include "app/main_window/value_field.h"
#include "design/units.h"
#include "schematic/editing.h"
#include "schematic/value_texts.h"

namespace kestrand {
namespace {

// The buttons of the unit indices 0, 1, 2 (and 3) of each family, with its last index.
struct FamilyButtons {
  std::array<const char*, kLastFrequencyUnit + 1> names;
  int lastUnit;
};

constexpr FamilyButtons kRadioButtons[3] = {
    {{"HERTZ_RADIO_BUTTON", "KILO_HERTZ_RADIO_BUTTON", "MEGA_HERTZ_RADIO_BUTTON",
      "GIGA_HERTZ_RADIO_BUTTON"},
     kLastFrequencyUnit},
    {{"MICRO_FARADS_RADIO_BUTTON", "NANO_FARADS_RADIO_BUTTON", "PICO_FARADS_RADIO_BUTTON"},
     kLastCapacitanceUnit},
    {{"MILLI_HENRIES_RADIO_BUTTON", "MICRO_HENRIES_RADIO_BUTTON", "NANO_HENRIES_RADIO_BUTTON"},
     kLastInductanceUnit},
};

}  // namespace

void UnitsDialog::Open() {
  QDialog* dialog = LoadDialog(main_, QStringLiteral("UNITS_DIALOG"), kHelpUnits);
  if (!dialog) return;
  dialog_ = dialog;
  pending_ = {design_.frequencyUnit, design_.capacitanceUnit, design_.inductanceUnit};
  QWidget* focus = nullptr;
  for (std::size_t family = 0; family < pending_.size(); ++family) {
    const int unit = pending_[family];
    if (unit < 0 || unit > kRadioButtons[family].lastUnit) continue;
    auto* button = dialog->findChild<QAbstractButton*>(
        QLatin1String(kRadioButtons[family].names[static_cast<std::size_t>(unit)]));
    if (!button) continue;
    button->setChecked(true);
    if (!focus) focus = button;
  }
  OpenCentred(dialog, &main_, focus);
}

void UnitsDialog::SetPending(UnitFamily family, QObject* radio) {
  bool isNumber = false;
  const int unit = radio->property(kButtonValueProperty).toInt(&isNumber);
  const auto row = static_cast<std::size_t>(family);
  if (isNumber && unit >= 0 && unit <= kRadioButtons[row].lastUnit) pending_[row] = unit;
}

void UnitsDialog::Confirm() {
  ChangeUnits(design_, pending_[0], pending_[1], pending_[2]);
  const MainFields& fields = main_.fields();
  ShowNumber(fields.lowFreq, design_.lowFrequency);
  ShowNumber(fields.hiFreq, design_.highFrequency);
  if (dialog_) dialog_->accept();
  main_.PostRecomputeRequest();
  main_.valueArea().LoadValueFields();
  fields.lowerPrompt->setText(QString::fromStdString(FrequencyPromptText(true, design_.frequencyUnit, false)));
  fields.upperPrompt->setText(QString::fromStdString(FrequencyPromptText(false, design_.frequencyUnit, false)));
  main_.valueArea().UpdateHelpPromptForFocus();
}

void UnitsDialog::Cancel() {
  if (dialog_) dialog_->reject();
}

}  // namespace kestrand
