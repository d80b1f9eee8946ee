// app/batch/main.cpp: the program's entry: batch exports, help, or the windows.
#include <iostream>
#include <string>
#include <vector>

#include "app/batch/batch_export.h"
#include "app/batch/command_line.h"
#include "app/batch/windows_library.h"

int main(int argc, char** argv) {
  using kestrand::CommandLine;
  const CommandLine line = kestrand::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (line.mode) {
    case CommandLine::Mode::Help:
      std::cout << kestrand::UsageText();
      return 0;
    case CommandLine::Mode::Version:
      std::cout << kestrand::VersionText();
      return 0;
    case CommandLine::Mode::Invalid:
      std::cerr << "kestrand: " << line.error << "\n" << kestrand::UsageText();
      return 2;
    case CommandLine::Mode::ExportTable:
      return kestrand::RunTableExport(line, std::cout, std::cerr);
    case CommandLine::Mode::ExportTouchstone:
      return kestrand::RunTouchstoneExport(line, std::cerr);
    case CommandLine::Mode::ExportChart:
    case CommandLine::Mode::ExportPlot:
    case CommandLine::Mode::Windows:
#ifdef KESTRAND_HAS_WINDOWS
      // Only these three need Qt, which lives with the windows in a library loaded here.
      return kestrand::RunInWindowsLibrary(argc, argv, line, std::cerr);
#else
      std::cerr << "kestrand: this build has no windows\n" << kestrand::UsageText();
      return 2;
#endif
  }
  return 2;
}
