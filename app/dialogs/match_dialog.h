// app/dialogs/match_dialog.h: the match dialog (Edit > Match...): the networks of the chosen forms
// that match the load at a chosen frequency, each shown on the chart when selected (the design
// stays as it is until then), and the one the user takes put in the strip as one step.
#pragma once
#include <QDialog>
#include <QPointer>

#include "design/design.h"
#include "matching/synthesis.h"

class QObject;

namespace kestrand {

class MainWindow;

class MatchDialog {
 public:
  MatchDialog(MainWindow& main, Design& design) : main_(main), design_(design) {}

  // ShowMatchDialog: the frequency is the middle of the target band (of the sweep without one),
  // the loaded Q 5, every form chosen; the networks are found at once and the first is shown.
  void Open();
  // MatchFindButton, MatchSettingsChanged: the networks found again for the frequency, the Q and
  // the forms in the dialog; a field without a number keeps its value and is marked.
  void Find();
  // MatchUseButton: the network selected goes into the strip in place of the design's network, as
  // one step, and the dialog closes. Nothing selected: a beep.
  void Use();

  QDialog* dialog() const { return dialog_; }
  const SynthesisResult& found() const { return found_; }
  // The frequency the networks match at, hertz.
  double frequencyHz() const { return frequencyHz_; }

 private:
  // The chart and the plot show the design with the network of row in place of its own; row -1
  // shows the design again.
  void Preview(int row);

  MainWindow& main_;
  Design& design_;
  QPointer<QDialog> dialog_;
  SynthesisResult found_;
  double frequencyHz_ = 0.0;
  double loadedQ_ = kDefaultLoadedQ;
};

}  // namespace kestrand
