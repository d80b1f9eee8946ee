// chart/recording_canvas.cpp: keeps the calls made on it.
#include "chart/recording_canvas.h"

#include <utility>

namespace kestrand {

void RecordingCanvas::Add(DrawCall::Kind kind, CallNumbers numbers) {
  DrawCall call;
  call.kind = kind;
  call.numbers = numbers;
  call.pen = pen();
  calls_.push_back(std::move(call));
}

void RecordingCanvas::MoveTo(int x, int y) { Add(DrawCall::Kind::MoveTo, {x, y}); }
void RecordingCanvas::LineTo(int x, int y) { Add(DrawCall::Kind::LineTo, {x, y}); }

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) {
  Add(DrawCall::Kind::Ellipse, {left, top, right, bottom});
  calls_.back().color = fill;
}

void RecordingCanvas::Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) {
  Add(DrawCall::Kind::Arc, {cx, cy, rx, ry, startDegrees, endDegrees});
}

void RecordingCanvas::SetPixel(int x, int y, Color color) {
  Add(DrawCall::Kind::SetPixel, {x, y});
  calls_.back().color = color;
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  Add(DrawCall::Kind::Rectangle, {left, top, right, bottom});
}

void RecordingCanvas::FillRectangle(int left, int top, int right, int bottom, Rgb color) {
  Add(DrawCall::Kind::FillRectangle, {left, top, right, bottom});
  calls_.back().rgb = color;
}

void RecordingCanvas::Text(int x, int y, std::string_view text, Color color) {
  Add(DrawCall::Kind::Text, {x, y});
  calls_.back().color = color;
  calls_.back().text = std::string(text);
}

void RecordingCanvas::SizedText(int x, int y, std::string_view text, Color color, int pixelSize) {
  Add(DrawCall::Kind::Text, {x, y, pixelSize});
  calls_.back().color = color;
  calls_.back().text = std::string(text);
}

std::vector<DrawCall> RecordingCanvas::CallsOf(DrawCall::Kind kind) const {
  std::vector<DrawCall> result;
  for (const DrawCall& call : calls_)
    if (call.kind == kind) result.push_back(call);
  return result;
}

}  // namespace kestrand
