// tests/chart/raster_canvas_test.cpp: the pixels a raster canvas sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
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

// Three layers of one colour each, drawn with every kind of call the paths make: lines (wide and
// off the picture too), outlines, arcs, pixels, fills.
using Layer = std::function<void(Canvas&)>;
std::vector<Layer> OverlappingLayers() {
  return {
      [](Canvas& c) {
        c.SetPen(Pen{Color::Red, 1, false});
        c.MoveTo(-3, 2);
        c.LineTo(20, 9);
        c.Ellipse(2, 2, 14, 12, std::nullopt);
        c.FillRectangle(10, 0, 13, 4, ToRgb(Color::Red));
      },
      [](Canvas& c) {
        c.SetPen(Pen{Color::Blue, 2, false});
        c.MoveTo(0, 15);
        c.LineTo(15, 0);
        c.Arc(8, 8, 5, 5, 30, 300);
        c.SetPixel(9, 3, Color::Blue);
      },
      [](Canvas& c) {
        c.SetPen(Pen{Color::Green, 1, false});
        c.Ellipse(4, 4, 12, 12, Color::Green);
        c.MoveTo(15, 15);
        c.LineTo(0, 0);
      },
  };
}

TEST(RasterCanvas, UnderneathLeavesThePictureOfTheLayersInOrder) {
  constexpr int kSide = 16;
  std::vector<std::uint32_t> inOrder(kSide * kSide, 0u), fromTheTop(kSide * kSide, 0u);
  RasterCanvas forward{inOrder.data(), kSide, kSide, kSide};
  RasterCanvas reversed{fromTheTop.data(), kSide, kSide, kSide};
  const std::vector<Layer> layers = OverlappingLayers();
  for (const Layer& layer : layers) layer(forward);
  ASSERT_TRUE(reversed.BeginUnderneath());
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) (*layer)(reversed);
  reversed.EndUnderneath();
  EXPECT_EQ(fromTheTop, inOrder);
  // Once underneath ends, the canvas draws over again.
  reversed.SetPixel(0, 0, Color::White);
  EXPECT_EQ(fromTheTop[0], 0xffffffffu);
}

TEST(RasterCanvas, LayersOfPartsMergedFromTheTopLeaveThePictureOfTheLayersInOrder) {
  constexpr int kSide = 16;
  const std::vector<Layer> layers = OverlappingLayers();
  std::vector<std::uint32_t> inOrder(kSide * kSide, 0u);
  RasterCanvas forward{inOrder.data(), kSide, kSide, kSide};
  for (const Layer& layer : layers) layer(forward);
  // Each cut into a lower part, drawn on a layer, and an upper part, drawn on the canvas.
  for (std::size_t cut = 0; cut <= layers.size(); ++cut) {
    std::vector<std::uint32_t> merged(kSide * kSide, 0u);
    RasterCanvas canvas{merged.data(), kSide, kSide, kSide};
    ASSERT_TRUE(canvas.BeginUnderneath());
    std::unique_ptr<Canvas> lower = canvas.NewLayer();
    ASSERT_NE(lower, nullptr);
    for (std::size_t i = layers.size(); i-- > cut;) layers[i](canvas);
    for (std::size_t i = cut; i-- > 0;) layers[i](*lower);
    if (cut % 2 == 0) {
      canvas.MergeUnderneath(*lower);
    } else {
      // In bands of rows, one of them without a row of blocks of its own.
      canvas.DrawHeldBack();
      lower->DrawHeldBack();
      for (int band : {2, 0, 1}) canvas.MergeUnderneath(*lower, band, 3);
    }
    canvas.EndUnderneath();
    EXPECT_EQ(merged, inOrder) << "cut after " << cut;
  }
}

TEST(RasterCanvas, MergedPixelsCountAsSetUnderneath) {
  Picture picture;
  EXPECT_EQ(picture.canvas.NewLayer(), nullptr);  // not underneath
  ASSERT_TRUE(picture.canvas.BeginUnderneath());
  std::unique_ptr<Canvas> layer = picture.canvas.NewLayer();
  layer->FillRectangle(0, 0, 7, 6, Rgb{1, 1, 1});
  EXPECT_TRUE(picture.Rows().find('#') == std::string::npos);  // the layer has pixels of its own
  picture.canvas.MergeUnderneath(*layer);
  EXPECT_FALSE(picture.canvas.Covered(0, 0, 7, 7));
  picture.canvas.FillRectangle(0, 0, 7, 7, Rgb{2, 2, 2});  // sets only the last row
  EXPECT_TRUE(picture.canvas.Covered(0, 0, 7, 7));
  EXPECT_EQ(picture.pixels[0], PixelValue(Rgb{1, 1, 1}));
  EXPECT_EQ(picture.pixels[7 * Picture::kSide], PixelValue(Rgb{2, 2, 2}));
}

