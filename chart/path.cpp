// chart/path.cpp: segments and arcs on the chart, and the drawing of a lumped step's trace.
#include "chart/path.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/angles.h"

namespace kestrand {
namespace {

constexpr double kChordPixels = 4.0;

// The most chords one arc is drawn with. A whole circle of up to 41 000 pixels' radius still gets
// its 4-pixel chords; a larger one (a step's circle can reach millions of pixels) gets longer
// chords, which on so flat a curve stay within a fraction of a pixel of it.
constexpr double kMaxArcChords = 65536;

// Whether angle a is more than 0.01 percent away from the end angle e. Written for both signs of
// e: taken literally for an end below zero, the test never says "near" and the arc never ends.
bool AwayFromEnd(double a, double e) {
  if (e >= 0) return 0.9999 * e > a || 1.0001 * e < a;
  return 1.0001 * e > a || 0.9999 * e < a;
}

// The sine and cosine of the running angle. Most points advance by the same step, so they are
// rotated on from the last point instead of evaluated afresh; every few points, and whenever the
// angle jumps, they are evaluated exactly, which keeps the drift far below a pixel.
class RunningAngle {
 public:
  RunningAngle(double a, double step)
      : stepCos_(std::cos(step)), stepSin_(std::sin(step)) { Set(a); }

  void Set(double a) {
    cos_ = std::cos(a);
    sin_ = std::sin(a);
    sinceExact_ = 0;
  }
  void Advance(double a) {
    if (++sinceExact_ >= kExactEvery) {
      Set(a);
      return;
    }
    const double c = cos_ * stepCos_ - sin_ * stepSin_;
    sin_ = sin_ * stepCos_ + cos_ * stepSin_;
    cos_ = c;
  }
  double cos() const { return cos_; }
  double sin() const { return sin_; }

