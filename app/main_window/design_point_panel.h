// app/main_window/design_point_panel.h: the design point beside the cursor readouts: the design
// frequency, which the user may set, and the input impedance, return loss and VSWR there after
// every sweep.
#pragma once
#include <functional>

#include "app/shell/ui_loader.h"
#include "design/design.h"
#include "design/design_point.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace kestrand {

class ValueArea;

class DesignPointPanel {
 public:
  // Finds DESIGN_FREQ, its prompt and the three readouts in window; values takes typed numbers;
  // postRecompute asks for a sweep.
  DesignPointPanel(Design& design, QWidget& window, ValueArea& values, std::function<void()> postRecompute);

  // After a sweep: the design frequency in the design's unit (unless the user is editing it), its
  // prompt with the unit's name, and the readouts of point.
  void Show(const DesignPoint& point);

  // SetDesignFrequency, on Enter or on leaving an edited field: the number typed (in the design's
  // unit) becomes the design frequency; an empty field, or a number not above 0, gives the design
  // point back to the centre of the sweep; a text without a number keeps the frequency, marked,
  // and the help line says so. An unedited field does nothing.
  void SetDesignFrequency(QLineEdit* field, UserCode code);

  QLineEdit* field() const { return frequency_; }

 private:
  Design& design_;
  ValueArea& values_;
  std::function<void()> postRecompute_;
  QLineEdit* frequency_;
  QLabel* prompt_;
  QLabel* z_;
  QLabel* returnLoss_;
  QLabel* vswr_;
};

}  // namespace kestrand
