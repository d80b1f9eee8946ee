// tests/chart/raster_canvas_test.cpp: the pixels a raster canvas sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/raster_canvas.h"

namespace kestrand {
namespace {

// A small picture, printed as rows of '.' and '#' for readable expectations.
struct Picture {
  static constexpr int kSide = 8;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide, 0u);
  RasterCanvas canvas{pixels.data(), kSide, kSide, kSide};
  std::string Rows() const {
    std::string rows;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) rows += pixels[static_cast<std::size_t>(y * kSide + x)] ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
};

TEST(RasterCanvas, LinesLeaveTheirEndPixelAndWidePensDoubleThem) {
  Picture p;
  p.canvas.MoveTo(1, 1);
  p.canvas.LineTo(5, 1);
  p.canvas.SetPen(Pen{Color::White, 2, false});
  p.canvas.MoveTo(1, 3);
  p.canvas.LineTo(4, 6);  // a diagonal is doubled downward
  EXPECT_EQ(p.Rows(),
            "........\n"
            ".####...\n"
            "........\n"
            ".#......\n"
            ".##.....\n"
            "..##....\n"
            "...#....\n"
            "........\n");
  EXPECT_EQ(p.pixels[1 * 8 + 1], PixelValue(ToRgb(Color::Black)));
  EXPECT_EQ(p.pixels[3 * 8 + 1], 0xffffffffu);
}

TEST(RasterCanvas, DottedPensSetEveryOtherPixel) {
  Picture p;
  p.canvas.SetPen(Pen{Color::White, 1, true});
  p.canvas.MoveTo(0, 0);
  p.canvas.LineTo(7, 0);
  EXPECT_EQ(p.Rows().substr(0, 9), "#.#.#.#.\n");
}

TEST(RasterCanvas, NeverTouchesAnythingOutsideThePicture) {
  Picture p;
  p.canvas.SetPen(Pen{Color::White, 2, false});
  p.canvas.MoveTo(-32768, -32768);
  p.canvas.LineTo(32767, 32767);  // through the picture, on its diagonal
  p.canvas.MoveTo(-32768, 100);
  p.canvas.LineTo(32767, 100);  // below it
  p.canvas.SetPixel(8, 0, Color::White);
  p.canvas.SetPixel(-1, 3, Color::White);
  p.canvas.Ellipse(-40000, -40000, 40000, 40000, Color::White);
  p.canvas.FillRectangle(-5, -5, 100, 2, Rgb{1, 2, 3});
  EXPECT_EQ(p.pixels[0], PixelValue(Rgb{1, 2, 3}));
  EXPECT_EQ(p.pixels[7 * 8 + 7], 0xffffffffu);  // the diagonal, filled by the disc
}

TEST(RasterCanvas, OutlinesAnEllipseInsideItsBox) {
  Picture p;
  p.canvas.SetPen(Pen{Color::White, 1, false});
  p.canvas.Ellipse(1, 1, 8, 8, std::nullopt);  // the right and bottom pixel lie outside
  const std::string rows = p.Rows();
  EXPECT_EQ(rows.substr(0, 9), "........\n");
  EXPECT_EQ(rows[4 * 9 + 1], '#');  // left end of the middle row
  EXPECT_EQ(rows[4 * 9 + 7], '#');  // right end: the box's last pixel inside
  EXPECT_EQ(rows[4 * 9 + 4], '.');  // hollow
}

// Smooth lines: a line along an axis or a diagonal covers whole pixels; between them the two
// pixels it passes between share the pen's colour; wide pens follow the scale given.
TEST(RasterCanvas, SmoothLinesShareEachStepBetweenTwoPixels) {
  Picture p;
  p.canvas.SetSmooth(1.0);
  p.canvas.SetPen(Pen{Color::White, 1, false});
  p.canvas.MoveTo(0, 0);
  p.canvas.LineTo(6, 0);
  p.canvas.MoveTo(0, 2);
  p.canvas.LineTo(6, 5);  // half a pixel down per step
  EXPECT_EQ(p.pixels[0], 0xffffffffu);
  EXPECT_EQ(p.pixels[6], 0u);  // the end pixel stays unset
  EXPECT_EQ(p.pixels[2 * 8 + 0], 0xffffffffu);  // the line starts on a pixel
  // One step on, the line lies half way between rows 2 and 3: each gets half the white.
  EXPECT_EQ(p.pixels[2 * 8 + 1], 0xff7f7f7fu);
  EXPECT_EQ(p.pixels[3 * 8 + 1], 0xff7f7f7fu);
  EXPECT_EQ(p.pixels[3 * 8 + 2], 0xffffffffu);

  Picture wide;
  wide.canvas.SetSmooth(2.0);  // a screen of two pixels per point
  wide.canvas.SetPen(Pen{Color::White, 1, false});
  wide.canvas.MoveTo(1, 1);
  wide.canvas.LineTo(5, 1);
  EXPECT_EQ(wide.Rows().substr(0, 27),
            "........\n"
            ".####...\n"
            ".####...\n");
}

}  // namespace
}  // namespace kestrand
