// output/stress_texts.cpp: the stress table's texts and the data table's power columns.
#include "output/stress_texts.h"

#include "design/c_format.h"
#include "design/transform.h"
#include "design/units.h"

namespace kestrand {
namespace {

std::string Figure(double value) { return CFormat("%.4g", value); }

std::string RatingText(double rating, bool over, const char* unit) {
  return (over ? "over " : "") + CFormat("%g %s", rating, unit);
}

}  // namespace

std::string StressHeaderText(int column, int frequencyUnit) {
  const std::string at = "at (" + std::string(FrequencyUnitName(frequencyUnit)) + ")";
  switch (column) {
    case 0: return "Part";
    case 1: return "V peak (V)";
    case 3: return "I rms (A)";
    case 5: return "P diss (W)";
    case 2: case 4: case 6: return at;
    case 7: return "Rating";
    default: return {};
  }
}

std::string StressCellText(const Design& design, const StressReport& report, int row, int column) {
  if (row < 0 || row >= static_cast<int>(report.components.size())) return {};
  const ComponentStress& c = report.components[static_cast<std::size_t>(row)];
  const double scale = UnitScale(design.frequencyUnit);
  switch (column) {
    case 0: return c.name;
    case 1: return Figure(c.peakVoltage);
    case 2: return CFormat("%g", c.peakVoltageHz / scale);
    case 3: return Figure(c.peakCurrent);
    case 4: return CFormat("%g", c.peakCurrentHz / scale);
    case 5: return Figure(c.peakPower);
    case 6: return CFormat("%g", c.peakPowerHz / scale);
    case 7: {
      std::string text;
      if (c.voltageRating > 0) text = RatingText(c.voltageRating, c.overVoltage, "V");
      if (c.currentRating > 0) text += (text.empty() ? "" : ", ") + RatingText(c.currentRating, c.overCurrent, "A");
      return text.empty() ? "-" : text;
    }
    default: return {};
  }
}

std::vector<int> DissipationRows(const Design& design, const StressReport& report) {
  std::vector<int> rows;
  if (!design.parts.realParts) return rows;
  for (std::size_t i = 0; i < report.components.size(); ++i) {
    const ComponentStress& c = report.components[i];
    if (c.family || IsLineKind(design.components[static_cast<std::size_t>(c.slot)].kind))
      rows.push_back(static_cast<int>(i));
  }
  return rows;
}

std::string DissipationHeaderText(const StressReport& report, int row) {
  if (row < 0 || row >= static_cast<int>(report.components.size())) return {};
  return "P " + report.components[static_cast<std::size_t>(row)].name + " (W)";
}

std::string DissipationCellText(const StressReport& report, int row, int k) {
  if (row < 0 || row >= static_cast<int>(report.components.size()) || k < 0 || k >= report.pointCount) return {};
  return Figure(report.components[static_cast<std::size_t>(row)].power[static_cast<std::size_t>(k)]);
}

}  // namespace kestrand
