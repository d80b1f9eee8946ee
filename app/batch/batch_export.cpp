// app/batch/batch_export.cpp: the exports of batch mode.
#include "app/batch/batch_export.h"

#include "files/settings_file.h"
#include "files/export_file.h"
#include "files/table_export.h"
#include "files/touchstone_settings.h"
#include "files/touchstone_writer.h"

namespace kestrand {

ChartFrame ChartFrameForSize(int width, int height) {
  ChartFrame frame;
  ChartPoint rememberedCenter;
  const ChartRegion region{0, 0, static_cast<std::int16_t>(width - 1),
                           static_cast<std::int16_t>(height - 1)};
  UpdateChartGeometry(frame, region, rememberedCenter);
  return frame;
}

bool LoadAndEvaluate(const CommandLine& line, Design& design, SweepResult& result,
                     std::ostream& err) {
  const FileResult read = ReadSettings(design, line.designPath, false);
  if (!read.message.empty()) err << read.message << "\n";
  if (!read.ok) return false;
  if (!line.loadPath.empty()) {
    std::shared_ptr<const TouchstoneLoad> load;
    std::vector<std::string> warnings;
    const FileResult imported = ImportTouchstoneLoad(line.loadPath, load, warnings);
    for (const std::string& warning : warnings) err << warning << "\n";
    if (!imported.ok) {
      err << imported.message << "\n";
      return false;
    }
    UseTouchstoneLoad(design, std::move(load));
  }
  RunSweep(design, result);
  return true;
}

int RunTableExport(const CommandLine& line, std::ostream& out, std::ostream& err) {
  Design design;
  SweepResult sweep;
  if (!LoadAndEvaluate(line, design, sweep, err)) return 1;
  const std::string text = TableExportText(design, sweep);
  if (line.outputPath == "-") {
    out << text;
    out.flush();
    return out ? 0 : 1;
  }
  const FileResult written = WriteTableExport(text, line.outputPath);
  if (!written.ok) {
    err << written.message << "\n";
    return 1;
  }
  return 0;
}

int RunTouchstoneExport(const CommandLine& line, std::ostream& err) {
  Design design;
  SweepResult sweep;
  if (!LoadAndEvaluate(line, design, sweep, err)) return 1;
  const TouchstoneHeader header{DesignNameForHeader(SettingsFileName(line.designPath, false, true)),
                               CurrentDateText()};
  const std::string text = TouchstoneExportText(design, sweep, header, IsTwoPortName(line.outputPath));
  const FileResult written = WriteExportFile(text, line.outputPath);
  if (!written.ok) {
    err << written.message << "\n";
    return 1;
  }
  return 0;
}

}  // namespace kestrand
