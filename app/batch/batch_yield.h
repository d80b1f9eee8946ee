// app/batch/batch_yield.h: the tolerance yield of a design, run without a display.
#pragma once
#include <ostream>
#include <string>

#include "app/batch/command_line.h"
#include "design/design.h"
#include "design/monte_carlo.h"

namespace kestrand {

// What a yield run prints: the samples, the points judged and the limit, then the yield as a
// percentage with one decimal on the last line ("yield: 97.4%").
std::string YieldReportText(const Design& design, const YieldCriterion& criterion,
                            const MonteCarloResult& result);

// Reads the design, runs its tolerance analysis (the samples of the command line, else the
// design's own count) against its criterion (DesignCriterion: its band and limit, else the whole
// sweep and the VSWR circle's value) and prints the report to out. Returns the exit code: 0 done,
// 1 the design could not be read or gives nothing to judge (no sweep point in the band, a VSWR
// circle's value below 1 standing in for a missing limit).
int RunYield(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace kestrand
