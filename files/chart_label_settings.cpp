// files/chart_label_settings.cpp: the label options as extension entries.
#include "files/chart_label_settings.h"

namespace kestrand {
namespace {

constexpr std::string_view kGridLabelsKey = "chart.gridLabels";
constexpr std::string_view kFrequencyLabelsKey = "chart.frequencyLabels";

void Write(const Design& design, ExtensionEntries& entries) {
  if (design.showGridLabels != 0) entries.push_back({std::string(kGridLabelsKey), "1"});
  if (design.showFrequencyLabels != 0) entries.push_back({std::string(kFrequencyLabelsKey), "1"});
}

void Clear(Design& design) {
  design.showGridLabels = 0;
  design.showFrequencyLabels = 0;
}

// "1" turns an option on; any other value leaves it off.
bool Read(const ExtensionEntry& entry, Design& design) {
  std::int16_t* option = entry.key == kGridLabelsKey        ? &design.showGridLabels
                         : entry.key == kFrequencyLabelsKey ? &design.showFrequencyLabels
                                                            : nullptr;
  if (!option) return false;
  *option = entry.value == "1" ? 1 : 0;
  return true;
}

}  // namespace

const SettingsExtension& ChartLabelSettings() {
  static const SettingsExtension extension{Write, Clear, Read};
  return extension;
}

}  // namespace kestrand
