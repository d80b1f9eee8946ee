// app/dialogs/parts_dialog.h: the parts dialog: per family the series of standard values, the
// real-part model, the tolerance and the ratings; the selected component's own values; the
// real-parts mode, the drive and the sample count.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>

#include "design/design.h"

namespace kestrand {

class MainWindow;

class PartsDialog {
 public:
  PartsDialog(MainWindow& main, Design& design) : main_(main), design_(design) {}

  // ShowPartsDialog: the fields show the design's options and the selected component's own
  // values where they differ from its family's (frequencies in the design's frequency unit); an
  // empty field of the component takes its family's value.
  void Open();
  // PartsOKButton: the design takes every field; values the analysis cannot use are reported and
  // the dialog stays (a field without a number keeps its value and is marked), otherwise it closes
  // and the chart is recomputed.
  void Confirm();

  QDialog* dialog() const { return dialog_; }

 private:
  MainWindow& main_;
  Design& design_;
  QPointer<QDialog> dialog_;
};

}  // namespace kestrand
