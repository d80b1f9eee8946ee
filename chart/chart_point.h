// chart/chart_point.h: a point on the chart in pixels, and the conversion of a double to a pixel.
#pragma once
#include <cstdint>

#include "design/saturation.h"

namespace kestrand {

struct ChartPoint {
  std::int16_t x = 0, y = 0;  // pixels, y grows downward
  friend bool operator==(ChartPoint, ChartPoint) = default;
};

// A double coordinate that has already had its 0.5 added, truncated toward zero and saturated to
// the 16-bit range; a NaN becomes nanValue. No input is undefined behaviour.
inline std::int16_t SaturateToPixel(long double value, std::int16_t nanValue = 0) {
  if (value != value) return nanValue;
  if (value >= 32767.0L) return 32767;
  if (value <= -32768.0L) return -32768;
  // Truncated through double, then put right where rounding to double reached the next whole
  // number: truncating extended precision directly switches the rounding mode, which costs more
  // than all the arithmetic of a chart point.
  int whole = static_cast<int>(static_cast<double>(value));
  if (value > 0 && static_cast<long double>(whole) > value) --whole;
  if (value < 0 && static_cast<long double>(whole) < value) ++whole;
  return static_cast<std::int16_t>(whole);
}

// The same for a double, without going through extended precision (the drawing loops call it for
// every chord).
inline std::int16_t SaturateToPixel(double value, std::int16_t nanValue = 0) {
  if (value != value) return nanValue;
  if (value >= 32767.0) return 32767;
  if (value <= -32768.0) return -32768;
  return static_cast<std::int16_t>(value);
}

// value + 0.5 truncated toward zero, saturated as above.
inline std::int16_t RoundToPixel(long double value, std::int16_t nanValue = 0) {
  return SaturateToPixel(value + 0.5L, nanValue);
}

}  // namespace kestrand
