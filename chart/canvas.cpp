// chart/canvas.cpp: the colour values of the standard palette.
#include "chart/canvas.h"

#include <array>

namespace kestrand {

Rgb ToRgb(Color color) {
  static constexpr std::array<Rgb, 16> kValues = {{
      {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128},
      {128, 0, 0}, {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255},
      {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
  }};
  return kValues[static_cast<std::size_t>(color) & 15u];
}

TextExtent Canvas::MeasureText(std::string_view text, int pixelSize) const {
  int characters = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  const double size = pixelSize > 0 ? pixelSize : 0;
  return {static_cast<int>(0.6 * size * characters + 0.5), static_cast<int>(1.2 * size + 0.5),
          static_cast<int>(0.95 * size + 0.5)};
}

}  // namespace kestrand
