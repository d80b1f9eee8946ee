// files/view_extensions.cpp: writing and reading the entries of the display options and the design
// point.
#include "files/view_extensions.h"

namespace kestrand {
namespace {

constexpr std::string_view kStripValuesKey = "strip.values";
constexpr std::string_view kSmoothChartKey = "chart.smooth";
constexpr std::string_view kDesignFrequencyKey = "designPoint.frequencyHz";

// A flag written as "0" or "1" only while it differs from its default; anything else read leaves
// the default.
template <bool Design::*flag, bool byDefault, const std::string_view* key>
SettingsExtension FlagExtension() {
  return {[](const Design& design, ExtensionEntries& entries) {
            if (design.*flag != byDefault) entries.push_back({std::string(*key), design.*flag ? "1" : "0"});
          },
          [](Design& design) { design.*flag = byDefault; },
          [](const ExtensionEntry& entry, Design& design) {
            if (entry.key != *key) return false;
            if (entry.value == "0") design.*flag = false;
            if (entry.value == "1") design.*flag = true;
            return true;
          }};
}

}  // namespace

SettingsExtension StripValuesExtension() {
  return FlagExtension<&Design::showStripValues, true, &kStripValuesKey>();
}

SettingsExtension SmoothChartExtension() {
  return FlagExtension<&Design::smoothChart, false, &kSmoothChartKey>();
}

SettingsExtension DesignPointExtension() {
  return {[](const Design& design, ExtensionEntries& entries) {
            if (design.designFrequencyHz)
              entries.push_back({std::string(kDesignFrequencyKey), ExactNumberText(*design.designFrequencyHz)});
          },
          [](Design& design) { design.designFrequencyHz.reset(); },
          [](const ExtensionEntry& entry, Design& design) {
            if (entry.key != kDesignFrequencyKey) return false;
            if (const std::optional<double> hertz = ReadExactNumber(entry.value); hertz && *hertz > 0)
              design.designFrequencyHz = *hertz;
            return true;
          }};
}

}  // namespace kestrand
