// app/main_window/readout_fields.h: the labels that show readouts: a fixed width, and a text too
// wide for it shown in full as the tip.
#pragma once
#include <string>

class QLabel;

namespace kestrand {

// The readout keeps the width of the widest readout text, so that the chart beside it never moves
// under the cursor as the figures change; the definition's tip is kept for ShowReadout.
void FixReadoutWidth(QLabel* readout);

// A text wider than the readout (an impedance of millions of ohms) ends in an ellipsis and shows in
// full as the readout's tip.
void ShowReadout(QLabel* readout, const std::string& text);

}  // namespace kestrand
