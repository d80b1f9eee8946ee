// app/dialogs/data_dialog.h: the data table dialog: the results of the last sweep in six columns, one row
// per sweep point (and, while the parts are real, the power each dissipates), with the current cell
// in full above the grid, and the save of the table as text; beside it the stress of every
// component at the drive power, and its save.
#pragma once
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include <memory>

#include "design/component_stress.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

class MainWindow;

class DataDialog {
 public:
  DataDialog(MainWindow& main, Design& design, const SweepResult& sweep)
      : main_(main), design_(design), sweep_(sweep), stress_(std::make_shared<StressReport>()) {}

  // ShowDataDialog: the grid gets one row per sweep point as the dialog opens; its cells read the
  // sweep whenever they are drawn.
  void Open();
  // CloseDataDialog.
  void Close();
  // SaveTableDataToFile: asks for a text file and writes the table of the last sweep to it.
  void SaveTable();
  // SetDrivePower: the design takes the drive field's power (above 0 W, else a message) and the
  // stress follows.
  void SetDrive();
  // SaveStressToFile: asks for a text file and writes the stress of the last sweep to it.
  void SaveStress();

  QDialog* dialog() const { return dialog_; }
  QTableView* grid() const { return grid_; }
  QLineEdit* exactPrompt() const { return exact_; }
  QTableView* stressGrid() const { return stressGrid_; }
  const StressReport& stress() const { return *stress_; }

 private:
  // The stress of the last sweep, and the tables that show it.
  void FollowSweep();

  MainWindow& main_;
  Design& design_;
  const SweepResult& sweep_;
  std::shared_ptr<StressReport> stress_;
  QPointer<QTableView> stressGrid_;
  QPointer<QLabel> stressTitle_;
  QPointer<QDialog> dialog_;
  QPointer<QTableView> grid_;
  QPointer<QLineEdit> exact_;
};

}  // namespace kestrand
