// app/main_window/design_point_panel.cpp: the design point's field and readouts.
#include "app/main_window/design_point_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cmath>

#include "app/main_window/readout_fields.h"
#include "app/main_window/value_area.h"
#include "app/main_window/value_field.h"
#include "chart/readouts.h"
#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {

DesignPointPanel::DesignPointPanel(Design& design, QWidget& window, ValueArea& values,
                                   std::function<void()> postRecompute)
    : design_(design),
      values_(values),
      postRecompute_(std::move(postRecompute)),
      frequency_(window.findChild<QLineEdit*>(QStringLiteral("DESIGN_FREQ"))),
      prompt_(window.findChild<QLabel*>(QStringLiteral("DESIGN_FREQ_PROMPT"))),
      z_(window.findChild<QLabel*>(QStringLiteral("DESIGN_Z"))),
      returnLoss_(window.findChild<QLabel*>(QStringLiteral("DESIGN_RL"))),
      vswr_(window.findChild<QLabel*>(QStringLiteral("DESIGN_V"))) {
  for (QLabel* readout : {z_, returnLoss_, vswr_}) FixReadoutWidth(readout);
}

void DesignPointPanel::Show(const DesignPoint& point) {
  const std::string unit(FrequencyUnitName(design_.frequencyUnit));
  prompt_->setText(QString::fromStdString(CFormat("Freq (%s):", unit.c_str())));
  // What the user is typing stays until Enter or leaving the field.
  if (!FieldChanged(frequency_)) ShowNumber(frequency_, point.frequencyHz / UnitScale(design_.frequencyUnit));
  const DesignPointTexts texts = ShowDesignPoint(point);
  ShowReadout(z_, texts.z);
  ShowReadout(returnLoss_, texts.returnLoss);
  ShowReadout(vswr_, texts.vswr);
}

void DesignPointPanel::SetDesignFrequency(QLineEdit* field, UserCode) {
  if (!FieldChanged(field)) return;
  const double scale = UnitScale(design_.frequencyUnit);
  if (field->text().trimmed().isEmpty()) {
    design_.designFrequencyHz.reset();
  } else {
    double inUnit = DesignFrequencyHz(design_) / scale;
    if (!values_.TakeNumbers({{field, &inUnit}})) return;  // kept, marked, and said why
    const double hertz = inUnit * scale;
    if (std::isfinite(hertz) && hertz > 0) {
      design_.designFrequencyHz = hertz;
    } else {
      design_.designFrequencyHz.reset();
    }
  }
  // The sweep that follows shows the frequency taken.
  ClearChanged(field);
  postRecompute_();
}

}  // namespace kestrand
