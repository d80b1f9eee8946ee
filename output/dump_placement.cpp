// output/dump_placement.cpp: scaling of a window dump onto the page.
#include "output/dump_placement.h"

#include "chart/chart_point.h"

namespace kestrand {

PageRect PlaceDump(const DumpPlacementInput& in) {
  if (!(in.pageWidth > 0 && in.pageHeight > 0 && in.pixelsPerInchX > 0 && in.pixelsPerInchY > 0 &&
        in.screenWidth > 0 && in.screenHeight > 0 && in.dumpWidth > 0 && in.dumpHeight > 0)) {
    return {};
  }
  double w = in.pageWidth;
  double h = SaturateToInt(in.screenHeight * in.pageWidth * in.pixelsPerInchY /
                           (in.screenWidth * in.pixelsPerInchX));
  if (in.pageHeight < h) {
    h = in.pageHeight;
    w = SaturateToInt(in.pixelsPerInchX * in.screenWidth * in.pageHeight /
                      (in.pixelsPerInchY * in.screenHeight));
  }
  return {0, 0, SaturateToInt(w * in.dumpWidth / in.screenWidth),
          SaturateToInt(h * in.dumpHeight / in.screenHeight)};
}

}  // namespace kestrand
