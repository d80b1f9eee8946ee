// chart/raster_canvas.cpp: lines, outlines and fills set pixel by pixel.
#include "chart/raster_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "design/angles.h"

namespace kestrand {
namespace {

constexpr int kMaxOutlineChords = 8192;

}  // namespace

std::uint32_t PixelValue(Rgb rgb) {
  return 0xff000000u | (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
}

RasterCanvas::RasterCanvas(std::uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels), width_(width), height_(height), stride_(stride) {
  ApplyPen(pen());
}

void RasterCanvas::ApplyPen(Pen pen) {
  DrawGathered();  // with the pen they were gathered under
  penValue_ = PixelValue(ToRgb(pen.color));
  penWidth_ = pen.width < 1 ? 1 : pen.width;
  if (smooth_) penWidth_ = std::max(1, static_cast<int>(std::lround(penWidth_ * widthScale_)));
  dotted_ = pen.dotted;
  dotPhase_ = 0;
}

void RasterCanvas::SetSmooth(double widthScale) {
  smooth_ = true;
  widthScale_ = widthScale;
  ApplyPen(pen());
}

void RasterCanvas::Plot(int x, int y, std::uint32_t value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Set(static_cast<std::ptrdiff_t>(y) * stride_ + x, x, y, value);
}

inline void RasterCanvas::Set(std::ptrdiff_t at, int x, int y, std::uint32_t value) {
  if (underneath_) {
    std::uint8_t& set = set_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                             static_cast<std::size_t>(x)];
    if (set) return;
    set = 1;
    ++blockCounts_[static_cast<std::size_t>(y / kCoverageBlock) * static_cast<std::size_t>(blocksAcross_) +
                   static_cast<std::size_t>(x / kCoverageBlock)];
  }
  pixels_[at] = value;
}

void RasterCanvas::EndUnderneath() {
  DrawGathered();
  underneath_ = false;
}

void RasterCanvas::Gather(int x0, int y0, int x1, int y1) {
  if (gatheredCount_ == 0) {
    gatheredLeft_ = gatheredRight_ = x0;
    gatheredTop_ = gatheredBottom_ = y0;
  }
  gathered_[gatheredCount_++] = Segment{x0, y0, x1, y1};
  gatheredLeft_ = std::min({gatheredLeft_, x0, x1});
  gatheredRight_ = std::max({gatheredRight_, x0, x1});
  gatheredTop_ = std::min({gatheredTop_, y0, y1});
  gatheredBottom_ = std::max({gatheredBottom_, y0, y1});
  if (gatheredCount_ == kGathered) DrawGathered();
}

void RasterCanvas::DrawGathered() {
  if (gatheredCount_ == 0) return;
  const int count = gatheredCount_;
  gatheredCount_ = 0;
  // A line's pixels lie in the box of its ends; a wider pen adds pixels right of or below them.
  if (Covered(gatheredLeft_, gatheredTop_, gatheredRight_ + penWidth_ - 1,
              gatheredBottom_ + penWidth_ - 1)) {
    segmentsLeftOut_ += count;
    return;
  }
  for (int i = 0; i < count; ++i) Line(gathered_[i].x0, gathered_[i].y0, gathered_[i].x1, gathered_[i].y1);
  segmentsDrawn_ += count;
}

bool RasterCanvas::BeginUnderneath() {
  // A smooth line blends into what lies below it, so its pixels depend on the order of drawing.
  if (smooth_) return false;
  blocksAcross_ = (width_ + kCoverageBlock - 1) / kCoverageBlock;
  blocksDown_ = (height_ + kCoverageBlock - 1) / kCoverageBlock;
  set_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  blockCounts_.assign(static_cast<std::size_t>(blocksAcross_) * static_cast<std::size_t>(blocksDown_), 0);
  underneath_ = true;
  return true;
}

std::unique_ptr<Canvas> RasterCanvas::NewLayer() const {
  if (!underneath_) return nullptr;
  auto layer = std::make_unique<RasterCanvas>(nullptr, width_, height_, width_);
  layer->ownPixels_.reset(new std::uint32_t[static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)]);
  layer->pixels_ = layer->ownPixels_.get();
  layer->BeginUnderneath();
  return layer;
}

