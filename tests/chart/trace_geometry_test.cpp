// tests/chart/trace_geometry_test.cpp: the impedance-to-chart mapping and the circle and arcs of
// each lumped step's trace.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "chart/geometry.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;
using Shape = Trace::Shape;

constexpr double kZ0 = 50.0;

// Radius 100 centred at (200, 150): 50 ohm sits at (200, 150), 0 at (100, 150), open at (300, 150).
ChartFrame TestFrame() {
  ChartFrame frame;
  frame.radius = 100.0;
  frame.centerX = 200;
  frame.centerY = 150;
  return frame;
}

struct MappingCase {
  const char* name;
  Impedance z;
  double radius;
  ChartPoint expected;
};

TEST(MapToChart, PlacesImpedancesByTheirReflectionCoefficient) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const MappingCase cases[] = {
      {"gamma 0.2 + j0.4", {50, 50}, 100, {220, 110}},
      {"gamma -1/3, 200 - 33.33 + 0.5 truncated", {25, 0}, 100, {167, 150}},
      {"Z0 at the centre", {50, 0}, 100, {200, 150}},
      {"short at the left end", {0, 0}, 100, {100, 150}},
      {"open at the right end", {1e20, 0}, 100, {300, 150}},
      {"negative resistance outside the rim, -99.5 truncated toward zero", {-25, 0}, 100,
       {-99, 150}},
      {"NaN on the centre", {nan, 0}, 100, {200, 150}},
      {"saturates at the 16-bit range", {0, 0}, 1e6, {-32768, 150}},
  };
  for (const MappingCase& c : cases) {
    ChartFrame frame = TestFrame();
    frame.radius = c.radius;
    EXPECT_EQ(MapToChart(c.z, kZ0, frame), c.expected) << c.name;
  }
}

struct ArcsCase {
  const char* name;
  Kind kind;
  Impedance zOld, zNew;
  double centerX, centerY, radius;
  std::vector<ArcInterval> arcs;
};

// Worked by hand on the test frame; prev and cur are the chart points of zOld and zNew.
TEST(TraceGeometry, GivesTheCircleAndArcsOfEachKind) {
  const ArcsCase cases[] = {
      {"series inductor 50 -> 50+j50 on the circle r = 1, clockwise", Kind::SeriesInductor,
       {50, 0}, {50, 50}, 250, 150, 50, {{126.86992, 180.00003}}},
      {"series resistor 50+j50 -> 100+j50 on the circle x = 1", Kind::SeriesResistor, {50, 50},
       {100, 50}, 300, 50, 100, {{216.86988, 233.13008}}},
      {"shunt capacitor 50 -> 25-j25 on g = 1, through angle 0", Kind::ShuntCapacitor, {50, 0},
       {25, -25}, 150, 150, 50, {{0, 0}, {-53.13011, 0}}},
      {"transformer 4:1 on 50+j50", Kind::Transformer, {50, 50}, {200, 200}, 200, 250,
       141.42136, {{57.65256, 81.86990}}},
      {"parallel L-C in series, keeps r = 1", Kind::SeriesParallelLC, {50, 0}, {50, 50}, 250, 150,
       50, {{126.86990, 180.0}}},
      {"series L-C in shunt, keeps g = 1, clockwise from angle 0", Kind::ShuntSeriesLC, {50, 0},
       {25, -25}, 150, 150, 50, {{0, 0}, {306.86990, 360}}},
  };
  const ChartFrame frame = TestFrame();
  for (const ArcsCase& c : cases) {
    const Trace trace = TraceGeometry(c.kind, c.zOld, c.zNew, MapToChart(c.zOld, kZ0, frame),
                                      MapToChart(c.zNew, kZ0, frame), kZ0, frame);
    ASSERT_EQ(trace.shape, Shape::Circle) << c.name;
    EXPECT_NEAR(trace.centerX, c.centerX, 1e-5) << c.name;
    EXPECT_NEAR(trace.centerY, c.centerY, 1e-5) << c.name;
    EXPECT_NEAR(trace.radius, c.radius, 1e-5) << c.name;
    ASSERT_EQ(trace.arcCount, static_cast<int>(c.arcs.size())) << c.name;
    for (int i = 0; i < trace.arcCount; ++i) {
      EXPECT_NEAR(trace.arcs[i].fromDegrees, c.arcs[i].fromDegrees, 1e-5) << c.name << " " << i;
      EXPECT_NEAR(trace.arcs[i].toDegrees, c.arcs[i].toDegrees, 1e-5) << c.name << " " << i;
    }
  }
}

