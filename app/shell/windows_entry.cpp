// app/shell/windows_entry.cpp: the two C entries of the windows library, through which the program
// runs the windows, the chart export or the plot export. Compiled into the shared library alone. The program has a
// C++ runtime of its own, so nothing but plain values and the command line to read crosses here,
// and no exception: one that reached the entry would end the program.
#include <type_traits>

#include "app/batch/windows_library.h"
#include "app/shell/shell.h"

extern "C" {

__attribute__((visibility("default"))) int KestrandWindowsInterface() noexcept {
  return kestrand::kWindowsInterface;
}

__attribute__((visibility("default"))) int KestrandWindowsEntry(
    int argc, char** argv, const kestrand::CommandLine* line) noexcept {
  if (line->mode == kestrand::CommandLine::Mode::ExportChart)
    return kestrand::RunChartExport(argc, argv, *line);
  if (line->mode == kestrand::CommandLine::Mode::ExportPlot)
    return kestrand::RunPlotExport(argc, argv, *line);
  return kestrand::RunWindows(argc, argv, *line);
}

}  // extern "C"

// The entries have the types the program looks them up as.
static_assert(
    std::is_same_v<decltype(&KestrandWindowsInterface), kestrand::WindowsInterfaceFunction>);
static_assert(std::is_same_v<decltype(&KestrandWindowsEntry), kestrand::WindowsEntryFunction>);
