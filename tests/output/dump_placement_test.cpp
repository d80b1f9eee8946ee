// tests/output/dump_placement_test.cpp: a window dump keeps its share of the screen on the page.
#include <gtest/gtest.h>

#include "output/dump_placement.h"

namespace kestrand {
namespace {

TEST(PlaceDump, FillsThePageWidthKeepingTheScreensAspect) {
  // A 1920 x 1080 screen on a 600 dpi portrait letter page of 4800 x 6600 pixels.
  DumpPlacementInput in{4800, 6600, 600, 600, 1920, 1080, 1920, 1080};
  EXPECT_EQ(PlaceDump(in), (PageRect{0, 0, 4800, 2700}));
  in.dumpWidth = 960;  // half the screen's width takes half the page width
  EXPECT_EQ(PlaceDump(in), (PageRect{0, 0, 2400, 2700}));
  // Landscape page, not tall enough for the full width: the height decides.
  DumpPlacementInput wide{6600, 2000, 600, 600, 1920, 1080, 1920, 1080};
  EXPECT_EQ(PlaceDump(wide), (PageRect{0, 0, 3555, 2000}));
  // Unequal resolutions keep the physical aspect.
  DumpPlacementInput tall{4800, 6600, 600, 300, 1920, 1080, 1920, 1080};
  EXPECT_EQ(PlaceDump(tall), (PageRect{0, 0, 4800, 1350}));
  EXPECT_EQ(PlaceDump(DumpPlacementInput{}), PageRect{});
}

}  // namespace
}  // namespace kestrand