void RasterCanvas::MergeUnderneath(Canvas& layerCanvas, int band, int bands) {
  const auto* layer = dynamic_cast<const RasterCanvas*>(&layerCanvas);
  if (!underneath_ || layer == nullptr || !layer->underneath_ || layer->width_ != width_ ||
      layer->height_ != height_ || bands < 1 || band < 0 || band >= bands)
    return;
  const auto blockRow = [&](int b) {
    return static_cast<int>(static_cast<long long>(blocksDown_) * b / bands);
  };
  // Block by block, past the blocks where the layer set nothing or this canvas everything.
  for (int by = blockRow(band); by < blockRow(band + 1); ++by) {
    for (int bx = 0; bx < blocksAcross_; ++bx) {
      const std::size_t block = static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_) +
                                static_cast<std::size_t>(bx);
      if (layer->blockCounts_[block] == 0 || blockCounts_[block] == BlockArea(bx, by)) continue;
      const int left = bx * kCoverageBlock;
      const int right = std::min(width_, left + kCoverageBlock);
      const int bottom = std::min(height_, (by + 1) * kCoverageBlock);
      for (int y = by * kCoverageBlock; y < bottom; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::uint8_t* set = set_.data() + row + static_cast<std::size_t>(left);
        const std::uint8_t* layerSet = layer->set_.data() + row + static_cast<std::size_t>(left);
        // A row of a whole block at once: the flags are bytes of 0 or 1.
        if (right - left == 8) {
          std::uint64_t here = 0, there = 0;
          std::memcpy(&here, set, 8);
          std::memcpy(&there, layerSet, 8);
          if ((there & ~here) == 0) continue;
        }
        for (int x = left; x < right; ++x) {
          const std::size_t at = row + static_cast<std::size_t>(x);
          if (!layer->set_[at] || set_[at]) continue;
          set_[at] = 1;
          ++blockCounts_[block];
          pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = layer->pixels_[at];
        }
      }
    }
  }
}

int RasterCanvas::BlockArea(int bx, int by) const {
  const int across = std::min(kCoverageBlock, width_ - bx * kCoverageBlock);
  const int down = std::min(kCoverageBlock, height_ - by * kCoverageBlock);
  return across * down;
}

bool RasterCanvas::Hides(int x, int y) const {
  if (!underneath_) return false;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
  return set_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] != 0;
}

bool RasterCanvas::HidesAround(int x, int y) const {
  if (!underneath_) return false;
  if (x < 1 || y < 1 || x >= width_ - 1 || y >= height_ - 1) return Canvas::HidesAround(x, y);
  // The three rows at once: the tests of the traces' turns ask this of every sample.
  const std::uint8_t* above = set_.data() + static_cast<std::size_t>(y - 1) * static_cast<std::size_t>(width_) +
                              static_cast<std::size_t>(x - 1);
  const std::uint8_t* middle = above + width_;
  const std::uint8_t* below = middle + width_;
  return (above[0] & above[1] & above[2] & middle[0] & middle[1] & middle[2] & below[0] & below[1] &
          below[2]) != 0;
}

bool RasterCanvas::Covered(int left, int top, int right, int bottom) const {
  if (!underneath_) return false;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_ - 1);
  bottom = std::min(bottom, height_ - 1);
  if (left > right || top > bottom) return true;  // nothing of the box can be seen
  for (int by = top / kCoverageBlock; by <= bottom / kCoverageBlock; ++by) {
    const std::uint8_t* row = blockCounts_.data() + static_cast<std::size_t>(by) * static_cast<std::size_t>(blocksAcross_);
    for (int bx = left / kCoverageBlock; bx <= right / kCoverageBlock; ++bx)
      if (row[bx] != BlockArea(bx, by)) return false;
  }
  return true;
}

