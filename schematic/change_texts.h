// schematic/change_texts.h: what a change of the design is called in the Edit menu ("Undo Drag
// C1", "Undo Delete L2", "Undo Show Impedance Grid"), found by comparing the design before and
// after it.
#pragma once
#include <string>

#include "design/design.h"

namespace kestrand {

// How the user made a change, when the name should say so.
enum class ChangeVerb { None, Type, Tune, Drag };

struct DesignChange {
  // The one thing a value change touched: a component ("C1", "TL2", "L1/C1") or a field of the
  // design ("Source Impedance", "Lower Frequency"); empty for any other change.
  std::string subject;
  // The change as a whole: "Add C1", "Insert R1", "Delete L2", "Replace C1 with L1", "Units",
  // "Show Impedance Grid", ..., "C1" or a field's name for a value, "Change Design" for anything
  // else.
  std::string description;
  // Which single value changed (a component's value or a numeric field of the design), so that
  // tune steps of one value can be told from those of another; -1 for any other change.
  int valueKey = -1;
};

// The change from before to after. The checks go from the widest to the narrowest, and the first
// that differs names the change: units, the network's slots and kinds, the components' values, then
// the design's fields in the order of the settings file.
DesignChange DescribeChange(const Design& before, const Design& after);

// The name of the change for the Edit menu: "Type C1", "Tune Lower Frequency", "Drag C1" for a
// change with a subject made that way, else the description.
std::string ChangeText(ChangeVerb verb, const DesignChange& change);

}  // namespace kestrand
