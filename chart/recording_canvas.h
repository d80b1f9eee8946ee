// chart/recording_canvas.h: a canvas that keeps every call, so that tests and benchmarks can see
// what a drawing drew, point by point.
#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "chart/canvas.h"

namespace kestrand {

// The coordinates of one call, kept inline: a sweep records tens of thousands of calls, and a heap
// block for each would cost more than the drawing itself.
class CallNumbers {
 public:
  CallNumbers() = default;
  CallNumbers(std::initializer_list<int> values) {
    for (int v : values)
      if (size_ < values_.size()) values_[size_++] = v;
  }
  std::size_t size() const { return size_; }
  int operator[](std::size_t i) const { return values_[i]; }
  const int* begin() const { return values_.data(); }
  const int* end() const { return values_.data() + size_; }
  friend bool operator==(const CallNumbers& a, const CallNumbers& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const CallNumbers& a, const std::vector<int>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend std::ostream& operator<<(std::ostream& out, const CallNumbers& numbers) {
    out << "{";
    for (std::size_t i = 0; i < numbers.size(); ++i) out << (i ? ", " : "") << numbers[i];
    return out << "}";
  }

 private:
  std::array<int, 6> values_{};
  std::size_t size_ = 0;
};

struct DrawCall {
  enum class Kind { MoveTo, LineTo, Ellipse, Arc, SetPixel, Rectangle, FillRectangle, Text };
  Kind kind = Kind::MoveTo;
  CallNumbers numbers;  // the call's coordinates, in argument order (SizedText: x, y, pixelSize)
  Pen pen;                   // the pen in force
  std::optional<Color> color;  // fill, pixel or text colour
  Rgb rgb;                     // FillRectangle's colour
  std::string text;
};

class RecordingCanvas final : public Canvas {
 public:
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) override;
  void Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) override;
  void SetPixel(int x, int y, Color color) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRectangle(int left, int top, int right, int bottom, Rgb color) override;
  void Text(int x, int y, std::string_view text, Color color) override;
  // Kept as a Text call whose numbers end in the pixel size.
  void SizedText(int x, int y, std::string_view text, Color color, int pixelSize) override;

  const std::vector<DrawCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The calls of one kind, in order.
  std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;

 private:
  void Add(DrawCall::Kind kind, CallNumbers numbers);
  std::vector<DrawCall> calls_;
};

}  // namespace kestrand
