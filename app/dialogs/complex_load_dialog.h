// app/dialogs/complex_load_dialog.h: the complex-load dialog: the 15 rows of frequency, resistance and
// reactance of the load table, and their impedance files.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "design/design.h"
#include "design/measured_load.h"

class QAbstractButton;
class QLabel;
class QLineEdit;

namespace kestrand {

class MainWindow;

// The text a complex-load field shows for value: seven significant digits when they give the
// value back, else as many more as it takes (up to 17), so that the field holds it to the bit.
QString ComplexLoadFieldText(double value);

class ComplexLoadDialog {
 public:
  ComplexLoadDialog(MainWindow& main, Design& design) : main_(main), design_(design) {}

  // ShowComplexLoadDialog: the 45 fields show the table, the note says which load is in force.
  void Open();
  // ComplexLoadOKButton: the fields become the table, the dialog closes, the chart is recomputed.
  // A field whose text holds no number keeps its value and is marked, and the dialog stays. A
  // Touchstone file imported since the dialog opened becomes the design's load and is put in force
  // (UseTouchstoneLoad); one removed leaves the design, and the table is the complex load again.
  void Confirm();
  // ImportTouchstoneFile: reads a Touchstone file chosen by the user; the fields show it at 15
  // frequencies, disabled while it is the load. A file that cannot be used is reported with the
  // reader's message and changes nothing; the reader's warnings are shown after a good one.
  void ImportTouchstone();
  // RemoveTouchstoneFile: the Touchstone file is no longer the load; its 15 rows stay, to edit.
  void RemoveTouchstone();
  // LoadComplexTermFile: an impedance file replaces the table, and the fields show it; the chart
  // follows at its next sweep. Not while a Touchstone file is the load (the button is disabled).
  void LoadFile();
  // SaveComplexTermFile: the fields become the table, which is written to an impedance file;
  // nothing is written while a field holds no number.
  void SaveFile();

  QDialog* dialog() const { return dialog_; }
  // The fields of row (0..14): frequency, resistance, reactance.
  std::array<QLineEdit*, 3> rowFields(int row) const;

 private:
  void ShowTable();
  void ShowRows(const ComplexLoadTable& table);
  // The note, the rows and the buttons follow the Touchstone load the dialog holds.
  void ShowTouchstoneState();
  // The fields into the table; false when one held no number (it keeps its value, marked).
  bool TakeFields();

  MainWindow& main_;
  Design& design_;
  QPointer<QDialog> dialog_;
  std::array<std::array<QLineEdit*, 3>, kComplexLoadRows> fields_{};
  QLabel* touchstoneNote_ = nullptr;
  QAbstractButton* removeButton_ = nullptr;
  QAbstractButton* loadButton_ = nullptr;
  // The Touchstone load as OK will leave it, and whether it differs from the design's.
  std::shared_ptr<const TouchstoneLoad> touchstone_;
  bool touchstoneChanged_ = false;
};

}  // namespace kestrand
