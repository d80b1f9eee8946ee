// design/design_snapshot.h: a design compared and put back as a whole, for undo: what counts as a
// change of the design, and what a restored snapshot leaves as it is.
#pragma once
#include <memory>
#include <optional>

#include "design/design.h"

namespace kestrand {

// Whether a and b are the same number to the bit: a NaN equals itself, -0 differs from 0.
bool SameBits(double a, double b);

// The same Touchstone load: the one shared load or none in both, or loads read from the same bytes
// of the same file.
bool SameTouchstoneLoad(const std::shared_ptr<const TouchstoneLoad>& a,
                        const std::shared_ptr<const TouchstoneLoad>& b);

// The same band and the same limit, or neither in both; edges and values to the bit.
bool SameBand(const std::optional<TargetBand>& a, const std::optional<TargetBand>& b);
bool SameLimit(const std::optional<MatchLimit>& a, const std::optional<MatchLimit>& b);

// The same design frequency typed by the user, or none in both (the sweep's centre), to the bit.
bool SameDesignFrequency(const std::optional<double>& a, const std::optional<double>& b);

// Whether a and b are the same design as the user edits it: the components of all ten slots, the
// network's end, the terminations, the sweep, the units, the display and overlay options, the
// complex load and the Touchstone load, the locus option, the band and the limit, the label,
// strip-value and smoothing options, the design frequency and the extension lines kept from a
// file. Not counted: the selection, insert mode and
// the tune step (modes of the editor, not of the network), the about-box flag and the numbering
// counters (working state). Numbers compare by their bits, so a NaN read from a file equals
// itself; a Touchstone load read again from the same bytes of the same file is the same load.
bool SameDesign(const Design& a, const Design& b);

// Makes design the snapshot's design, selection and numbering counters included, keeping its own
// insert mode, tune step and about-box flag; the selection is kept within 0..lastSlot.
void RestoreDesign(Design& design, const Design& snapshot);

}  // namespace kestrand