TEST(RasterCanvas, CoveredOnlyWhereEveryBlockTheBoxTouchesIsWhollySetAndHiddenWhereSet) {
  constexpr int kWidth = 20, kHeight = 12;  // blocks of 8 x 8, 4 x 8, 8 x 4 and 4 x 4 at the edges
  std::vector<std::uint32_t> pixels(kWidth * kHeight, 0u);
  RasterCanvas canvas{pixels.data(), kWidth, kHeight, kWidth};
  EXPECT_FALSE(canvas.Covered(0, 0, 7, 7));  // not underneath
  EXPECT_FALSE(canvas.Hides(-1, 0));
  ASSERT_TRUE(canvas.BeginUnderneath());
  EXPECT_TRUE(canvas.Hides(-1, 0));  // out of sight
  EXPECT_FALSE(canvas.Hides(0, 0));
  EXPECT_TRUE(canvas.Covered(-10, -10, -1, -1));  // nothing of it can be seen
  canvas.FillRectangle(0, 0, 7, 6, Rgb{1, 1, 1});
  EXPECT_FALSE(canvas.Covered(0, 0, 3, 3));  // the block's last row is unset
  canvas.FillRectangle(0, 7, 6, 7, Rgb{1, 1, 1});
  EXPECT_FALSE(canvas.Covered(0, 0, 0, 0));  // one pixel of it is unset
  canvas.SetPixel(7, 7, Color::White);
  EXPECT_TRUE(canvas.Covered(0, 0, 7, 7));
  EXPECT_TRUE(canvas.Hides(0, 0));
  EXPECT_FALSE(canvas.Hides(8, 0));
  EXPECT_TRUE(canvas.Covered(-5, -5, 3, 3));
  EXPECT_FALSE(canvas.Covered(0, 0, 8, 7));  // touches the next block
  canvas.FillRectangle(16, 8, 19, 11, Rgb{1, 1, 1});  // the 4 x 4 corner block
  EXPECT_TRUE(canvas.Covered(17, 9, 40, 40));
  EXPECT_FALSE(canvas.Covered(15, 9, 40, 40));
  // Around a pixel: it and its eight neighbours, those beyond the edge counting as hidden.
  EXPECT_TRUE(canvas.HidesAround(0, 0));
  EXPECT_TRUE(canvas.HidesAround(6, 6));
  EXPECT_FALSE(canvas.HidesAround(7, 7));  // (8, 8) is unset
  EXPECT_TRUE(canvas.HidesAround(19, 11));
  EXPECT_FALSE(canvas.HidesAround(16, 9));
  EXPECT_TRUE(canvas.HidesAround(17, 9));
}

TEST(RasterCanvas, UnderneathAWidePenStillSetsThePixelsBesideItsLine) {
  constexpr int kSide = 16;
  std::vector<std::uint32_t> pixels(kSide * kSide, 0u);
  RasterCanvas canvas{pixels.data(), kSide, kSide, kSide};
  ASSERT_TRUE(canvas.BeginUnderneath());
  canvas.FillRectangle(0, 0, 7, 7, Rgb{1, 1, 1});  // the first block, wholly set
  canvas.SetPen(Pen{Color::White, 2, false});
  canvas.MoveTo(7, 0);
  canvas.LineTo(7, 7);  // inside the set block, doubled into the next one
  canvas.EndUnderneath();
  EXPECT_EQ(pixels[8], 0xffffffffu);
  EXPECT_EQ(pixels[6 * kSide + 8], 0xffffffffu);
  EXPECT_EQ(pixels[7], PixelValue(Rgb{1, 1, 1}));
}

// Random short segments in layers of one colour each: drawn underneath, the runs left out would
// have set nothing, so the picture is that of the layers in order, and on so crowded a picture
// many runs are left out.
TEST(RasterCanvas, LeavesOutOnlySegmentsThatWouldSetNothing) {
  constexpr int kSide = 64;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-4, kSide + 3), step(-6, 6);
  struct Segment {
    int x0, y0, x1, y1;
  };
  std::vector<std::vector<Segment>> layers(12);
  for (std::vector<Segment>& layer : layers) {
    int x = coordinate(random), y = coordinate(random);
    for (int i = 0; i < 3000; ++i) {
      const int nx = std::clamp(x + step(random), -4, kSide + 3), ny = std::clamp(y + step(random), -4, kSide + 3);
      layer.push_back({x, y, nx, ny});
      x = nx;
      y = ny;
    }
  }
  auto draw = [&](Canvas& canvas, std::size_t index) {
    canvas.SetPen(Pen{static_cast<Color>(1 + index % 14), index % 3 == 0 ? 2 : 1, false});
    for (const Segment& s : layers[index]) {
      canvas.MoveTo(s.x0, s.y0);
      canvas.LineTo(s.x1, s.y1);
    }
  };
  std::vector<std::uint32_t> inOrder(kSide * kSide, 0u), fromTheTop(kSide * kSide, 0u);
  RasterCanvas forward{inOrder.data(), kSide, kSide, kSide};
  RasterCanvas reversed{fromTheTop.data(), kSide, kSide, kSide};
  for (std::size_t i = 0; i < layers.size(); ++i) draw(forward, i);
  ASSERT_TRUE(reversed.BeginUnderneath());
  for (std::size_t i = layers.size(); i-- > 0;) draw(reversed, i);
  reversed.EndUnderneath();
  EXPECT_EQ(fromTheTop, inOrder);
  EXPECT_GT(reversed.segmentsLeftOut(), reversed.segmentsDrawn());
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
  // Smooth lines blend into what lies below them, so they cannot be drawn from the top down.
  EXPECT_FALSE(wide.canvas.BeginUnderneath());
}

}  // namespace
}  // namespace kestrand
