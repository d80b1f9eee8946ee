// files/stress_export.cpp: the text of the stress export.
#include "files/stress_export.h"

#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {
namespace {

std::string Number(double value) { return CFormat("%.6g", value); }

std::string Rating(double rating) { return rating > 0.0 ? Number(rating) : "-"; }

std::string Over(const ComponentStress& row) {
  if (row.overVoltage && row.overCurrent) return "V,I";
  if (row.overVoltage) return "V";
  if (row.overCurrent) return "I";
  return "-";
}

}  // namespace

std::string StressExportText(const Design& design, const StressReport& report) {
  const double scale = UnitScale(design.frequencyUnit);
  const std::string unit(FrequencyUnitName(design.frequencyUnit));
  const double from = report.frequencyHz.empty() ? 0.0 : report.frequencyHz.front() / scale;
  const double to = report.frequencyHz.empty() ? 0.0 : report.frequencyHz.back() / scale;
  std::string text = "Component stress at " + Number(report.drivePower) + " W available from a " +
                     Number(design.sourceImpedance) + " ohm source (" + Number(report.sourceVoltage) +
                     " V peak open circuit), " + Number(from) + " to " + Number(to) + " " + unit +
                     ", " + std::to_string(report.pointCount) + " points\n";
  text += "Part\tV peak (V)\tat (" + unit + ")\tI rms (A)\tat (" + unit + ")\tP diss (W)\tat (" + unit +
          ")\tV rating (V)\tI rating (A)\tOver rating\n";
  for (const ComponentStress& row : report.components) {
    text += row.name + "\t" + Number(row.peakVoltage) + "\t" + Number(row.peakVoltageHz / scale) + "\t" +
            Number(row.peakCurrent) + "\t" + Number(row.peakCurrentHz / scale) + "\t" +
            Number(row.peakPower) + "\t" + Number(row.peakPowerHz / scale) + "\t" +
            Rating(row.voltageRating) + "\t" + Rating(row.currentRating) + "\t" + Over(row) + "\n";
  }
  text += std::string(120, '-');
  text += "\n\n";
  text += "FREQ (" + unit + ")\tP in (W)\tP load (W)";
  for (const ComponentStress& row : report.components)
    text += "\t" + row.name + " V (V)\t" + row.name + " I (A)\t" + row.name + " P (W)";
  text += "\n";
  for (int k = 0; k < report.pointCount; ++k) {
    const auto point = static_cast<std::size_t>(k);
    text += Number(report.frequencyHz[point] / scale) + "\t" + Number(report.inputPower[point]) + "\t" +
            Number(report.loadPower[point]);
    for (const ComponentStress& row : report.components) {
      text += "\t" + Number(row.voltage[point]) + "\t" + Number(row.current[point]) + "\t" +
              Number(row.power[point]);
    }
    text += "\n";
  }
  return text;
}

}  // namespace kestrand
