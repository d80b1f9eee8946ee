// chart/chart_colors.cpp: the layer colours by colour scheme.
#include "chart/chart_colors.h"

namespace kestrand {

namespace {
bool IsLightChart(std::int16_t scheme) { return scheme == 1; }
}  // namespace

ChartPalette ChartPaletteFor(std::int16_t scheme) {
  if (IsLightChart(scheme)) return {Color::Black, Color::White};
  return {Color::White, Color::Black};
}

Color AdmittanceUnderlayColor(std::int16_t scheme) {
  return IsLightChart(scheme) ? Color::LightGray : Color::DarkGray;
}

Color VswrCircleColor(std::int16_t scheme) {
  return IsLightChart(scheme) ? Color::Brown : Color::LightGreen;
}

Color QCurveColor(std::int16_t scheme) {
  return IsLightChart(scheme) ? Color::Magenta : Color::LightCyan;
}

Color LoadLocusColor(std::int16_t scheme) {
  return IsLightChart(scheme) ? Color::DarkGray : Color::LightGray;
}

}  // namespace kestrand
