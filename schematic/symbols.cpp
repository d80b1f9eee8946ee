// schematic/symbols.cpp: the strip placement and the drawing of the component symbols.
#include "schematic/symbols.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "chart/chart_point.h"
#include "design/c_format.h"

namespace kestrand {

namespace {

using Point = std::pair<int, int>;

// Where a kind's label may lie, in units of the 60 by 90 grid: a part of the window that none of
// the kind's strokes, leads or grounds cross.
struct LabelRegion {
  double left, top, right, bottom;
};

// Every coordinate is worked out in floating point on a grid of 60 units across and 90 down, then
// truncated toward zero, so the symbol scales with the window.
class SymbolLayout {
 public:
  SymbolLayout(Canvas& canvas, double left, double top, double right, double bottom, int labelSize)
      : canvas_(canvas),
        labelSize_(labelSize),
        left_(left),
        top_(top),
        right_(right),
        bottom_(bottom),
        width_(right - left),
        height_(bottom - top) {}

  int left() const { return SaturateToInt(left_); }
  int right() const { return SaturateToInt(right_); }
  int top() const { return SaturateToInt(top_); }
  int bottom() const { return SaturateToInt(bottom_); }
  double width() const { return width_; }
  double height() const { return height_; }

  int X(double a) const { return SaturateToInt(left_ + a * width_ / 60); }
  int Y(double b) const { return SaturateToInt(top_ + b * height_ / 90); }
  int Xr(double a) const { return SaturateToInt(right_ - a * width_ / 60); }
  int XFraction(double numerator, double denominator) const {
    return SaturateToInt(left_ + numerator * width_ / denominator);
  }

  void Line(int x1, int y1, int x2, int y2) {
    canvas_.MoveTo(x1, y1);
    canvas_.LineTo(x2, y2);
  }
  void Polyline(std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
      if (first) canvas_.MoveTo(p.first, p.second);
      else canvas_.LineTo(p.first, p.second);
      first = false;
    }
  }
  void Arc(int cx, int cy, int rx, int ry, int start, int end) {
    canvas_.Arc(cx, cy, rx, ry, start, end);
  }
  void Rectangle(int left, int top, int right, int bottom) {
    canvas_.Rectangle(left, top, right, bottom);
  }

  // The letters and their ordinal, the ordinal in seven tenths of the size with its baseline a
  // quarter of the size lower, centred in the region (grid units) that the kind keeps free of its
  // strokes; a label too large for it is drawn smaller, down to half the size.
  void Label(const char* letters, int ordinal, LabelRegion region) {
    const std::string digits = CFormat("%d", ordinal);
    const int regionWidth = X(region.right) - X(region.left);
    const int regionHeight = Y(region.bottom) - Y(region.top);
    const int smallest = std::max(1, labelSize_ / 2);
    int size = labelSize_;
    TextExtent letter, number;
    int ordinalSize = 0, drop = 0;
    for (;; --size) {
      ordinalSize = std::max(1, size * 7 / 10);
      drop = size / 4;
      letter = canvas_.MeasureText(letters, size);
      number = canvas_.MeasureText(digits, ordinalSize);
      // Capitals and digits only: the ink runs from the capitals' top to the ordinal's baseline.
      const bool fits = letter.width + number.width + 2 <= regionWidth && size + drop <= regionHeight;
      if (fits || size <= smallest) break;
    }
    const int inkTop = letter.ascent - SaturateToInt(0.75 * size);
    const int x = (X(region.left) + X(region.right) - letter.width - number.width) / 2;
    const int y = (Y(region.top) + Y(region.bottom) - size - drop) / 2 - inkTop;
    canvas_.SizedText(x, y, letters, kLabelColor, size);
    canvas_.SizedText(x + letter.width, y + letter.ascent + drop - number.ascent, digits, kLabelColor,
                      ordinalSize);
  }

  void ThroughLine() { Line(left(), Y(10), right(), Y(10)); }

