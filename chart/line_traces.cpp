// chart/line_traces.cpp: the traces of the series line, the shorted stub and the open stub, with
// their repeated turns round the chart drawn once.
#include "chart/line_traces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kestrand {
namespace {

// The open stub's length is a float, which above 256 degrees cannot hold steps down to the smallest
// one. A jump of more than 5 pixels between two neighbouring floats was then retried forever: the
// halved step falls back onto the length last drawn and grows again until it lands on the same
// jump. Such a jump is drawn as it is. Should rounding find another way round, this many segments
// drawn without the length moving on also end the retrying (a normal trace makes under 400).
constexpr int kDrawsInPlaceLimit = 1000;
// A last stop for one stretch of the open stub's trace whatever the chart size; the result is
// drawn regardless.
constexpr long kOpenStubIterationLimit = 4'000'000;
constexpr double kPixelStepLimit = 5.0;         // longest segment of an open stub's trace
constexpr double kSmallestStep = 1e-5;          // degrees
constexpr double kStepGrowth = 1.01;

// A line's impedance repeats when its length grows by half a wavelength: every 180 degrees the
// trace goes once more round the same circle (lossless) or a slightly smaller one (lossy). Turns
// are compared at this many lengths spread over a turn.
constexpr int kTurnSamples = 16;
// Two turns whose samples lie this many pixels apart at most, in x and in y, look as one: every
// length between two samples then lies within a pixel of the turn drawn.
constexpr double kSameTurnPixels = 0.5;
// The open stub's first turn is drawn this much beyond a turn, so that its circle closes.
constexpr double kTurnOverlap = 5.0;

// How often, in points, a trace that winds down looks whether it has wound into one pixel.
constexpr int kSettledCheckEvery = 8;

// Where the reflection coefficients of a trace's points and of the Moebius map below may differ at
// most: far below a pixel's share of the chart (a radius of 32767 pixels would make it 1e-5).
constexpr double kMoebiusTolerance = 1e-9;

// Puts the path's cursor on `at` without drawing.
void JumpTo(ChartPoint at, PathContext& path) { path.cursor.prev = path.cursor.cur = at; }

// The length in degrees after which the trace repeats: 180 at any frequency where neither the
// frequency floor nor the wavelength floor has changed omega or beta.
double TurnDegrees(const LineParameters& p, double beta) {
  return 180.0 * p.omega / (beta * kSpeedOfLight);
}

// Where a reflection coefficient lies on the chart, unrounded, for comparing turns.
struct Position {
  double x = 0.0, y = 0.0;
};

Position PositionOf(Impedance gamma, const ChartFrame& frame) {
  return {frame.centerX + frame.radius * gamma.real(), frame.centerY - frame.radius * gamma.imag()};
}

bool SameTurn(Position a, Position b) {
  auto same = [](double u, double v) { return std::fabs(u - v) <= kSameTurnPixels || (u != u && v != v); };
  return same(a.x, b.x) && same(a.y, b.y);
}

// Whether the samples of a turn all lie within a pixel: the spiral has wound down to a point
// there, and its segments would set no more than the pixels of one.
bool Collapsed(const std::array<Position, kTurnSamples>& samples) {
  double left = samples[0].x, right = left, top = samples[0].y, bottom = top;
  for (const Position& at : samples) {
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  return right - left <= 1.0 && bottom - top <= 1.0;
}

// Whether a pixel drawn at the position, or beside it, would not show on a canvas drawing
// underneath: the pixel and its eight neighbours are already set or out of sight.
bool HiddenAt(Position at, const PathContext& path) {
  if (!(std::fabs(at.x) < 30000 && std::fabs(at.y) < 30000)) return false;
  const int x = static_cast<int>(std::floor(at.x + 0.5)) - path.frame.left;
  const int y = static_cast<int>(std::floor(at.y + 0.5)) - path.frame.top;
  return path.canvas->HidesAround(x, y);
}

struct Circle {
  double cx = 0.0, cy = 0.0, radius = 0.0;
};

// The circle through three points, if they are far enough from a line to fix one.
std::optional<Circle> CircleThrough(Position a, Position b, Position c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double d = 2.0 * (bx * cy - by * cx);
  const double spread = bx * bx + by * by + cx * cx + cy * cy;
  if (!(std::fabs(d) > 1e-9 * spread)) return std::nullopt;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / d, uy = (bx * c2 - cx * b2) / d;
  const Circle circle{a.x + ux, a.y + uy, std::hypot(ux, uy)};
  if (!(std::isfinite(circle.cx) && std::isfinite(circle.cy) && std::isfinite(circle.radius)))
    return std::nullopt;
  return circle;
}

// How far a sample of a turn may lie from the circle through three others, in pixels.
constexpr double kCircleTolerance = 0.5;

// The open stub's adaptive steps keep its trace within a pixel of its curve, and a turn of it that
// keeps within half a pixel of a circle looks as that circle: drawn as the circle through three of
// its points, with chords a quarter pixel from it, in place of the hundreds of steps. Returns false,
// drawing nothing, where the turn is no such circle. position(t) is where length t lies.
template <typename PositionAtLength>
bool DrawTurnAsCircle(double start, double turn, PositionAtLength position, PathContext& path) {
  const std::optional<Circle> circle =
      CircleThrough(position(start), position(start + turn / 3), position(start + 2 * turn / 3));
  if (!circle) return false;
  for (const double fraction : {1.0 / 6.0, 0.5, 5.0 / 6.0}) {
    const Position check = position(start + fraction * turn);
    const double off = std::hypot(check.x - circle->cx, check.y - circle->cy) - circle->radius;
    if (!(std::fabs(off) <= kCircleTolerance)) return false;
  }
  DrawCircle(*path.canvas, path.frame, circle->cx, circle->cy, circle->radius);
  return true;
}

// Every line kind's impedance at an intermediate length is a Moebius transform (a u + b) /
// (c u + d) of u = exp(-2 g x), g the propagation constant along the trace and x the length: a
// series line's input impedance, and a stub's admittance in parallel with the load, of
// tanh(g x) = (1 - u) / (1 + u). So is the reflection coefficient, a Moebius transform of the
// impedance. The map is fitted once per trace through three lengths; each point then costs a
// complex exponential and a division instead of a hyperbolic tangent and the divisions of the
// step and of the chart.
// p q as the library's complex product gives it, without its call where the result is a number:
// the traces multiply for every one of their points.
inline Impedance Product(Impedance p, Impedance q) {
  const Impedance r(p.real() * q.real() - p.imag() * q.imag(),
                    p.real() * q.imag() + p.imag() * q.real());
  if (r.real() != r.real() || r.imag() != r.imag()) return p * q;  // the library's recovery
  return r;
}

struct Moebius {
  Impedance a, b, c, d;
  // A plain division: the map's points are compared against the exact ones to 1e-9 anyway.
  Impedance operator()(Impedance u) const {
    const Impedance n = Product(a, u) + b, m = Product(c, u) + d;
    const Impedance q = Product(n, std::conj(m));
    const double norm = m.real() * m.real() + m.imag() * m.imag();
    return Impedance(q.real() / norm, q.imag() / norm);
  }
};

// e^w by one exponential and one sincos, without the checks of the library's complex exponential.
Impedance Exponential(Impedance w) {
  double sine = 0.0, cosine = 1.0;
  sincos(w.imag(), &sine, &cosine);
  const double magnitude = std::exp(w.real());
  return {magnitude * cosine, magnitude * sine};
}

// The map through three pairs (u, gamma), if they fix one.
std::optional<Moebius> MoebiusThrough(const std::array<Impedance, 3>& u,
                                      const std::array<Impedance, 3>& g) {
  // The cross-ratio of gamma with g0, g1, g2 equals that of u with u0, u1, u2.
  const Impedance ratio = (g[1] - g[0]) / (g[1] - g[2]);
  const Impedance alpha = u[1] - u[2], beta = -u[0] * (u[1] - u[2]);
  const Impedance gamma = u[1] - u[0], delta = -u[2] * (u[1] - u[0]);
  const Moebius m{g[0] * gamma - g[2] * ratio * alpha, g[0] * delta - g[2] * ratio * beta,
                  gamma - ratio * alpha, delta - ratio * beta};
  for (const Impedance part : {m.a, m.b, m.c, m.d})
    if (!(std::isfinite(part.real()) && std::isfinite(part.imag()))) return std::nullopt;
  return m;
}

// The points of one line's trace: exactGamma(t) is the exact reflection coefficient at t degrees
// and exponent(t) the exponent of u = exp(-2 g x) there, a quadratic in t at most.
template <typename ExactGamma, typename Exponent>
class TracePoints {
 public:
  TracePoints(ExactGamma exactGamma, Exponent exponent, const ChartFrame& frame)
      : exact_(exactGamma), exponent_(exponent), frame_(frame) {}

  // Fits the map through three lengths of the first turn and keeps it where it gives the exact
  // reflection coefficient at three more and at the trace's last length. Without a map (a trace
  // that the floors of the analysis bend, or one collapsed to a point) every point is exact.
  void Fit(double first, double turn, double last) {
    // Away from the start of a turn, where a stub is open or shorted and floors step in.
    std::array<Impedance, 3> us, gs;
    for (std::size_t i = 0; i < 3; ++i) {
      const double t = first + (1.0 + 4.0 * static_cast<double>(i)) * turn / 12;
      us[i] = Exponential(exponent_(t));
      gs[i] = exact_(t);
    }
    moebius_ = MoebiusThrough(us, gs);
    if (!moebius_) return;
    for (const double t : {first + turn / 4, first + 7 * turn / 12, first + 11 * turn / 12, last}) {
      if (!(std::abs((*moebius_)(Exponential(exponent_(t))) - exact_(t)) <= kMoebiusTolerance)) {
        moebius_.reset();
        return;
      }
    }
    const Moebius& m = *moebius_;
    const Impedance centre = m.b / m.d;
    disc_ = Disc{std::abs(m.d), std::abs(m.c), std::abs(m.a * m.d - m.b * m.c),
                 frame_.centerX + frame_.radius * centre.real(),
                 frame_.centerY - frame_.radius * centre.imag()};
  }

  // Whether the map was fitted, and, where it was, the reflection coefficient at u.
  bool Mapped() const { return moebius_.has_value(); }
  Impedance GammaOf(Impedance u) const { return (*moebius_)(u); }

  Impedance Gamma(double t) const {
    return moebius_ ? (*moebius_)(Exponential(exponent_(t))) : exact_(t);
  }
  ChartPoint Point(double t) const { return ReflectionToChart(Gamma(t), frame_); }

  // Whether every u with |u| <= radius maps into one pixel: the map of the disc is the disc about
  // M(0) = b / d within |ad - bc| radius / (|d| (|d| - |c| radius)), where the pole lies outside.
  bool SettledWithin(double radius) const {
    radius *= 1 + 1e-6;  // for the rounding of the walk's products
    const Disc& disc = *disc_;
    if (!(disc.d > disc.c * radius)) return false;
    const double spread = disc.determinant * radius / (disc.d * (disc.d - disc.c * radius)) * frame_.radius;
    auto oneWhole = [&](double middle) {
      // The pixel is middle + 0.5 truncated; farther than 1e-8 from a whole number, the chart
      // point's rounding and that of the disc's edges agree.
      const double low = middle + 0.5 - spread - 1e-8;
      const double high = middle + 0.5 + spread + 1e-8;
      return low > 0 && high < 30000 && std::floor(low) == std::floor(high);
    };
    return std::isfinite(spread) && oneWhole(disc.centreX) && oneWhole(disc.centreY);
  }
  Position PositionAt(double t) const { return PositionOf(Gamma(t), frame_); }

  // At most how many pixels apart on the chart the points of the trace at lengths from and to lie,
  // and so each point of the turn from `from` and the point at the same place whole turns on, up
  // to `to`: u shrinks along its ray between them, and |M(u) - M(v)| = |ad - bc| |u - v| /
  // (|cu + d| |cv + d|) within |u| <= |u(from)|. Infinite without a map, or with its pole so near.
  double ShiftWithin(double from, double to) const {
    if (!moebius_) return INFINITY;
    const double outer = std::exp(exponent_(from).real()), inner = std::exp(exponent_(to).real());
    if (!(disc_->d > disc_->c * outer)) return INFINITY;
    const double nearest = disc_->d - disc_->c * outer;
    return frame_.radius * disc_->determinant * (outer - inner) / (nearest * nearest);
  }

  // Calls f with the reflection coefficients at from + step, from + 2 step, ... (n of them); the
  // exponential steps on by multiplication, since the exponent's second differences are constant.
  template <typename F>
  void Walk(double from, double step, int n, F f) const {
    if (!moebius_) {
      for (int k = 1; k <= n; ++k) f(exact_(from + k * step));
      return;
    }
    WalkMap(exponent_, from, step, n, true, [&](Impedance gamma) {
      f(gamma);
      return true;
    });
  }

  // Calls f with the positions at from + step, from + 2 step, ... (n of them), as Walk steps but
  // to the end, or until f returns false; the exponent at a length is exponent(t), one that the
  // lengths' rounding does not bend, for a walk in steps of many degrees.
  template <typename Exponent2, typename F>
  void WalkPositions(Exponent2 exponent, double from, double step, int n, F f) const {
    auto atPosition = [&](Impedance gamma) { return f(PositionOf(gamma, frame_)); };
    if (!moebius_) {
      for (int k = 1; k <= n; ++k)
        if (!atPosition(exact_(from + k * step))) return;
      return;
    }
    WalkMap(exponent, from, step, n, false, atPosition);
  }
  template <typename F>
  void WalkPositions(double from, double step, int n, F f) const {
    WalkPositions(exponent_, from, step, n, f);
  }

 private:
  template <typename Exponent2, typename F>
  void WalkMap(Exponent2 exponent, double from, double step, int n, bool stopWhenSettled, F f) const {
    // f returns whether to go on.
    const Impedance e0 = exponent(from), e1 = exponent(from + step), e2 = exponent(from + 2 * step);
    Impedance u = Exponential(e0), v = Exponential(e1 - e0);
    const Impedance w = Exponential(e2 - 2.0 * e1 + e0);
    // Where u only shrinks, the trace winds down into the image of the disc |u| <= |u now|; once
    // that lies inside one pixel, every later point is the pixel the trace is on, and the rest of
    // its segments would set nothing.
    const bool shrinking =
        stopWhenSettled && std::norm(v) < (1 - 1e-9) * (1 - 1e-9) && std::norm(w) <= 1;
    for (int k = 1; k <= n; ++k) {
      u = Product(u, v);
      v = Product(v, w);
      if (!f((*moebius_)(u))) return;
      if (shrinking && k % kSettledCheckEvery == 0 && k < n &&
          SettledWithin(std::sqrt(std::norm(u))))
        return;
    }
  }

  ExactGamma exact_;
  Exponent exponent_;
  const ChartFrame& frame_;
  std::optional<Moebius> moebius_;
  // What SettledWithin needs of the map: |d|, |c|, |ad - bc| and M(0) on the chart, unrounded.
  struct Disc {
    double d, c, determinant, centreX, centreY;
  };
  std::optional<Disc> disc_;
};

template <typename ExactGamma, typename Exponent>
TracePoints<ExactGamma, Exponent> MakeTracePoints(ExactGamma exact, Exponent exponent,
                                                  const ChartFrame& frame) {
  return TracePoints<ExactGamma, Exponent>(exact, exponent, frame);
}

// The lengths of a trace that leaves out the turns that look as one: for each turn it draws,
// draw(from, to) draws the lengths in (from, to] (at the trace's start, from the start itself); a
// lossless trace draws its first turn and then jumps to its last length; a lossy one leaves out
// every turn that lies within half a pixel of the last turn drawn all round (by the bound of its
// fitted map, else by its samples; the spiral contracts, so the turns between lie within that too)
// and draws the next one that does not, or a segment for a turn wound down to a point. Drawn
// underneath, a lossy turn that would land wholly among pixels already set is left out too: many
// turns of the paths above have covered it, and a trace of dozens of turns under dozens of others
// would otherwise cost a thousand times its pixels.
// position(t) is where length t lies, jump(t) puts the cursor there; along(t, step, n, f) calls f
// with the positions at t + step, ..., t + n step while it returns true, more cheaply, for the
// turns' tests underneath; shift(from, to) bounds in pixels how far the turns from `from` up to
// `to` lie from it, infinite where it cannot.
template <typename Draw, typename PositionAtLength, typename JumpToLength, typename PositionsAlong,
          typename ShiftWithin>
void DrawByTurns(double first, double last, double turn, bool lossless, Draw draw,
                 PositionAtLength position, JumpToLength jump, PositionsAlong along,
                 ShiftWithin shift, PathContext& path) {
  std::array<Position, kTurnSamples> samples;
  // Walked, not computed one by one: a turn's samples are only compared and tested.
  auto keepSamples = [&](double start) {
    std::size_t q = 0;
    along(start - turn / kTurnSamples, turn / kTurnSamples, kTurnSamples, [&](Position at) {
      samples[q++] = at;
      return true;
    });
  };
  auto close = [&](double start, int turns) {
    if (turns == 0) return true;
    // Where the trace runs fast, its points between the samples move farther from turn to turn
    // than the samples do; the bound of the fitted map holds all round the turn.
    const double bound = shift(start, std::min(start + turns * turn, last));
    if (std::isfinite(bound)) return bound <= kSameTurnPixels;
    // At each place along the turn the turns wind in one after another, so the last of them lies
    // farthest from the turn drawn. Where the last turn ahead stops short, the whole turn before it
    // stands in for the rest: judged by the few samples of a short last turn, a spiral whose turns
    // crowd together on one side only would lose the turns that spread out on the other.
    for (int q = 0; q < kTurnSamples; ++q) {
      double t = start + turns * turn + q * turn / kTurnSamples;
      if (t > last) t -= turn;
      if (!SameTurn(position(t), samples[static_cast<std::size_t>(q)])) return false;
    }
    return true;
  };
  // Whether the turn from start would hardly show: its samples, and the lengths half way between
  // them (walked, for the test need not hit the samples' own lengths), all land among pixels
  // already set underneath.
  auto hidden = [&](double start) {
    for (const Position& at : samples)
      if (!HiddenAt(at, path)) return false;
    bool all = true;
    along(start - turn / (2 * kTurnSamples), turn / kTurnSamples, kTurnSamples,
          [&](Position at) { return all = HiddenAt(at, path); });
    return all;
  };
  // A whole turn from start, the cursor on it; the cursor ends on the turn's end.
  auto drawTurn = [&](double start, bool atTraceStart) {
    if (!lossless) {
      keepSamples(start);
      if (hidden(start)) {
        jump(start + turn);
        return;
      }
      if (Collapsed(samples)) {
        const ChartPoint from = path.cursor.prev;
        jump(start + turn);
        DrawChartLine(*path.canvas, path.frame, from, path.cursor.cur);
        return;
      }
    }
    draw(atTraceStart ? start - 1 : start, start + turn);
  };
  drawTurn(first, true);
  if (lossless) {
    jump(last);
    return;
  }
  double drawnStart = first;
  for (;;) {
    const int turnsAhead = static_cast<int>((last - drawnStart) / turn);
    if (close(drawnStart, turnsAhead)) {
      jump(last);
      return;
    }
    int near = 0;  // the farthest turn known to look as the drawn one
    int apart = turnsAhead;
    while (apart - near > 1) {
      const int middle = near + (apart - near) / 2;
      if (close(drawnStart, middle)) near = middle;
      else apart = middle;
    }
    const double start = drawnStart + apart * turn;
    if (apart > 1) jump(start);
    if (start + turn >= last) {
      draw(start, last);
      return;
    }
    drawTurn(start, false);
    drawnStart = start;
  }
}

// A trace through the lengths first, first + step, ... (count of them). Up to a turn every length
// is drawn, sequentialGamma(i) called for i = 0, 1, ... in turn, exactly as always; a longer trace
// draws by turns from points.
template <typename SequentialGamma, typename Points>
void DrawGrid(int count, double first, double step, double turnDegrees, bool lossless,
              SequentialGamma sequentialGamma, const Points& points, PathContext& path) {
  auto to = [&](Impedance gamma) {
    const ChartPoint at = ReflectionToChart(gamma, path.frame);
    DrawChartLine(*path.canvas, path.frame, path.cursor.prev, at);
    path.cursor.prev = path.cursor.cur = at;
  };
  const double turnSteps = turnDegrees / std::fabs(step);
  if (!(std::isfinite(turnSteps) && turnSteps >= kTurnSamples && count - 1 > turnSteps)) {
    for (int i = 0; i < count; ++i) to(sequentialGamma(i));
    return;
  }
  auto index = [](double i) { return static_cast<int>(std::lround(i)); };
  auto length = [&](int i) { return first + i * step; };
  // A stretch starts after its first index, or on it at the trace's start (from -1).
  auto draw = [&](double from, double last) {
    points.Walk(length(index(from)), step, index(last) - index(from), to);
  };
  auto position = [&](double i) { return points.PositionAt(length(index(i))); };
  auto jump = [&](double i) { JumpTo(points.Point(length(index(i))), path); };
  auto along = [&](double i, double steps, int n, auto f) {
    points.WalkPositions(length(i), steps * step, n, f);
  };
  auto shift = [&](double from, double to) {
    return points.ShiftWithin(first + from * step, first + to * step);
  };
  DrawByTurns(0.0, count - 1, std::round(turnSteps), lossless, draw, position, jump, along, shift,
              path);
}

// Every 2 degrees from the load.
void TraceSeriesLine(const LineParameters& p, Impedance zl, double z0, PathContext& path) {
  const double longest = std::min<double>(p.theta, kLongestTrace);
  const int count = longest >= 0 ? static_cast<int>(longest / 2) + 1 : 0;
  const Impedance g(p.alpha, p.beta);
  auto points = MakeTracePoints([&](double t) { return ReflectionOf(SeriesLineAt(p, zl, t), z0); },
                                [&](double t) { return -2.0 * g * LengthAt(p, t); }, path.frame);
  const double turn = TurnDegrees(p, p.beta);
  if (count - 1 > turn / 2) points.Fit(0.0, turn, 2.0 * (count - 1));
  DrawGrid(
      count, 0.0, 2.0, turn, p.alpha == 0,
      [&](int i) { return ReflectionOf(SeriesLineAt(p, zl, 2 * i), z0); }, points, path);
}

// From the quarter-wave length, where a lossless shorted stub has no effect, one degree at a time
// towards the stub's length, the loss growing with every step.
void TraceShortedStub(const LineParameters& p, Impedance zl, double z0, PathContext& path) {
  double m = std::fabs(p.theta - 90.0);
  if (!(m > 1e-6)) m = 1e-6;
  const double da = p.alpha / m;
  const int s = p.direction;
  // Whole degrees from 90 while below the length (above it for s < 0), within 0..7559.
  int count = 0;
  if (s > 0 && p.theta > 90) {
    const double below = std::ceil(p.theta) - 1;  // the largest whole degree below theta
    count = static_cast<int>(std::min<double>(below, kLongestTrace)) - 90 + 1;
  } else if (s < 0 && p.theta < 90) {
    const double above = std::floor(p.theta) + 1;  // the smallest whole degree above theta
    count = 90 - static_cast<int>(std::max(above, 0.0)) + 1;
  }
  // The loss accumulates step by step as the trace runs; where turns are left out a length takes
  // it as (i + 1) da, which differs from the sum by rounding only.
  auto attenuationAt = [&](double t) { return (s * (t - 90) + 1) * da; };
  auto points = MakeTracePoints(
      [&](double t) { return ReflectionOf(ShortedStubAt(p, zl, t, attenuationAt(t)), z0); },
      [&](double t) { return -2.0 * Impedance(attenuationAt(t), p.flooredBeta) * LengthAt(p, t); },
      path.frame);
  const double turn = TurnDegrees(p, p.flooredBeta);
  if (count - 1 > turn) points.Fit(90.0, turn, 90.0 + s * (count - 1));
  double a = 0.0;
  DrawGrid(
      count, 90.0, s, turn, p.alpha == 0,
      [&](int i) { return ReflectionOf(ShortedStubAt(p, zl, 90 + s * i, a += da), z0); }, points,
      path);
}

// The adaptive trace of the open stub from the cursor, over lengths from `from` while at most `to`:
// steps of 2 degrees that halve where the path would jump more than 5 pixels and otherwise grow by
// 1 percent. pointAt(t) gives the chart point of length t.
template <typename PointAt>
void TraceOpenStubStretch(float from, double to, PointAt pointAt, PathContext& path) {
  float tDegrees = from;
  double h = 2.0;
  bool drawnOnce = false;
  float lastDrawn = 0.0f;
  int drawsInPlace = 0;
  for (long iteration = 0; tDegrees <= to && iteration < kOpenStubIterationLimit; ++iteration) {
    path.cursor.cur = pointAt(tDegrees);
    const double dx = path.cursor.cur.x - path.cursor.prev.x;
    const double dy = path.cursor.cur.y - path.cursor.prev.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    bool retry = d > kPixelStepLimit && h > kSmallestStep;
    if (retry && drawnOnce) {
      const float retried = static_cast<float>(static_cast<float>(tDegrees - h) + h / 2.0);
      const double halfSpacing = (std::nextafter(lastDrawn, INFINITY) - lastDrawn) / 2.0;
      if ((retried <= lastDrawn && halfSpacing > kSmallestStep) ||
          drawsInPlace >= kDrawsInPlaceLimit) {
        retry = false;
      }
    }
    if (retry) {
      tDegrees = static_cast<float>(tDegrees - h);
      h = h / 2.0;
    } else {
      h = h * kStepGrowth;
      DrawChartLine(*path.canvas, path.frame, path.cursor.prev, path.cursor.cur);
      path.cursor.prev = path.cursor.cur;
      if (!drawnOnce || tDegrees > lastDrawn) {
        drawnOnce = true;
        lastDrawn = tDegrees;
        drawsInPlace = 0;
      } else {
        ++drawsInPlace;
      }
    }
    tDegrees = static_cast<float>(tDegrees + h);
  }
}

// How short a chord of a walked turn may be before its step doubles back: doubled, it stays
// within the longest segment.
constexpr double kStepDoubledBelow = 2.0;  // pixels
// The walked steps are 2 degrees halved this often at most: down to the adaptive steps' smallest.
constexpr int kStepHalvings = 18;

// A later turn of a long lossy open stub, over lengths in (from, to], from the cursor on the
// length `from`: the adaptive steps' rule that no segment is longer than 5 pixels, along the
// fitted map. The steps are 2 degrees halved, each the product of u with the map's factor for its
// size, doubled back where a chord is shorter than 2 pixels, the last landing on `to`. A turn
// takes half the segments of the adaptive steps, each without an exponential; the lengths on
// either side of every segment lie on the same trace, so it looks the same.
template <typename Points, typename Exponent>
void WalkOpenStubTurn(double from, double to, const Points& points, Exponent exponent,
                      PathContext& path) {
  const Impedance perDegree = exponent(1.0) - exponent(0.0);
  // Each step's size and, once it is taken, its factor.
  std::array<double, kStepHalvings + 1> steps{};
  std::array<Impedance, kStepHalvings + 1> factors{};
  std::array<bool, kStepHalvings + 1> known{};
  for (std::size_t h = 0; h < steps.size(); ++h) steps[h] = std::ldexp(2.0, -static_cast<int>(h));
  double t = from;
  Impedance u = Exponential(exponent(from));
  std::size_t halvings = 0;
  while (t < to) {
    const double step = steps[halvings];
    const bool last = t + step >= to;
    if (!last && !known[halvings]) {
      factors[halvings] = Exponential(perDegree * step);
      known[halvings] = true;
    }
    const Impedance next = last ? Exponential(exponent(to)) : Product(u, factors[halvings]);
    const ChartPoint at = ReflectionToChart(points.GammaOf(next), path.frame);
    const double dx = at.x - path.cursor.prev.x, dy = at.y - path.cursor.prev.y;
    const double squared = dx * dx + dy * dy;
    if (squared > kPixelStepLimit * kPixelStepLimit && halvings < kStepHalvings) {
      ++halvings;
      continue;
    }
    DrawChartLine(*path.canvas, path.frame, path.cursor.prev, at);
    path.cursor.prev = path.cursor.cur = at;
    t = last ? to : t + step;
    u = next;
    if (squared < kStepDoubledBelow * kStepDoubledBelow && halvings > 0) --halvings;
  }
}

// The open stub, with the adaptive steps; longer than a turn, by turns.
void TraceOpenStub(const LineParameters& p, Impedance zl, double z0, PathContext& path) {
  const double turn = TurnDegrees(p, p.flooredBeta);
  auto exact = [&](float t) { return MapToChart(OpenStubAt(p, zl, t), z0, path.frame); };
  if (!(std::isfinite(turn) && turn >= 2 * kTurnSamples && p.theta > turn + kTurnOverlap)) {
    TraceOpenStubStretch(0.0f, p.theta, exact, path);
    return;
  }
  const Impedance g(p.alpha, p.flooredBeta);
  auto points = MakeTracePoints(
      [&](double t) { return ReflectionOf(OpenStubAt(p, zl, static_cast<float>(t)), z0); },
      [&](double t) { return -2.0 * g * LengthAt(p, static_cast<float>(t)); }, path.frame);
  points.Fit(0.0, turn, p.theta);
  // The turns' tests and the later turns walk in double lengths: a float's rounding would bend
  // steps of degrees.
  auto exponent = [&](double t) { return -2.0 * g * LengthAt(p, t); };
  auto pointAt = [&](float t) { return points.Point(t); };
  auto position = [&](double t) { return points.PositionAt(t); };
  auto jump = [&](double t) { JumpTo(points.Point(t), path); };
  // A whole turn as its circle where it is one; else the adaptive steps, the first turn a little
  // beyond itself, so that it closes, later ones to their ends.
  auto draw = [&](double from, double last) {
    const double start = std::max(from, 0.0);
    if (last - start >= turn && DrawTurnAsCircle(start, turn, position, path)) {
      jump(last);
      return;
    }
    if (from >= 0 && points.Mapped()) {
      WalkOpenStubTurn(start, std::min(p.theta, last), points, exponent, path);
      return;
    }
    if (from < 0) last += kTurnOverlap;
    TraceOpenStubStretch(static_cast<float>(start), std::min(p.theta, last), pointAt, path);
  };
  auto along = [&](double t, double step, int n, auto f) { points.WalkPositions(exponent, t, step, n, f); };
  auto shift = [&](double from, double to) { return points.ShiftWithin(from, to); };
  DrawByTurns(0.0, p.theta, turn, p.alpha == 0, draw, position, jump, along, shift, path);
}

}  // namespace

void DrawLineTrace(const LineParameters& p, Impedance zl, double z0, PathContext& path) {
  // On a load side that is not a number every length of the line is not one either: each lands on
  // the centre, where the load side already does, and draws nothing.
  if (zl != zl) return;
  switch (p.kind) {
    case ComponentKind::SeriesLine: TraceSeriesLine(p, zl, z0, path); break;
    case ComponentKind::ShortedStub: TraceShortedStub(p, zl, z0, path); break;
    case ComponentKind::OpenStub: TraceOpenStub(p, zl, z0, path); break;
    default: break;
  }
}

}  // namespace kestrand
