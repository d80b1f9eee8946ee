// app/batch/batch_optimise.h: the band optimiser in batch mode: a design read, its network
// optimised over a band, the worst return loss printed before and after, the result written.
#pragma once
#include <ostream>

#include "app/batch/command_line.h"

namespace kestrand {

// Runs "--optimise DESIGN OUT [--band LOW:HIGH] [--load FILE]": reads DESIGN as the exports do
// (with the Touchstone load of --load in force when given), varies every
// value of its network that shapes the match (within a factor of 10 of its value) for the best
// worst |gamma| over the sweep points inside the band (LOW and HIGH in the design's frequency
// unit; without --band the design's own band, and the whole sweep when it has none), writes the design to OUT and prints to out the band and
// the worst return loss before and after (of the design as OUT holds it, read back). Returns 0,
// or 1 with the message on err and nothing written when the design cannot be read, the request
// is refused (no value to vary, a band outside the sweep) or OUT cannot be written.
int RunOptimise(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace kestrand
