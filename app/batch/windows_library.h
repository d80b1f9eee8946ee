// app/batch/windows_library.h: the windows and the chart and plot exports need Qt, so they live in
// a shared library that the program loads only when one of them is asked for; the batch modes
// never load Qt. The contract between the program and that library, and its loader.
#pragma once
#include <ostream>

#include "app/batch/command_line.h"

namespace kestrand {

// The library's two C entries, looked up by name. The program refuses a library whose interface
// number differs from its own, so the number changes whenever CommandLine or an entry does.
inline constexpr int kWindowsInterface = 3;  // 2: the plot export; 3: the optimiser's band, --version
inline constexpr const char* kWindowsInterfaceName = "KestrandWindowsInterface";
inline constexpr const char* kWindowsEntryName = "KestrandWindowsEntry";
// Returns the interface number the library was built with.
using WindowsInterfaceFunction = int (*)() noexcept;
// Runs the windows, the chart export or the plot export, as line->mode says, and returns the exit
// code.
using WindowsEntryFunction = int (*)(int argc, char** argv, const CommandLine* line) noexcept;

// Loads the windows library, from the program's own directory or else from the library directory
// of the tree the program is installed in, and runs its entry for the command line. A library
// that is missing, cannot be loaded or was built for another interface gives a message on err and
// exit code 1.
int RunInWindowsLibrary(int argc, char** argv, const CommandLine& line, std::ostream& err);

}  // namespace kestrand
