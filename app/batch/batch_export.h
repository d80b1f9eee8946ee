// app/batch/batch_export.h: the exports that run without a display.
#pragma once
#include <ostream>

#include "app/batch/command_line.h"
#include "chart/geometry.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

// The chart frame of a chart drawn into a width by height picture.
ChartFrame ChartFrameForSize(int width, int height);

// Reads the design named on the command line into design, as start-up does, takes the Touchstone
// file of --load as its load when one is given (UseTouchstoneLoad), and runs its sweep (the
// numbers only) into result. On failure writes the program's message to err and returns false;
// the reader's warnings, and a read that succeeded with a message (a Touchstone file gone or
// changed), go to err as well.
bool LoadAndEvaluate(const CommandLine& line, Design& design, SweepResult& result,
                     std::ostream& err);

// Runs a table export: reads the design, evaluates it and writes the table text to the output
// file or to out for "-". Returns the exit code: 0 done, 1 the design or the output could not be
// used.
int RunTableExport(const CommandLine& line, std::ostream& out, std::ostream& err);

// Runs a Touchstone export: reads the design, sweeps it and writes the one-port file of its input
// reflection, or for a name ending in .s2p the two-port file of the network. Returns the exit code
// as RunTableExport does.
int RunTouchstoneExport(const CommandLine& line, std::ostream& err);

}  // namespace kestrand
