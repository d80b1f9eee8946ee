// chart/raster_canvas.h: a canvas that sets the pixels of a 32-bit picture itself. The paths of a
// sweep are tens of thousands of 4-pixel chords; setting their pixels directly costs a fraction
// of what a general painter spends per segment, so every repaint of the chart stays instant.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/canvas.h"

namespace kestrand {

// Draws on width x height pixels of 0xAARRGGBB values, `stride` pixels from row to row. Lines
// leave their end pixel unset, like any line-to; a 2-pixel pen doubles the line beside itself; a
// dotted pen sets every other pixel. Nothing outside the picture is touched, whatever the
// coordinates. Text is not drawn (the chart has none).
class RasterCanvas final : public Canvas {
 public:
  RasterCanvas(std::uint32_t* pixels, int width, int height, int stride);

  // Lines from now on are antialiased: each pixel along the longer axis is shared between the two
  // pixels the exact line passes between, blended into what lies there (Wu's lines), and every
  // pen's width is multiplied by widthScale (rounded, at least 1). Fills stay whole pixels.
  void SetSmooth(double widthScale);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) override;
  void Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) override;
  void SetPixel(int x, int y, Color color) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
  void Text(int, int, std::string_view, Color) override {}
  std::optional<VisibleSize> Visible() const override { return VisibleSize{width_, height_}; }
  // Underneath, the segments of a solid pen are gathered a few at a time, and left out where every
  // block of pixels around them is already wholly set (Covered): they would set nothing. A smooth
  // canvas does not draw underneath.
  bool BeginUnderneath() override;
  void EndUnderneath() override;
  bool DrawingUnderneath() const override { return underneath_; }
  // While drawing underneath: whether every block of kCoverageBlock x kCoverageBlock pixels that
  // the box (corners inclusive) touches inside the picture is wholly set, so that nothing drawn in
  // the box would show. Outside the picture nothing shows. False when not underneath.
  bool Covered(int left, int top, int right, int bottom) const;
  bool Hides(int x, int y) const override;
  bool HidesAround(int x, int y) const override;
  // Underneath: a raster canvas of the same size over pixels of its own, drawing underneath.
  std::unique_ptr<Canvas> NewLayer() const override;
  // Its colours and whether each pixel is set.
  double LayerBytes() const override {
    return static_cast<double>(sizeof(std::uint32_t) + sizeof(std::uint8_t)) * width_ * height_;
  }
  // Underneath, from a layer that this canvas made; the bands are of whole blocks.
  using Canvas::MergeUnderneath;
  void MergeUnderneath(Canvas& layer, int band, int bands) override;
  // The segments gathered underneath.
  void DrawHeldBack() override { DrawGathered(); }

  static constexpr int kCoverageBlock = 8;

  // How many segments were drawn and how many left out underneath, since the canvas was made.
  long segmentsDrawn() const { return segmentsDrawn_; }
  long segmentsLeftOut() const { return segmentsLeftOut_; }

 protected:
  void ApplyPen(Pen pen) override;

 private:
  void Plot(int x, int y, std::uint32_t value);
  // Sets the pixel at offset `at` (row y, column x), underneath only where it is not yet set.
  void Set(std::ptrdiff_t at, int x, int y, std::uint32_t value);
  // The number of pixels of the picture inside the block at block column bx and block row by.
  int BlockArea(int bx, int by) const;
  // Underneath: keeps the segment for DrawGathered, which draws the segments kept so far unless
  // they are covered.
  void Gather(int x0, int y0, int x1, int y1);
  void DrawGathered();
  // Blends the pen's colour into the pixel with a weight of coverage / 256.
  void Blend(int x, int y, int coverage);
  void Line(int x0, int y0, int x1, int y1);
  void SmoothLine(int x0, int y0, int x1, int y1);
  // A solid 1-pixel line wholly inside the picture, while drawing underneath.
  void SolidLineInsideUnderneath(int x0, int y0, int x1, int y1);
  // The outline of the ellipse inside the box, as chords of about a pixel, from start to end
  // degrees counterclockwise.
  void EllipseOutline(int left, int top, int right, int bottom, double startDegrees,
                      double endDegrees);

  // A layer's own pixels; pixels_ points into them. They are left as they come: a layer's pixel
  // is only read where it set it, and of a layer of the whole picture that is the least part.
  std::unique_ptr<std::uint32_t[]> ownPixels_;
  std::uint32_t* pixels_;
  int width_, height_, stride_;
  std::uint32_t penValue_ = 0xff000000u;
  int penWidth_ = 1;
  bool dotted_ = false;
  bool smooth_ = false;
  double widthScale_ = 1.0;
  unsigned dotPhase_ = 0;
  int x_ = 0, y_ = 0;

  // While drawing underneath: a byte per pixel, 1 where set, and the count of set pixels per block.
  bool underneath_ = false;
  std::vector<std::uint8_t> set_;
  std::vector<std::uint8_t> blockCounts_;
  int blocksAcross_ = 0, blocksDown_ = 0;
  static constexpr int kGathered = 16;
  struct Segment {
    int x0, y0, x1, y1;
  };
  Segment gathered_[kGathered]{};
  int gatheredCount_ = 0;
  int gatheredLeft_ = 0, gatheredTop_ = 0, gatheredRight_ = 0, gatheredBottom_ = 0;
  long segmentsDrawn_ = 0, segmentsLeftOut_ = 0;
};

// The 0xAARRGGBB value of a colour, fully opaque.
std::uint32_t PixelValue(Rgb rgb);

}  // namespace kestrand