namespace {

// Calls visit(x, y) for every pixel of the 1-pixel line from (x0, y0) to (x1, y1) but its end,
// the common case of the paths' short chords, one pixel per step of the longer axis.
template <typename Visit>
inline void WalkLine(int x0, int y0, int x1, int y1, Visit visit) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0, y = y0;
  for (int steps = dx > -dy ? dx : -dy; steps > 0; --steps) {
    visit(x, y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// The pixels of a solid 1-pixel line that lies wholly inside the picture, end pixel left unset,
// without a bounds test per pixel.
void SolidLineInside(std::uint32_t* pixels, int stride, int x0, int y0, int x1, int y1,
                     std::uint32_t value) {
  WalkLine(x0, y0, x1, y1,
           [&](int x, int y) { pixels[static_cast<std::ptrdiff_t>(y) * stride + x] = value; });
}

// value blended over old with a weight of coverage / 256, red and blue at once, then green.
inline std::uint32_t Mix(std::uint32_t old, std::uint32_t value, std::uint32_t coverage) {
  const std::uint32_t keep = 256u - coverage;
  const std::uint32_t redBlue = (((value & 0xff00ffu) * coverage + (old & 0xff00ffu) * keep) >> 8) & 0xff00ffu;
  const std::uint32_t green = (((value & 0x00ff00u) * coverage + (old & 0x00ff00u) * keep) >> 8) & 0x00ff00u;
  return 0xff000000u | redBlue | green;
}

}  // namespace

void RasterCanvas::Blend(int x, int y, int coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  std::uint32_t& pixel = pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x];
  pixel = Mix(pixel, penValue_, static_cast<std::uint32_t>(coverage));
}

void RasterCanvas::SmoothLine(int x0, int y0, int x1, int y1) {
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  const int major0 = steep ? y0 : x0, major1 = steep ? y1 : x1;
  const int minor0 = steep ? x0 : y0, minor1 = steep ? x1 : y1;
  const int steps = std::abs(major1 - major0);
  if (steps == 0) return;
  const int direction = major1 > major0 ? 1 : -1;
  // The minor coordinate in 1/65536 of a pixel, exact at the start, stepped by a constant.
  const long long step = (static_cast<long long>(minor1 - minor0) << 16) / steps;
  long long minor = static_cast<long long>(minor0) << 16;
  // Along the longer axis a pixel is one step; across it, the two pixels the line runs between.
  const std::ptrdiff_t alongStep = steep ? stride_ : 1;
  const std::ptrdiff_t acrossStep = steep ? 1 : stride_;
  const int lowMinor = std::min(minor0, minor1), highMinor = std::max(minor0, minor1) + penWidth_;
  const int lowMajor = std::min(major0, major1), highMajor = std::max(major0, major1);
  const bool inside = !dotted_ && lowMinor >= 0 && lowMajor >= 0 &&
                      highMinor < (steep ? width_ : height_) && highMajor < (steep ? height_ : width_);
  if (inside) {
    // The paths' chords: every pixel lies in the picture, so none is tested. The pen is held apart
    // from the members, which a store through the pixels could otherwise be taken to change.
    const std::uint32_t pen = penValue_;
    const int width = penWidth_;
    std::uint32_t* const origin = pixels_ + major0 * alongStep;
    const std::ptrdiff_t along = direction * alongStep;
    for (int i = 0; i < steps; ++i, minor += step) {  // the end pixel stays unset
      const auto fraction = static_cast<std::uint32_t>((minor >> 8) & 0xff);
      std::uint32_t* at = origin + i * along + static_cast<int>(minor >> 16) * acrossStep;
      for (int extra = 0; extra < width; ++extra, at += acrossStep) {
        at[0] = Mix(at[0], pen, 256u - fraction);
        if (fraction != 0) at[acrossStep] = Mix(at[acrossStep], pen, fraction);
      }
    }
    return;
  }
  for (int i = 0; i < steps; ++i, minor += step) {
    if (dotted_ && (dotPhase_++ & 1u) != 0) continue;
    const int whole = static_cast<int>(minor >> 16);
    const int fraction = static_cast<int>((minor >> 8) & 0xff);
    const int major = major0 + direction * i;
    for (int extra = 0; extra < penWidth_; ++extra) {
      if (steep) {
        Blend(whole + extra, major, 256 - fraction);
        Blend(whole + extra + 1, major, fraction);
      } else {
        Blend(major, whole + extra, 256 - fraction);
        Blend(major, whole + extra + 1, fraction);
      }
    }
  }
}

void RasterCanvas::Line(int x0, int y0, int x1, int y1) {
  if (!smooth_ && penWidth_ == 1 && !dotted_ && x0 >= 0 && x1 >= 0 && y0 >= 0 && y1 >= 0 && x0 < width_ &&
      x1 < width_ && y0 < height_ && y1 < height_) {
    if (underneath_) SolidLineInsideUnderneath(x0, y0, x1, y1);
    else SolidLineInside(pixels_, stride_, x0, y0, x1, y1, penValue_);
    return;
  }
  // Both ends beyond the same edge: nothing of the line is in the picture.
  const int margin = penWidth_;
  if ((x0 < -margin && x1 < -margin) || (y0 < -margin && y1 < -margin) ||
      (x0 >= width_ + margin && x1 >= width_ + margin) ||
      (y0 >= height_ + margin && y1 >= height_ + margin)) {
    return;
  }
  if (smooth_) {
    SmoothLine(x0, y0, x1, y1);
    return;
  }
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool steep = -dy > dx;
  int error = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {  // the end pixel stays unset
    if (!dotted_ || (dotPhase_++ & 1u) == 0) {
      for (int extra = 0; extra < penWidth_; ++extra) {
        if (steep) Plot(x + extra, y, penValue_);
        else Plot(x, y + extra, penValue_);
      }
    }
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void RasterCanvas::SolidLineInsideUnderneath(int x0, int y0, int x1, int y1) {
  WalkLine(x0, y0, x1, y1, [this](int x, int y) {
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                           static_cast<std::size_t>(x);
    if (set_[at]) return;
    set_[at] = 1;
    ++blockCounts_[static_cast<std::size_t>(y / kCoverageBlock) * static_cast<std::size_t>(blocksAcross_) +
                   static_cast<std::size_t>(x / kCoverageBlock)];
    pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x] = penValue_;
  });
}

void RasterCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
  // A dotted line's dots follow on from the line before, so it is drawn at once.
  if (underneath_ && !dotted_) Gather(x_, y_, x, y);
  else Line(x_, y_, x, y);
  x_ = x;
  y_ = y;
}

void RasterCanvas::EllipseOutline(int left, int top, int right, int bottom, double startDegrees,
                                  double endDegrees) {
  // The box's right and bottom pixel lie outside, as with the platform's ellipse.
  const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
  const double rx = (right - 1 - left) / 2.0, ry = (bottom - 1 - top) / 2.0;
  if (!(rx >= 0 && ry >= 0)) return;
  const double span = (endDegrees - startDegrees) * kRadiansPerDegree;
  const int chords = std::clamp(static_cast<int>(std::ceil(span * std::max({rx, ry, 1.0}))), 1,
                                kMaxOutlineChords);
  const double start = startDegrees * kRadiansPerDegree;
  int px = static_cast<int>(std::lround(cx + rx * std::cos(start)));
  int py = static_cast<int>(std::lround(cy - ry * std::sin(start)));
  for (int i = 1; i <= chords; ++i) {
    const double a = start + span * i / chords;
    const int x = static_cast<int>(std::lround(cx + rx * std::cos(a)));
    const int y = static_cast<int>(std::lround(cy - ry * std::sin(a)));
    Line(px, py, x, y);
    px = x;
    py = y;
  }
  Plot(px, py, penValue_);
}

void RasterCanvas::Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) {
  if (right - left > 4 * 32768 || bottom - top > 4 * 32768) return;
  if (fill) {
    const std::uint32_t value = PixelValue(ToRgb(*fill));
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    const double rx = (right - 1 - left) / 2.0, ry = (bottom - 1 - top) / 2.0;
    if (rx > 0 && ry > 0) {
      const int firstRow = std::max(top, 0), lastRow = std::min(bottom - 1, height_ - 1);
      for (int y = firstRow; y <= lastRow; ++y) {
        const double v = (y - cy) / ry;
        if (v * v > 1.0) continue;
        const double half = rx * std::sqrt(1.0 - v * v);
        const int from = std::max(static_cast<int>(std::ceil(cx - half)), 0);
        const int to = std::min(static_cast<int>(std::floor(cx + half)), width_ - 1);
        for (int x = from; x <= to; ++x) Set(static_cast<std::ptrdiff_t>(y) * stride_ + x, x, y, value);
      }
    }
  }
  EllipseOutline(left, top, right, bottom, 0.0, 360.0);
}

void RasterCanvas::Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) {
  if (rx < 0 || ry < 0 || rx > 32768 || ry > 32768) return;
  const int end = endDegrees > 360 ? endDegrees % 360 : endDegrees;
  int span = (end - startDegrees) % 360;
  if (span <= 0) span += 360;
  EllipseOutline(cx - rx, cy - ry, cx + rx + 1, cy + ry + 1, startDegrees, startDegrees + span);
}

void RasterCanvas::SetPixel(int x, int y, Color color) { Plot(x, y, PixelValue(ToRgb(color))); }

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
  Line(left, top, right, top);
  Line(right, top, right, bottom);
  Line(right, bottom, left, bottom);
  Line(left, bottom, left, top);
}

void RasterCanvas::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
  const std::uint32_t value = PixelValue(color);
  const int x0 = std::max(left, 0), x1 = std::min(right, width_ - 1);
  for (int y = std::max(top, 0); y <= std::min(bottom, height_ - 1); ++y)
    for (int x = x0; x <= x1; ++x) Set(static_cast<std::ptrdiff_t>(y) * stride_ + x, x, y, value);
}

}  // namespace kestrand
