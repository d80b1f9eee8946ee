// files/settings_extensions.cpp: writing and reading the extension section of a settings file.
#include "files/settings_extensions.h"

#include <charconv>
#include <cmath>

#include "files/band_settings.h"
#include "files/touchstone_settings.h"
#include "files/chart_label_settings.h"
#include "files/view_extensions.h"

namespace kestrand {
namespace {

// Every feature that keeps data in the section; a feature adds its entry here.
const std::vector<SettingsExtension>& Features() {
  static const std::vector<SettingsExtension> features = {
      BandSettingsExtension(), TouchstoneSettingsExtension(), ChartLabelSettings(),
      StripValuesExtension(), SmoothChartExtension(), DesignPointExtension(),
  };
  return features;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string EscapeExtensionValue(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (const char c : value) {
    switch (c) {
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      default: text += c; break;
    }
  }
  return text;
}

std::string UnescapeExtensionValue(std::string_view text) {
  std::string value;
  value.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      value += text[i];
      continue;
    }
    const char next = text[++i];
    value += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return value;
}

std::string ExactNumberText(double value) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

std::optional<double> ReadExactNumber(std::string_view text) {
  double value = 0.0;
  const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
  if (read.ec != std::errc() || read.ptr != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::string ExtensionText(const Design& design) {
  ExtensionEntries entries;
  for (const SettingsExtension& feature : Features()) feature.write(design, entries);
  if (entries.empty() && design.unknownExtensionLines.empty()) return {};
  std::string text = "\n";
  text += kExtensionMarker;
  text += '\n';
  for (const ExtensionEntry& entry : entries) {
    text += entry.key;
    text += '=';
    text += EscapeExtensionValue(entry.value);
    text += '\n';
  }
  for (const std::string& line : design.unknownExtensionLines) {
    text += line;
    text += '\n';
  }
  return text;
}

void ReadExtensions(std::string_view rest, Design& design) {
  design.unknownExtensionLines.clear();
  for (const SettingsExtension& feature : Features()) feature.clear(design);
  std::size_t at = 0;
  while (at < rest.size() && IsSpace(rest[at])) ++at;
  rest.remove_prefix(at);
  if (!rest.starts_with(kExtensionMarker)) return;
  rest.remove_prefix(kExtensionMarker.size());
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    // Every carriage return at the end goes: one kept would be taken by the next read, and a
    // design saved twice would not be saved the same.
    while (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    const ExtensionEntry entry{std::string(line.substr(0, equals)),
                               UnescapeExtensionValue(line.substr(equals + 1))};
    bool known = false;
    for (const SettingsExtension& feature : Features()) {
      if (feature.read(entry, design)) {
        known = true;
        break;
      }
    }
    if (!known) design.unknownExtensionLines.emplace_back(line);
  }
}

}  // namespace kestrand
