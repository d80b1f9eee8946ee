// chart/readouts.cpp: the cursor's impedance, the readout texts and the hit test of path points.
#include "chart/readouts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/angles.h"
#include "design/c_format.h"
#include "design/point_figures.h"
#include "design/saturation.h"
#include "design/units.h"

namespace kestrand {
namespace {

constexpr double kRadiusFloor = 1e-6;       // a window too small for a chart still converts
constexpr double kPoleDistance = 1e-6;      // |1 - g| this close to +1 is the infinite impedance
constexpr double kSumFloor = 1e-6;          // z + Z0 for the reflection coefficient
constexpr double kTinyMagnitude = 1e-20;    // z and g below this are shown as 1e-6
constexpr double kTinySubstitute = 1e-6;
constexpr double kInfiniteText = 20000.0;   // a positive part above this reads INF
constexpr double kHitRadius = 4.0;          // pixels
constexpr double kNoHit = 10.0;

std::string ImpedanceText(Impedance z) {
  if (z.imag() == z.real() && z.real() == kInfiniteImpedance.real()) return "INFINITE";
  if (z.real() > kInfiniteText) return CFormat("INF,%3.2f", z.imag());
  if (z.imag() > kInfiniteText) return CFormat("%3.2f,INF", z.real());
  return CFormat("%3.2f,%3.2f", z.real(), z.imag());
}

}  // namespace

Impedance CursorImpedance(int px, int py, const ChartFrame& frame, double z0) {
  const double dx = SaturateToInt16(static_cast<long long>(px) - frame.centerX);
  const double dy = SaturateToInt16(static_cast<long long>(frame.centerY) - py);  // y up
  const double r = frame.radius > kRadiusFloor ? frame.radius : kRadiusFloor;
  const Impedance g(dx / r, dy / r);
  if (std::abs(1.0 - g) > kPoleDistance) {
    return Impedance(z0 * (1.0 + g.real()), z0 * g.imag()) / Impedance(1.0 - g.real(), -g.imag());
  }
  return kInfiniteImpedance;
}

ReadoutTexts ShowReadouts(Impedance z, double z0) {
  Impedance d = z + z0;
  if (std::abs(d) < kSumFloor) d = Impedance(kSumFloor, 0.0);
  Impedance g = (z - z0) / d;
  if (std::abs(z) < kTinyMagnitude) z = Impedance(kTinySubstitute, 0.0);
  if (std::abs(g) < kTinyMagnitude) g = Impedance(kTinySubstitute, 0.0);

  ReadoutTexts texts;
  texts.z = ImpedanceText(z);
  const Impedance y = 1.0 / z;
  texts.y = CFormat("%1.4f,%1.4f", y.real(), y.imag());
  const double m = std::abs(g);
  const double a = std::arg(g) * kDegreesPerRadian;
  texts.s = CFormat("%3.2f<%3.2f", S11Decibels(m), a);
  texts.g = CFormat("%3.2f<%3.2f", m, a);
  texts.v = CFormat("%3.2f", Vswr(m));
  return texts;
}

DesignPointTexts ShowDesignPoint(const DesignPoint& point) {
  const double m = std::abs(point.gamma);
  return {ImpedanceText(point.input), CFormat("%3.2f", -S11Decibels(m)), CFormat("%3.2f", Vswr(m))};
}

FrequencyTexts ShowPointFrequency(const SweepResult& sweep, int k, int frequencyUnit) {
  if (k < 0 || k >= sweep.pointCount || k >= kSweepTableSize) return ClearPointFrequency();
  // The scale follows the same row as the unit's name, so an index from outside the table cannot
  // show a number in one unit beside the name of another.
  const int unit = std::clamp(frequencyUnit, 0, kLastFrequencyUnit);
  const double scale = PowerOfTen(SaturateToInt(unit * 3.0));
  const std::string name(FrequencyUnitName(unit));
  return {"F:", CFormat("%3.2f %s", sweep.frequencyHz[static_cast<std::size_t>(k)] / scale,
                        name.c_str())};
}

FrequencyTexts ClearPointFrequency() { return {"   ", "        "}; }

HoverState HitTest(const PathPoints& points, int px, int py) {
  HoverState hover;
  double best = kNoHit;
  const int count = static_cast<int>(
      std::min<long long>(points.pointCount, static_cast<long long>(points.sourceSide.size())));
  for (int slot = 0; slot < points.lastSlot && slot < kSlotCount; ++slot) {
    for (int k = 0; k < count; ++k) {
      const ChartPoint p = points.SourceSide(k, slot);
      const double ddx = static_cast<double>(px) - p.x;
      const double ddy = static_cast<double>(py) - p.y;
      const double dist = std::sqrt(ddx * ddx + ddy * ddy);
      if (dist < kHitRadius && dist < best) {
        best = std::trunc(dist);
        hover.slot = static_cast<std::int16_t>(slot);
        hover.point = static_cast<std::int16_t>(k);
      }
    }
  }
  if (best >= kHitRadius) return HoverState{};
  return hover;
}

}  // namespace kestrand