  // Three lines centred on X(c) at Y(70), Y(75) and Y(80), each shorter than the one above.
  void Ground(double c) {
    Line(X(c - 10), Y(70), X(c + 10), Y(70));
    Line(X(c - 6), Y(75), X(c + 6), Y(75));
    Line(X(c - 3), Y(80), X(c + 3), Y(80));
  }

  // Turns hanging down at X(c), each a half circle bulging to the right.
  void VerticalCoil(int x, std::initializer_list<double> rows, int start, int end) {
    const int r = SaturateToInt(height_ / 15);
    for (double row : rows) Arc(x, Y(row), r, r, start, end);
  }

  // Four half circles above the through line, leads to both edges.
  void HorizontalCoil() {
    Line(left(), Y(10), X(9), Y(10));
    const int r = SaturateToInt(width_ / 12);
    Arc(X(15), Y(10), r, r, 0, 181);
    Arc(X(25), Y(10), r, r, 0, 180);
    Arc(X(35), Y(10), r, r, 0, 180);
    Arc(X(45), Y(10), r, r, 0, 180);
    Line(X(50), Y(10), right(), Y(10));
  }

 private:
  static constexpr Color kLabelColor = Color::Red;  // index 4, dark red

  Canvas& canvas_;
  int labelSize_;
  double left_, top_, right_, bottom_, width_, height_;
};

void DrawSymbol(SymbolLayout& s, const Component& c) {
  switch (c.kind) {
    case ComponentKind::SeriesInductor:
      s.HorizontalCoil();
      s.Label("L", c.inductorNumber, {4, 14, 56, 62});
      break;
    case ComponentKind::ShuntInductor:
      s.ThroughLine();
      s.Line(s.X(30), s.Y(10), s.X(30), s.Y(19));
      s.VerticalCoil(s.X(30), {25, 35, 45, 55}, 270, 451);
      s.Line(s.X(30), s.Y(61), s.X(30), s.Y(70));
      s.Ground(30);
      s.Label("L", c.inductorNumber, {1, 14, 27, 66});
      break;
    case ComponentKind::SeriesCapacitor:
      s.Line(s.left(), s.Y(10), s.X(27), s.Y(10));
      s.Line(s.X(27), s.top(), s.X(27), s.Y(20));
      s.Line(s.X(33), s.top(), s.X(33), s.Y(20));
      s.Line(s.X(33), s.Y(10), s.right(), s.Y(10));
      s.Label("C", c.capacitorNumber, {4, 23, 56, 66});
      break;
    case ComponentKind::ShuntCapacitor:
      s.ThroughLine();
      s.Line(s.X(30), s.Y(10), s.X(30), s.Y(38));
      s.Line(s.X(20), s.Y(38), s.X(40), s.Y(38));
      s.Line(s.X(20), s.Y(43), s.X(40), s.Y(43));
      s.Line(s.X(30), s.Y(43), s.X(30), s.Y(70));
      s.Ground(30);
      s.Label("C", c.capacitorNumber, {1, 14, 18, 66});
      break;
    case ComponentKind::SeriesResistor:
      s.Polyline({{s.left(), s.Y(10)},
                  {s.XFraction(1, 8), s.Y(10)},
                  {s.XFraction(3, 16), s.Y(5)},
                  {s.XFraction(5, 16), s.Y(15)},
                  {s.XFraction(7, 16), s.Y(5)},
                  {s.XFraction(9, 16), s.Y(15)},
                  {s.XFraction(11, 16), s.Y(5)},
                  {s.XFraction(13, 16), s.Y(15)},
                  {s.XFraction(7, 8), s.Y(10)},
                  {s.right(), s.Y(10)}});
      s.Label("R", c.resistorNumber, {4, 18, 56, 66});
      break;
    case ComponentKind::ShuntResistor: {
      s.ThroughLine();
      // The zig-zag is laid out on the height below the through line, in 23 parts.
      const int y0 = s.Y(10);
      const double d = static_cast<double>(s.bottom()) - y0;
      const auto z = [&](int k) { return SaturateToInt(y0 + k * d / 23); };
      s.Polyline({{s.X(30), y0},
                  {s.X(30), z(3)},
                  {s.X(35), z(4)},
                  {s.X(25), z(6)},
                  {s.X(35), z(8)},
                  {s.X(25), z(10)},
                  {s.X(35), z(12)},
                  {s.X(25), z(14)},
                  {s.X(30), z(15)},
                  {s.X(30), s.Y(70)}});
      s.Ground(30);
      s.Label("R", c.resistorNumber, {1, 14, 23, 66});
      break;
    }
    case ComponentKind::SeriesLine:
      s.Line(s.left(), s.Y(10), s.X(10), s.Y(10));
      s.Rectangle(s.X(10), s.Y(5), s.Xr(10), s.Y(15));
      s.Line(s.Xr(10), s.Y(10), s.right(), s.Y(10));
      s.Label("TL", c.lineNumber, {4, 18, 56, 66});
      break;
    case ComponentKind::ShortedStub:
      s.ThroughLine();
      s.Line(s.X(30), s.Y(10), s.X(30), s.Y(22));
      s.Rectangle(s.X(23), s.Y(22), s.X(37), s.Y(58));
      s.Line(s.X(30), s.Y(58), s.X(30), s.Y(70));
      s.Ground(30);
      s.Label("TL", c.lineNumber, {1, 14, 21, 66});
      break;
    case ComponentKind::OpenStub:
      s.ThroughLine();
      s.Line(s.X(30), s.Y(10), s.X(30), s.Y(22));
      s.Rectangle(s.X(23), s.Y(22), s.X(37), s.Y(58));
      s.Label("TL", c.lineNumber, {4, 60, 56, 85});
      break;
    case ComponentKind::Transformer:
      s.Line(s.left(), s.Y(10), s.X(17), s.Y(10));
      s.Line(s.X(17), s.Y(10), s.X(17), s.Y(19));
      s.VerticalCoil(s.X(17), {25, 35, 45, 55}, 270, 451);
      s.Line(s.X(17), s.Y(61), s.X(17), s.Y(70));
      s.Line(s.X(7), s.Y(70), s.X(26), s.Y(70));
      s.Line(s.X(11), s.Y(75), s.X(22), s.Y(75));
      s.Line(s.X(14), s.Y(80), s.X(20), s.Y(80));
      // The secondary mirrors the primary; its lower lead starts one unit higher, at Y(60).
      s.Line(s.right(), s.Y(10), s.Xr(17), s.Y(10));
      s.Line(s.Xr(17), s.Y(10), s.Xr(17), s.Y(19));
      s.VerticalCoil(s.Xr(17), {25, 35, 45, 55}, 90, 271);
      s.Line(s.Xr(17), s.Y(60), s.Xr(17), s.Y(70));
      s.Line(s.Xr(7), s.Y(70), s.Xr(26), s.Y(70));
      s.Line(s.Xr(11), s.Y(75), s.Xr(22), s.Y(75));
      s.Line(s.Xr(14), s.Y(80), s.Xr(20), s.Y(80));
      s.Label("T", c.transformerNumber, {21, 14, 39, 66});
      break;
    case ComponentKind::NetworkEnd:
      s.Line(s.left(), s.Y(10), s.X(20), s.Y(10));
      s.Line(s.X(15), s.Y(5), s.X(20), s.Y(10));
      s.Line(s.X(15), s.Y(15), s.X(20), s.Y(10));
      break;
    case ComponentKind::SeriesParallelLC:
      s.HorizontalCoil();
      s.Label("L", c.inductorNumber, {6, 12, 26, 39});
      s.Line(s.X(5), s.Y(40), s.X(27), s.Y(40));
      s.Line(s.X(27), s.Y(30), s.X(27), s.Y(50));
      s.Line(s.X(33), s.Y(30), s.X(33), s.Y(50));
      s.Line(s.X(33), s.Y(40), s.Xr(5), s.Y(40));
      s.Line(s.X(5), s.Y(10), s.X(5), s.Y(40));
      s.Line(s.Xr(5), s.Y(10), s.Xr(5), s.Y(40));
      s.Label("C", c.capacitorNumber, {6, 53, 54, 85});
      break;
    case ComponentKind::ShuntSeriesLC:
      s.ThroughLine();
      s.Line(s.X(30), s.Y(10), s.X(30), s.Y(20));
      s.Line(s.X(20), s.Y(20), s.X(40), s.Y(20));
      s.Line(s.X(20), s.Y(25), s.X(40), s.Y(25));
      s.Label("C", c.capacitorNumber, {1, 12, 18, 40});
      s.Line(s.X(30), s.Y(25), s.X(30), s.Y(31));
      // Three turns here, where the other hanging coils have four.
      s.VerticalCoil(s.X(30), {38, 48, 58}, 270, 451);
      s.Line(s.X(30), s.Y(63), s.X(30), s.Y(70));
      s.Ground(30);
      s.Label("L", c.inductorNumber, {35, 28, 59, 66});
      break;
    default:  // EmptySlot and codes from outside 0..13
      break;
  }
}

}  // namespace

