// chart/chart_colors.h: the colours of the chart's layers in the two colour schemes.
#pragma once
#include <cstdint>

#include "chart/canvas.h"

namespace kestrand {

// Lines of the disc outline, the impedance grid and the axis use the foreground; the disc is
// filled with the background.
struct ChartPalette {
  Color foreground = Color::White;
  Color background = Color::Black;
  friend bool operator==(ChartPalette, ChartPalette) = default;
};

// Scheme 1 draws black lines on a white disc; any other value white lines on a black disc.
ChartPalette ChartPaletteFor(std::int16_t scheme);

// The admittance grid while the impedance grid lies over it: grey, so that the two can be told
// apart (alone, the admittance grid uses the palette's foreground).
Color AdmittanceUnderlayColor(std::int16_t scheme);

Color VswrCircleColor(std::int16_t scheme);
Color QCurveColor(std::int16_t scheme);

// The measured load's locus: grey, apart from every path colour.
Color LoadLocusColor(std::int16_t scheme);

}  // namespace kestrand
