// tests/chart/sweep_order_test.cpp: the paths drawn from the top down leave the picture of the
// paths drawn in order, on the designs that cost the most to draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/batch/batch_export.h"
#include "bench/adversarial_designs.h"
#include "bench/heaviest_design.h"
#include "chart/path_drawing.h"
#include "chart/raster_canvas.h"

namespace kestrand {
namespace {

// The sweep's paths on a black picture of side x side pixels, in the order given.
std::vector<std::uint32_t> DrawnPaths(Design design, SweepOrder order, HoverState hover, int side) {
  SweepResult sweep;
  PathPoints points;
  const ChartFrame frame = ChartFrameForSize(side, side);
  RunSweep(design, sweep);
  MapPathPoints(sweep, frame, points);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, 0xff000000u);
  RasterCanvas canvas(pixels.data(), side, side, side);
  DrawSweep(design, sweep, points, frame, hover, canvas, order);
  return pixels;
}

// Every adversarial design, at 10 points so that the test stays quick (the order of the points is
// what differs, not their number), plain, with a hovered step, with thick lines on the white chart
// and with the end points only. From the top, the turns of a spiral that land among pixels already
// set are left out, so a few of the pixels they would have shown between the samples differ: at
// most one in twenty of those the paths set.
TEST(SweepOrder, FromTheTopLeavesThePictureOfTheAdversarialDesignsInOrder) {
  for (const bench::AdversarialDesign& adversarial : bench::AdversarialDesigns()) {
    SCOPED_TRACE(adversarial.name);
    Design design = adversarial.design;
    design.pointCount = 10;
    struct Variant {
      HoverState hover;
      bool thickOnWhite, endpointsOnly;
    };
    for (const Variant variant : {Variant{{}, false, false}, Variant{{2, 9}, false, false},
                                  Variant{{0, 4}, true, false}, Variant{{}, false, true}}) {
      Design drawn = design;
      drawn.thickLines = variant.thickOnWhite ? 1 : 0;
      drawn.chartColorScheme = variant.thickOnWhite ? 1 : 0;
      drawn.endpointsOnly = variant.endpointsOnly ? 1 : 0;
      const std::vector<std::uint32_t> fromTheTop =
          DrawnPaths(drawn, SweepOrder::FromTheTop, variant.hover, 400);
      const std::vector<std::uint32_t> inOrder = DrawnPaths(drawn, SweepOrder::InOrder, variant.hover, 400);
      long differing = 0, inked = 0;
      for (std::size_t i = 0; i < inOrder.size(); ++i) {
        differing += fromTheTop[i] != inOrder[i];
        inked += inOrder[i] != 0xff000000u;
      }
      EXPECT_LE(differing * 20, inked)
          << "hover " << variant.hover.slot << "," << variant.hover.point << " thick "
          << variant.thickOnWhite << " endpoints " << variant.endpointsOnly;
    }
  }
}

// Only lossy traces that wind round many times pile up enough to be drawn from the top: a lossless
// one draws a single turn however long its line, and ordinary designs stay in order.
TEST(SweepOrder, FromTheTopOnlyForLossyTracesOfManyTurns) {
  auto orderOf = [](Design design) {
    SweepResult sweep;
    RunSweep(design, sweep);
    return SweepOrderFor(design, sweep);
  };
  EXPECT_EQ(orderOf(bench::HeaviestDesign()), SweepOrder::InOrder);
  for (const bench::AdversarialDesign& adversarial : bench::AdversarialDesigns()) {
    const bool lossless = adversarial.name.rfind("nine lossless", 0) == 0;
    const bool lossySpiral = adversarial.name.find(" dB") != std::string::npos &&
                             adversarial.name.find("10000") == std::string::npos;
    if (lossless) EXPECT_EQ(orderOf(adversarial.design), SweepOrder::InOrder) << adversarial.name;
    if (lossySpiral) EXPECT_EQ(orderOf(adversarial.design), SweepOrder::FromTheTop) << adversarial.name;
    Design endpoints = adversarial.design;
    endpoints.endpointsOnly = 1;
    EXPECT_EQ(orderOf(endpoints), SweepOrder::InOrder) << adversarial.name;
  }
}

}  // namespace
}  // namespace kestrand
