// app/dialogs/touchstone_export.h: "Export Touchstone..." of the File menu: the last sweep written
// as a Touchstone file, the input reflection (.s1p) or the matching network itself (.s2p).
#pragma once
#include <string>

#include "design/design.h"
#include "design/evaluation.h"

class QWidget;

namespace kestrand {

// Asks for a file name ("Touchstone (*.s1p *.s2p)", .s1p added to a name without a suffix) and
// writes the sweep as TouchstoneExportText does, the header naming the design by the leaf of
// designPath ("(unsaved)" when empty) and the time of writing. A name that ends in neither .s1p
// nor .s2p, or a file that cannot be written, is reported in a message box ("ERROR") and nothing
// is written.
void ExportTouchstoneFile(QWidget* owner, const Design& design, const SweepResult& sweep,
                          const std::string& designPath);

}  // namespace kestrand
