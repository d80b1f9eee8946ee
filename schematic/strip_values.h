// schematic/strip_values.h: the values of each component shown on the strip, in a band under the
// symbols, sized to fit the slot.
#pragma once
#include <string>
#include <vector>

#include "chart/canvas.h"
#include "design/design.h"
#include "schematic/symbols.h"

namespace kestrand {

// The band holds this many lines, the most any kind shows.
inline constexpr int kStripValueLines = 2;

// The size of the values against the labels' letters: three quarters, at least one pixel.
int StripValuePixelSize(int labelPixelSize);

// The component's values, one line each, in the order of its labels from the top: "37.76 pF",
// "39.95 nH", "50 Ω"; a line or stub its length "90°" and its Zo "50 Ω"; a transformer its turns
// "1:1.4"; an L-C pair its two values. Four significant digits, in the design's units. None for a
// slot that holds no element.
std::vector<std::string> StripValueTexts(const Design& design, const Component& component);

// Draws texts in band, each line centred across it and in its row, the rows lineHeight pixels
// high from the band's top; all in one size, the largest up to pixelSize at which the widest of them fits
// the band's width less two pixels on each side, and never below half of pixelSize.
void DrawStripValues(Canvas& canvas, const std::vector<std::string>& texts, SymbolBox band,
                     int pixelSize, int lineHeight);

}  // namespace kestrand