StripBox StripSlotBox(int slot, int cellWidth, int cellHeight, int top) {
  const double cw = cellWidth;
  StripBox box;
  box.top = top;
  box.height = SaturateToInt(3.0 * cellHeight);
  if (slot == 0) {
    box.left = cellWidth;
    box.width = SaturateToInt(9.0 * cw);
  } else {
    box.left = SaturateToInt(3.0 * cw + 7.0 * cw * slot);
    box.width = SaturateToInt(7.0 * cw);
  }
  return box;
}

SymbolBox LocalSymbolBox(int width, int height) {
  return {0, 0, SaturateToInt(width - 1.0), SaturateToInt(height - 1.0)};
}

void DrawComponentSymbol(Canvas& canvas, const Component& component, int selectedSlot,
                         SymbolBox box, int cellWidth, Rgb background, int labelPixelSize,
                         int frameBottom) {
  const Pen previous = canvas.pen();
  canvas.SetPen(Pen{Color::Black, 1, false});
  double left = box.left;
  if (component.slot == 0) {
    // The network's input arrow takes the first two cells; the symbol keeps the same width as in
    // every other slot.
    const SymbolLayout whole(canvas, left, box.top, box.right, box.bottom, labelPixelSize);
    const double y = whole.Y(10);
    const int tip = SaturateToInt(left + 5);
    auto line = [&](double x1, double y1, double x2, double y2) {
      canvas.MoveTo(SaturateToInt(x1), SaturateToInt(y1));
      canvas.LineTo(SaturateToInt(x2), SaturateToInt(y2));
    };
    line(left, y - 5, tip, y);
    line(left, y + 5, tip, y);
    line(tip, y, left + 2.0 * cellWidth - 1, y);
    left += 2.0 * cellWidth;
  }
  SymbolLayout layout(canvas, left, box.top, box.right, box.bottom, labelPixelSize);
  canvas.FillRectangle(layout.left(), layout.top(), layout.right(), layout.bottom(), background);
  DrawSymbol(layout, component);
  if (component.slot == selectedSlot) {
    canvas.SetPen(Pen{Color::Blue, 1, false});  // index 1, dark blue
    const int bottom = frameBottom >= 0 ? frameBottom : SaturateToInt(static_cast<double>(box.bottom) - 4);
    canvas.Rectangle(layout.left(), layout.top(), layout.right(), bottom);
  }
  canvas.SetPen(previous);
}

}  // namespace kestrand
