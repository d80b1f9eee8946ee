// chart/underneath_canvas.cpp: segments gathered and left out where the pixels around them are set.
#include "chart/underneath_canvas.h"

#include <algorithm>

namespace kestrand {

UnderneathCanvas::UnderneathCanvas(Canvas& target) : target_(target) { SetPen(target.pen()); }

void UnderneathCanvas::ApplyPen(Pen pen) {
  Flush();
  target_.SetPen(pen);
}

void UnderneathCanvas::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
}

void UnderneathCanvas::LineTo(int x, int y) {
  if (pen().dotted) {  // a dotted line's dots follow on from the line before: passed on in order
    Flush();
    target_.MoveTo(x_, y_);
    target_.LineTo(x, y);
  } else {
    if (count_ == 0) {
      left_ = right_ = x_;
      top_ = bottom_ = y_;
      gatheredWidth_ = pen().width;
    }
    segments_[static_cast<std::size_t>(count_++)] = Segment{x_, y_, x, y};
    left_ = std::min({left_, x_, x});
    right_ = std::max({right_, x_, x});
    top_ = std::min({top_, y_, y});
    bottom_ = std::max({bottom_, y_, y});
    if (count_ == kGathered) Flush();
  }
  x_ = x;
  y_ = y;
}

void UnderneathCanvas::Flush() const {
  if (count_ == 0) return;
  // A line's pixels lie in the box of its ends; a wide pen adds pixels right of or below them.
  const int width = gatheredWidth_;
  if (target_.Covered(left_ - width, top_ - width, right_ + width, bottom_ + width)) {
    leftOut_ += count_;
  } else {
    for (int i = 0; i < count_; ++i) {
      const Segment& s = segments_[static_cast<std::size_t>(i)];
      target_.MoveTo(s.x0, s.y0);
      target_.LineTo(s.x1, s.y1);
    }
    passedOn_ += count_;
  }
  count_ = 0;
}

void UnderneathCanvas::Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) {
  Flush();
  target_.Ellipse(left, top, right, bottom, fill);
}

void UnderneathCanvas::Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) {
  Flush();
  target_.Arc(cx, cy, rx, ry, startDegrees, endDegrees);
}

void UnderneathCanvas::SetPixel(int x, int y, Color color) {
  Flush();
  target_.SetPixel(x, y, color);
}

void UnderneathCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  target_.Rectangle(left, top, right, bottom);
}

void UnderneathCanvas::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
  Flush();
  target_.FillRectangle(left, top, right, bottom, color);
}

void UnderneathCanvas::Text(int x, int y, std::string_view text, Color color) {
  Flush();
  target_.Text(x, y, text, color);
}

bool UnderneathCanvas::Covered(int left, int top, int right, int bottom) const {
  Flush();
  return target_.Covered(left, top, right, bottom);
}

bool UnderneathCanvas::IsSet(int x, int y) const {
  Flush();
  return target_.IsSet(x, y);
}

}  // namespace kestrand