 private:
  static constexpr int kExactEvery = 32;
  double stepCos_, stepSin_;
  double cos_ = 1.0, sin_ = 0.0;
  int sinceExact_ = 0;
};

// The polyline of an arc from angle a towards e in chords of `step`, at most `points` points (the
// first a move-to), ending where the arc ends.
void RunPolyline(Canvas& canvas, double cx, double cy, double a, double e, double step, double rx,
                 double ry, long long points) {
  RunningAngle angle(a, step);
  for (long long point = 0; point < points; ++point) {
    const int x = SaturateToPixel(angle.cos() * rx + cx + 0.5);
    const int y = SaturateToPixel(cy - angle.sin() * ry + 0.5);
    if (point == 0) {
      canvas.MoveTo(x, y);
    } else {
      canvas.LineTo(x, y);
    }
    const double drawn = a;
    bool landOnEnd = false;
    if (a + step > e && AwayFromEnd(a, e)) {
      a = e - step;
      landOnEnd = true;
    }
    if (std::fabs(a - e) < 0.001) return;
    a += step;
    // (e - step) + step can round just past e and lose the end point, or, with a step far larger
    // than e, nowhere near it; the end is meant to be reached exactly.
    if (landOnEnd) {
      a = e;
      angle.Set(a);
    } else {
      angle.Advance(a);
    }
    if (!(a > drawn)) return;  // so large an angle that the step no longer moves it
    if (!(a <= e)) return;
  }
}

constexpr double kTwoPi = 6.283185307179586;

// The stretches of angle, within [0, 2 pi), where the circle of centre (cx, cy) and radius r lies
// in the rectangle [-margin, width - 1 + margin] x [-margin, height - 1 + margin]; at most eight.
struct AngleStretch {
  double from, to;
};
std::vector<AngleStretch> StretchesInside(double cx, double cy, double r, double width,
                                          double height, double margin) {
  const double left = -margin, right = width - 1 + margin;
  const double top = -margin, bottom = height - 1 + margin;
  auto inside = [&](double angle) {
    const double x = cx + r * std::cos(angle), y = cy - r * std::sin(angle);
    return x >= left && x <= right && y >= top && y <= bottom;
  };
  std::vector<double> cuts = {0.0, kTwoPi};
  auto cut = [&](double angle) {
    angle = std::fmod(angle, kTwoPi);
    if (angle < 0) angle += kTwoPi;
    cuts.push_back(angle);
  };
  for (const double x : {left, right}) {
    const double c = (x - cx) / r;
    if (std::fabs(c) <= 1) {
      cut(std::acos(c));
      cut(-std::acos(c));
    }
  }
  for (const double y : {top, bottom}) {
    const double sn = (cy - y) / r;
    if (std::fabs(sn) <= 1) {
      cut(std::asin(sn));
      cut(3.141592653589793 - std::asin(sn));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<AngleStretch> stretches;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    if (!(cuts[i + 1] > cuts[i]) || !inside((cuts[i] + cuts[i + 1]) / 2)) continue;
    if (!stretches.empty() && stretches.back().to >= cuts[i]) {
      stretches.back().to = cuts[i + 1];
    } else {
      stretches.push_back({cuts[i], cuts[i + 1]});
    }
  }
  return stretches;
}

// Whether an arc of this many chords is longer than anything the picture can hold, so that most
// of it lies outside and the chords there need not be computed one by one.
bool WorthClipping(double chords, const Canvas::VisibleSize& visible) {
  return chords > visible.width + visible.height;
}

// Whether the circle of centre (cx, cy) and radius r lies wholly within the picture grown by margin.
bool WhollyInside(double cx, double cy, double r, const Canvas::VisibleSize& visible, double margin) {
  return cx - r >= -margin && cy - r >= -margin && cx + r <= visible.width - 1 + margin &&
         cy + r <= visible.height - 1 + margin;
}

// Whether the arc from a to e (radians) runs through any of the stretches.
bool MeetsAny(double a, double e, const std::vector<AngleStretch>& stretches) {
  if (stretches.empty()) return false;
  if (e - a >= kTwoPi) return true;
  // Less than a turn lies within two turns' stretches.
  for (double k = std::floor(a / kTwoPi), turns = 0; turns < 2; ++k, ++turns)
    for (const AngleStretch& stretch : stretches)
      if (std::max(a, stretch.from + k * kTwoPi) <= std::min(e, stretch.to + k * kTwoPi)) return true;
  return false;
}

// The arc from a to e (radians) in chords of step. An arc that cannot be seen is not drawn (on a
// zoomed chart most arcs lie beyond the window); one far longer than the picture only where it can
// be seen, each stretch from the chord before it comes into sight to the chord after; any other
// whole, so that its pixels are those of all its chords.
void DrawPolyline(Canvas& canvas, double cx, double cy, double a, double e, double step,
                  double rx, double ry) {
  const long long allPoints = static_cast<long long>(kMaxArcChords) + 3;
  const std::optional<Canvas::VisibleSize> visible = canvas.Visible();
  // A chord lies within its sagitta of the circle; the pen and rounding add a few pixels.
  const double sagitta = rx * (1 - std::cos(step / 2));
  const double margin = 4 + canvas.pen().width + (std::isfinite(sagitta) ? sagitta : 0);
  if (!visible || rx != ry || WhollyInside(cx, cy, rx, *visible, margin)) {
    RunPolyline(canvas, cx, cy, a, e, step, rx, ry, allPoints);
    return;
  }
  const std::vector<AngleStretch> stretches =
      StretchesInside(cx, cy, rx, visible->width, visible->height, margin);
  if (!WorthClipping((e - a) / step, *visible)) {
    if (MeetsAny(a, e, stretches)) RunPolyline(canvas, cx, cy, a, e, step, rx, ry, allPoints);
    return;
  }
  const double turns = std::floor(a / kTwoPi);
  long long drawnUpTo = -1;  // the last chord index drawn
  for (double k = turns; k * kTwoPi <= e; ++k) {
    for (const AngleStretch& stretch : stretches) {
      const double from = std::max(a, stretch.from + k * kTwoPi);
      const double to = std::min(e, stretch.to + k * kTwoPi);
      if (!(from <= to)) continue;
      // A stretch that goes on from the last one starts on the point that one ended on.
      const long long first =
          std::max(drawnUpTo, std::max(0LL, static_cast<long long>(std::floor((from - a) / step)) - 1));
      const long long last = static_cast<long long>(std::ceil((to - a) / step)) + 1;
      if (last <= first) continue;
      RunPolyline(canvas, cx, cy, a + static_cast<double>(first) * step, e, step, rx, ry,
                  last - first + 1);
      drawnUpTo = last;
    }
  }
}

}  // namespace

void DrawChartLine(Canvas& canvas, const ChartFrame& frame, ChartPoint p1, ChartPoint p2) {
  canvas.MoveTo(p1.x - frame.left, p1.y - frame.top);
  canvas.LineTo(p2.x - frame.left, p2.y - frame.top);
}

void DrawArc(Canvas& canvas, const ChartFrame& frame, double cx, double cy, double fromDegrees,
             double toDegrees, double rx, double ry, std::optional<Color> palette,
             bool asEllipse) {
  double step = kChordPixels / rx;
  if (fromDegrees > toDegrees) return;
  // A circle without a finite positive size, a finite place and finite ends has nothing to draw.
  if (!(std::isfinite(rx) && rx > 0 && std::isfinite(ry) && ry > 0)) return;
  if (!(std::isfinite(cx) && std::isfinite(cy))) return;
  if (!(std::isfinite(fromDegrees) && std::isfinite(toDegrees))) return;
  const double a = fromDegrees * kShortRadiansPerDegree;
  const double e = toDegrees * kShortRadiansPerDegree;
  const double span = e - a;
  if (!asEllipse) {
    if (!(std::isfinite(step) && std::isfinite(span))) return;
    if (span / step > kMaxArcChords) step = span / kMaxArcChords;
  }
  cx -= frame.left;
  cy -= frame.top;

  const Pen previousPen = canvas.pen();
  if (palette) canvas.SetPen(Pen{*palette, 1, false});
  if (asEllipse) {
    canvas.Ellipse(SaturateToPixel(cx - rx), SaturateToPixel(cy - ry), SaturateToPixel(cx + rx),
                   SaturateToPixel(cy + ry), std::nullopt);
  } else {
    DrawPolyline(canvas, cx, cy, a, e, step, rx, ry);
  }
  if (palette) canvas.SetPen(previousPen);
}

void DrawCircle(Canvas& canvas, const ChartFrame& frame, double cx, double cy, double radius) {
  constexpr double kSagittaPixels = 0.25;
  constexpr double kFewestChords = 8;
  if (!(std::isfinite(radius) && radius > 0 && std::isfinite(cx) && std::isfinite(cy))) return;
  double step = radius > kSagittaPixels ? 2 * std::acos(1 - kSagittaPixels / radius) : kTwoPi;
  step = std::min(step, kTwoPi / kFewestChords);
  if (!(step > 0)) return;
  if (kTwoPi / step > kMaxArcChords) step = kTwoPi / kMaxArcChords;
  DrawPolyline(canvas, cx - frame.left, cy - frame.top, 0.0, kTwoPi, step, radius, radius);
}

void DrawTrace(Canvas& canvas, const ChartFrame& frame, const Trace& trace, ChartPoint prev,
               ChartPoint cur) {
  switch (trace.shape) {
    case Trace::Shape::Segment:
      DrawChartLine(canvas, frame, prev, cur);
      return;
    case Trace::Shape::Circle:
      for (int i = 0; i < trace.arcCount && i < static_cast<int>(trace.arcs.size()); ++i) {
        DrawArc(canvas, frame, trace.centerX, trace.centerY, trace.arcs[i].fromDegrees,
                trace.arcs[i].toDegrees, trace.radius, trace.radius, std::nullopt, false);
      }
      return;
    case Trace::Shape::None:
      return;
  }
}

}  // namespace kestrand