TEST(TraceGeometry, KindsKeepTheirOwnDegreeConversion) {
  // The point straight left of the centre: pi / 0.01745329 for kinds 1 to 6, pi x 57.2957795786
  // for the pairs.
  const ChartFrame frame = TestFrame();
  const ChartPoint centre{200, 150};
  const ChartPoint up{220, 110};
  const Trace inductor =
      TraceGeometry(Kind::SeriesInductor, {50, 0}, {50, 50}, centre, up, kZ0, frame);
  const Trace pair =
      TraceGeometry(Kind::SeriesParallelLC, {50, 0}, {50, 50}, centre, up, kZ0, frame);
  EXPECT_NEAR(inductor.arcs[0].toDegrees, 180.0000259888, 1e-9);
  EXPECT_NEAR(pair.arcs[0].toDegrees, 180.0000002057, 1e-9);
}

TEST(TraceGeometry, NearlyRealStepsOfKindsOneToSixAreSegments) {
  const Kind kinds[] = {Kind::SeriesInductor, Kind::ShuntInductor, Kind::SeriesCapacitor,
                        Kind::ShuntCapacitor, Kind::SeriesResistor, Kind::ShuntResistor};
  const ChartFrame frame = TestFrame();
  for (Kind kind : kinds) {
    const Impedance onTheAxis(100, 1e-6 * kZ0);
    const Impedance offTheAxis(100, 2e-5 * kZ0);
    const ChartPoint prev = MapToChart({50, 0}, kZ0, frame);
    EXPECT_EQ(TraceGeometry(kind, {50, 0}, onTheAxis, prev, MapToChart(onTheAxis, kZ0, frame),
                            kZ0, frame).shape,
              Shape::Segment)
        << static_cast<int>(kind);
    EXPECT_EQ(TraceGeometry(kind, {50, 0}, offTheAxis, prev, MapToChart(offTheAxis, kZ0, frame),
                            kZ0, frame).shape,
              Shape::Circle)
        << static_cast<int>(kind);
  }
}

TEST(TraceGeometry, TransformerFromTheRealAxisIsASegment) {
  const ChartFrame frame = TestFrame();
  const Trace trace = TraceGeometry(Kind::Transformer, {25, 0}, {100, 0}, {167, 150}, {233, 150},
                                    kZ0, frame);
  EXPECT_EQ(trace.shape, Shape::Segment);
}

TEST(TraceGeometry, KindsWithoutALumpedTraceGiveNone) {
  const ChartFrame frame = TestFrame();
  for (int code : {0, 7, 8, 9, 11, 14, -1}) {
    EXPECT_EQ(TraceGeometry(static_cast<Kind>(code), {50, 0}, {50, 50}, {200, 150}, {220, 110},
                            kZ0, frame).shape,
              Shape::None)
        << code;
  }
}

struct PairBranch {
  const char* name;
  Kind kind;
  ChartPoint prevOffset, curOffset;  // from the circle's centre, y up
  std::vector<ArcInterval> arcs;
};

