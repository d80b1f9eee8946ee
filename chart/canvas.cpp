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

}  // namespace kestrand
