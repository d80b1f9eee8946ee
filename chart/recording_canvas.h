// chart/recording_canvas.h: a canvas that keeps every call, so that tests and benchmarks can see
// what a drawing drew, point by point.
#pragma once
#include <string>
#include <vector>

#include "chart/canvas.h"

namespace kestrand {

struct DrawCall {
  enum class Kind { MoveTo, LineTo, Ellipse, Arc, SetPixel, Rectangle, FillRectangle, Text };
  Kind kind = Kind::MoveTo;
  std::vector<int> numbers;  // the call's coordinates, in argument order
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

  const std::vector<DrawCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The calls of one kind, in order.
  std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;

 private:
  void Add(DrawCall::Kind kind, std::vector<int> numbers);
  std::vector<DrawCall> calls_;
};

}  // namespace kestrand
