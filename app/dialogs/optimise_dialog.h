// app/dialogs/optimise_dialog.h: the optimise dialog (Edit > Optimise...): which values of the
// network vary and within which bounds, the bands and their weights, and the band optimiser run on
// a thread of its own while the window stays responsive; its result goes into the strip as one
// step.
#pragma once
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <vector>

#include "design/design.h"
#include "matching/band_optimiser.h"

class QThread;

namespace kestrand {

class MainWindow;

class OptimiseDialog : public QObject {
  Q_OBJECT

 public:
  OptimiseDialog(MainWindow& main, Design& design);
  ~OptimiseDialog() override;

  // ShowOptimiseDialog: one row per positive value of the network, ticked when it varies by
  // default, with bounds a factor of 10 either way; one band, the target band (the sweep without
  // one), of weight 1.
  void Open();
  // OptimiseStartButton: reads the rows and the bands; a value or band that cannot be used is
  // reported and nothing runs. Otherwise the optimiser runs on its own copy of the design, off the
  // window's thread, and the progress bar and the best worst-case return loss follow it. With
  // "Standard values only" ticked (offered while a family keeps a series) the optimum is kept to
  // standard values, which enter the strip whenever they differ from the values in force.
  void Start();
  // OptimiseCancelButton (and closing the dialog while it runs): stops the search, which keeps
  // the best values found.
  void Cancel();
  // OptimiseAddBand / OptimiseRemoveBand: a band row more (the sweep, weight 1), the current one
  // less.
  void AddBand();
  void RemoveBand();

  QDialog* dialog() const { return dialog_; }
  bool running() const { return thread_ != nullptr; }
  const OptimiseResult& result() const { return result_; }

 signals:
  // The search has ended and its result is in the design (or was refused: result().error).
  void Finished();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowProgress();
  void SearchEnded();
  void ShowRows();
  void SetRunning(bool running);
  bool StandardValuesOnly() const;  // the box ticked, and offered
  bool ChangesValues() const;       // the result differs from the values in force

  MainWindow& main_;
  Design& design_;
  QPointer<QDialog> dialog_;
  std::vector<VariableValue> offered_;  // one per row of the value table
  std::vector<VariableValue> varied_;   // those of the search running or last run
  bool standardRun_ = false;            // whether that search keeps to standard values
  QThread* thread_ = nullptr;
  QTimer progressTimer_;
  OptimiseResult result_;  // written by the search's thread, read once it has ended
  // What the search's thread tells the window's.
  std::atomic<bool> cancelRequested_{false};
  std::atomic<int> evaluations_{0};
  std::atomic<int> evaluationLimit_{1};
  std::atomic<double> best_{1.0};
};

}  // namespace kestrand
