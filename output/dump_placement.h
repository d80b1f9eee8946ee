// output/dump_placement.h: where a window dump lands on the printed page.
#pragma once

namespace kestrand {

struct PageRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(PageRect, PageRect) = default;
};

struct DumpPlacementInput {
  double pageWidth = 0, pageHeight = 0;            // printable page, device pixels
  double pixelsPerInchX = 0, pixelsPerInchY = 0;   // of the printer
  double screenWidth = 0, screenHeight = 0;        // pixels
  double dumpWidth = 0, dumpHeight = 0;            // the captured picture, pixels
};

// The target rectangle at the top-left of the page: the whole screen would be printed across the
// full page width with equal physical scale in both directions (or the full height when that is
// too tall), and the dump keeps the share of that area it had of the screen. Empty when a size or
// resolution is not positive.
PageRect PlaceDump(const DumpPlacementInput& in);

}  // namespace kestrand
