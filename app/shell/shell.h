// app/shell/shell.h: the entries of the program that need Qt: the windows, the chart export and the
// plot export.
#pragma once
#include "app/batch/command_line.h"

namespace kestrand {

// Starts the windows (one instance per user) with the design named on the command line or the
// default settings file, runs until the user quits and returns the exit code.
int RunWindows(int argc, char** argv, const CommandLine& line);

// Draws the chart of the design into a PNG or SVG file without a display. Returns 0, 1 when the
// design or the output cannot be used (the message on standard error), 2 for a wrong output name.
int RunChartExport(int argc, char** argv, const CommandLine& line);

// Draws the frequency plot of the design (return loss, with its band, limit and Bode-Fano limit)
// into a PNG or SVG file without a display; results as RunChartExport.
int RunPlotExport(int argc, char** argv, const CommandLine& line);

}  // namespace kestrand