// Both pairs' circles have radius 50 on zOld = 50 ohm: kind 12 centred at (250, 150), kind 13 at
// (150, 150). Offsets (30, 40) lie at 53.13 degrees, (-30, 40) at 126.87.
TEST(TraceGeometry, PairsRunClockwiseThroughEveryBranch) {
  const PairBranch branches[] = {
      {"12 down through 0", Kind::SeriesParallelLC, {30, 40}, {30, -40},
       {{0, 53.13010}, {-53.13010, 0}}},
      {"12 up through 180", Kind::SeriesParallelLC, {30, -40}, {30, 40},
       {{180, 306.86990}, {53.13010, 180}}},
      {"12 both above, short way", Kind::SeriesParallelLC, {-30, 40}, {30, 40},
       {{53.13010, 126.86990}}},
      {"12 both above, round through 0", Kind::SeriesParallelLC, {30, 40}, {-30, 40},
       {{0, 53.13010}, {126.86990, 360}}},
      {"12 both below", Kind::SeriesParallelLC, {30, -40}, {-30, -40},
       {{233.13010, 306.86990}}},
      {"13 from angle 0 upward", Kind::ShuntSeriesLC, {50, 0}, {0, 50}, {{180, 360}, {90, 180}}},
      {"13 from angle 0 downward", Kind::ShuntSeriesLC, {50, 0}, {0, -50},
       {{0, 0}, {270, 360}}},
      {"13 both below", Kind::ShuntSeriesLC, {30, -40}, {-30, -40}, {{233.13010, 306.86990}}},
      {"13 down through 0", Kind::ShuntSeriesLC, {30, 40}, {30, -40},
       {{0, 53.13010}, {-53.13010, 0}}},
  };
  const ChartFrame frame = TestFrame();
  for (const PairBranch& b : branches) {
    const int cx = b.kind == Kind::SeriesParallelLC ? 250 : 150;
    const ChartPoint prev{static_cast<std::int16_t>(cx + b.prevOffset.x),
                          static_cast<std::int16_t>(150 - b.prevOffset.y)};
    const ChartPoint cur{static_cast<std::int16_t>(cx + b.curOffset.x),
                         static_cast<std::int16_t>(150 - b.curOffset.y)};
    const Trace trace = TraceGeometry(b.kind, {50, 0}, {50, 1}, prev, cur, kZ0, frame);
    ASSERT_EQ(trace.arcCount, static_cast<int>(b.arcs.size())) << b.name;
    for (int i = 0; i < trace.arcCount; ++i) {
      EXPECT_NEAR(trace.arcs[i].fromDegrees, b.arcs[i].fromDegrees, 1e-4) << b.name << " " << i;
      EXPECT_NEAR(trace.arcs[i].toDegrees, b.arcs[i].toDegrees, 1e-4) << b.name << " " << i;
    }
  }
}

struct ShuntPairGuard {
  const char* name;
  Impedance zOld;
  double centerX, radius;
};

// The conductance circle of a series L-C in shunt across an impedance with no conductance to
// take: the rim for a purely reactive (or unreadable) one, the left end of the axis for a short.
TEST(TraceGeometry, ShuntPairOnAPurelyReactiveOrShortLoad) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ShuntPairGuard cases[] = {
      {"j50 lies on the rim", {0, 50}, 200, 100},
      {"-j50 likewise", {0, -50}, 200, 100},
      {"NaN is taken as the rim", {nan, nan}, 200, 100},
      {"a short shrinks the circle to the left end", {0, 0}, 100, 0},
  };
  const ChartFrame frame = TestFrame();
  for (const ShuntPairGuard& c : cases) {
    const Trace trace = TraceGeometry(Kind::ShuntSeriesLC, c.zOld, {0, 20}, {200, 50},
                                      {250, 63}, kZ0, frame);
    ASSERT_EQ(trace.shape, Shape::Circle) << c.name;
    EXPECT_DOUBLE_EQ(trace.centerX, c.centerX) << c.name;
    EXPECT_DOUBLE_EQ(trace.centerY, 150) << c.name;
    EXPECT_DOUBLE_EQ(trace.radius, c.radius) << c.name;
    for (int i = 0; i < trace.arcCount; ++i) {
      EXPECT_TRUE(std::isfinite(trace.arcs[i].fromDegrees)) << c.name;
      EXPECT_TRUE(std::isfinite(trace.arcs[i].toDegrees)) << c.name;
    }
  }
}

}  // namespace
}  // namespace kestrand
