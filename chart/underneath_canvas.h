// chart/underneath_canvas.h: a canvas over one that draws underneath, which leaves out the runs of
// segments that would fall wholly on pixels already set.
#pragma once
#include <array>

#include "chart/canvas.h"

namespace kestrand {

// Passes every call on to the target, which must be drawing underneath (its BeginUnderneath
// succeeded), except the segments of solid pens: those are gathered a few at a time and passed on
// only where the target does not report the box around them covered. Since the target sets no
// pixel that is already set, what it is left to draw is the same, pixel for pixel.
class UnderneathCanvas final : public Canvas {
 public:
  explicit UnderneathCanvas(Canvas& target);
  ~UnderneathCanvas() override { Flush(); }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) override;
  void Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) override;
  void SetPixel(int x, int y, Color color) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
  void Text(int x, int y, std::string_view text, Color color) override;
  std::optional<VisibleSize> Visible() const override { return target_.Visible(); }
  bool Covered(int left, int top, int right, int bottom) const override;
  bool IsSet(int x, int y) const override;

  // How many segments were passed on and how many left out, for the benchmarks.
  long passedOn() const { return passedOn_; }
  long leftOut() const { return leftOut_; }

 protected:
  void ApplyPen(Pen pen) override;

 private:
  // Passes on or leaves out the segments gathered so far.
  void Flush() const;

  static constexpr int kGathered = 16;
  struct Segment {
    int x0, y0, x1, y1;
  };
  Canvas& target_;
  int x_ = 0, y_ = 0;
  mutable std::array<Segment, kGathered> segments_{};
  mutable int count_ = 0;
  int gatheredWidth_ = 1;  // the pen width of the segments gathered
  mutable int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
  mutable long passedOn_ = 0, leftOut_ = 0;
};

}  // namespace kestrand
