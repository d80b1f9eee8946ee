// app/dialogs/complex_load_dialog.cpp: COMPLEX_LOAD_DIALOG and its impedance files.
#include "app/dialogs/complex_load_dialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/dialog_support.h"
#include "app/dialogs/file_dialogs.h"
#include "app/dialogs/help_window.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_field.h"
#include "app/shell/messages.h"
#include "chart/measured_load_display.h"
#include "design/c_format.h"
#include "design/design_snapshot.h"
#include "files/impedance_file.h"
#include "files/touchstone_settings.h"

namespace kestrand {
namespace {

constexpr const char* kFieldNames[3] = {"FREQ_%1", "RES_%1", "REACT_%1"};
constexpr char kImpedanceFilter[] = "Impedance Files (*.IMP)";
constexpr char kImpedanceSuffix[] = "IMP";
// The extensions are matched in any case (the file dialog is told so).
constexpr char kTouchstoneFilter[] = "Touchstone (*.s1p *.z1p *.y1p *.ts)";
// The bits of the value shown, kept for an unedited field, so that it gives back exactly what the
// table held. Bits, because a property set to a value that compares equal (-0 after 0) keeps the
// old one.
constexpr char kShownBits[] = "kestrandShownBits";

void ShowExact(QLineEdit* field, double value) {
  field->setText(ComplexLoadFieldText(value));
  field->setCursorPosition(0);
  field->setProperty(kShownBits, QVariant::fromValue(std::bit_cast<qulonglong>(value)));
  field->setModified(false);
  ClearNoNumberMark(field);
}

// Nothing for an edited text that holds no number.
std::optional<double> ReadField(const QLineEdit* field) {
  const QVariant shown = field->property(kShownBits);
  if (!field->isModified() && shown.isValid()) return std::bit_cast<double>(shown.value<qulonglong>());
  return LeadingNumber(field->text().toStdString());
}

FileDialogRequest ImpedanceFileRequest(QWidget* owner, FileDialogMode mode, const char* caption) {
  return {owner, mode, QLatin1String(caption), QLatin1String(kImpedanceFilter), QLatin1String(kImpedanceSuffix), {}};
}

}  // namespace

QString ComplexLoadFieldText(double value) {
  std::string text;
  for (int digits = 7; digits <= 17; ++digits) {
    text = CFormat("%.*g", digits, value);
    if (const std::optional<double> back = LeadingNumber(text); back && SameBits(*back, value)) break;
  }
  return QString::fromStdString(text);
}

void ComplexLoadDialog::Open() {
  QDialog* dialog = LoadDialog(main_, QStringLiteral("COMPLEX_LOAD_DIALOG"), kHelpComplexLoad);
  if (!dialog) return;
  dialog_ = dialog;
  for (int row = 0; row < kComplexLoadRows; ++row)
    for (int column = 0; column < 3; ++column)
      fields_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          dialog->findChild<QLineEdit*>(QString::fromLatin1(kFieldNames[column]).arg(row));
  if (auto* cancel = dialog->findChild<QAbstractButton*>(QStringLiteral("COMPLEX_LOAD_CANCEL_BUTTON")))
    QObject::connect(cancel, &QAbstractButton::clicked, dialog, &QDialog::reject);
  touchstoneNote_ = dialog->findChild<QLabel*>(QStringLiteral("TOUCHSTONE_NOTE"));
  removeButton_ = dialog->findChild<QAbstractButton*>(QStringLiteral("COMPLEX_LOAD_REMOVE_BUTTON"));
  loadButton_ = dialog->findChild<QAbstractButton*>(QStringLiteral("COMPLEX_LOAD_LOAD_BUTTON"));
  touchstone_ = design_.touchstoneLoad;
  touchstoneChanged_ = false;
  ShowTable();
  ShowTouchstoneState();
  // While the file is the load its rows take no typing, and the focus goes where the tab order starts.
  OpenCentred(dialog, &main_, touchstone_ ? nullptr : fields_[0][0]);
  if (!touchstone_) fields_[0][0]->selectAll();
}

std::array<QLineEdit*, 3> ComplexLoadDialog::rowFields(int row) const {
  if (!dialog_ || row < 0 || row >= kComplexLoadRows) return {};
  return fields_[static_cast<std::size_t>(row)];
}

void ComplexLoadDialog::ShowTable() { ShowRows(design_.complexLoad); }

void ComplexLoadDialog::ShowRows(const ComplexLoadTable& table) {
  for (std::size_t row = 0; row < fields_.size(); ++row) {
    const ComplexLoadRow& values = table[row];
    ShowExact(fields_[row][0], values.frequencyMHz);
    ShowExact(fields_[row][1], values.resistance);
    ShowExact(fields_[row][2], values.reactance);
  }
}

void ComplexLoadDialog::ShowTouchstoneState() {
  const bool measured = touchstone_ != nullptr;
  // A file imported here is put in force by OK.
  const bool inForce = design_.useComplexLoad != 0 || (measured && touchstoneChanged_);
  if (touchstoneNote_)
    touchstoneNote_->setText(QString::fromStdString(ComplexLoadNoteText(touchstone_.get(), inForce)));
  // The rows stand in for the file: they cannot be typed while it is the load.
  for (const std::array<QLineEdit*, 3>& row : fields_)
    for (QLineEdit* field : row) field->setEnabled(!measured);
  if (removeButton_) removeButton_->setEnabled(measured);
  if (loadButton_) loadButton_->setEnabled(!measured);
}

bool ComplexLoadDialog::TakeFields() {
  std::vector<QLineEdit*> refused;
  for (std::size_t row = 0; row < fields_.size(); ++row) {
    ComplexLoadRow& values = design_.complexLoad[row];
    double* const columns[] = {&values.frequencyMHz, &values.resistance, &values.reactance};
    for (std::size_t column = 0; column < 3; ++column) {
      QLineEdit* field = fields_[row][column];
      if (const std::optional<double> number = ReadField(field)) {
        *columns[column] = *number;
      } else {
        refused.push_back(field);
      }
    }
  }
  if (refused.empty()) return true;
  ShowTable();
  for (QLineEdit* field : refused) MarkNoNumber(field);
  return false;
}

void ComplexLoadDialog::Confirm() {
  if (!dialog_ || !TakeFields()) return;
  if (touchstoneChanged_) {
    if (touchstone_) {
      UseTouchstoneLoad(design_, touchstone_);
    } else {
      design_.touchstoneLoad.reset();
    }
    main_.BringControlsInLine();
  }
  dialog_->accept();
  main_.PostRecomputeRequest();
}

void ComplexLoadDialog::ImportTouchstone() {
  if (!dialog_) return;
  const QString path = ChooseFile({dialog_, FileDialogMode::Open, QStringLiteral("Import Touchstone File"),
                                   QLatin1String(kTouchstoneFilter), QString(), {}});
  if (path.isEmpty() || !dialog_) return;
  std::shared_ptr<const TouchstoneLoad> load;
  std::vector<std::string> warnings;
  const FileResult result = ImportTouchstoneLoad(QFile::encodeName(path).toStdString(), load, warnings);
  if (!result.ok) {
    ShowMessage(dialog_, result.message, result.caption, QMessageBox::Warning);
    return;
  }
  touchstone_ = std::move(load);
  touchstoneChanged_ = true;
  ShowRows(ResampledLoadTable(touchstone_->load));
  ShowTouchstoneState();
  if (!warnings.empty()) {
    std::string text;
    for (const std::string& warning : warnings) text += (text.empty() ? "" : "\n") + warning;
    ShowMessage(dialog_, text, "WARNING", QMessageBox::Warning);
  }
}

void ComplexLoadDialog::RemoveTouchstone() {
  if (!dialog_ || !touchstone_) return;
  touchstone_.reset();
  touchstoneChanged_ = design_.touchstoneLoad != nullptr;
  ShowTouchstoneState();
}

void ComplexLoadDialog::LoadFile() {
  if (!dialog_ || touchstone_) return;
  const QString path = ChooseFile(ImpedanceFileRequest(dialog_, FileDialogMode::Open, "Load Impedance File"));
  if (path.isEmpty() || !dialog_) return;
  const FileResult result = ReadImpedanceFile(design_.complexLoad, QFile::encodeName(path).toStdString());
  if (result.ok) {
    ShowTable();
  } else {
    ShowMessage(dialog_, result.message, result.caption, QMessageBox::Warning);
  }
  dialog_->update();
}

void ComplexLoadDialog::SaveFile() {
  if (!dialog_) return;
  const QString path = ChooseFile(ImpedanceFileRequest(dialog_, FileDialogMode::Save, "Save Impedance File"));
  if (path.isEmpty() || !dialog_ || !TakeFields()) return;
  const FileResult result = WriteImpedanceFile(design_.complexLoad, QFile::encodeName(path).toStdString());
  if (!result.ok) ShowMessage(dialog_, result.message, result.caption, QMessageBox::Warning);
}

}  // namespace kestrand
