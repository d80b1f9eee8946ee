// chart/canvas.h: the drawing surface that the chart, the symbols and the printouts draw on, so
// that one drawing goes to the screen, an image file, a printer or a test's recording.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace kestrand {

// The sixteen standard colours, in the order of the old 16-colour palette (index 4 is dark red,
// index 1 dark blue).
enum class Color : std::uint8_t {
  Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray,
  DarkGray, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// The red, green and blue value of a standard colour.
Rgb ToRgb(Color color);

// A solid or dotted pen; width in device pixels.
struct Pen {
  Color color = Color::Black;
  int width = 1;
  bool dotted = false;
  friend bool operator==(Pen, Pen) = default;
};

// A rectangle of device pixels, corners inclusive.
struct DeviceArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(DeviceArea, DeviceArea) = default;
};

// How much room a text takes in a font of a given pixel size.
struct TextExtent {
  int width = 0;   // the advance of the whole text
  int height = 0;  // one line: ascent, descent and leading
  int ascent = 0;  // from the line's top to the baseline
};

// Device coordinates are whole pixels, x to the right and y downward. Lines, outlines and arcs use
// the current pen; the pen is kept here so that a drawing can put back the pen it replaced.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPen(Pen pen) {
    pen_ = pen;
    ApplyPen(pen);
  }
  Pen pen() const { return pen_; }

  virtual void MoveTo(int x, int y) = 0;
  // A line from the current position to (x, y), which becomes the current position; as with any
  // line-to, the end pixel itself is not set.
  virtual void LineTo(int x, int y) = 0;
  // The ellipse inside the bounding box, outlined with the pen; filled with fill, or hollow (the
  // null brush) without one.
  virtual void Ellipse(int left, int top, int right, int bottom, std::optional<Color> fill) = 0;
  // Part of the ellipse of centre (cx, cy) and radii rx, ry, counterclockwise from startDegrees to
  // endDegrees (0 pointing right, 90 up); an end above 360 is taken modulo 360.
  virtual void Arc(int cx, int cy, int rx, int ry, int startDegrees, int endDegrees) = 0;
  virtual void SetPixel(int x, int y, Color color) = 0;
  // Rectangle outline with the pen, corners inclusive.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void FillRectangle(int left, int top, int right, int bottom, Rgb color) = 0;
  // Text with its top-left corner at (x, y), transparent background.
  virtual void Text(int x, int y, std::string_view text, Color color) = 0;
  // Text as Text draws it, in the canvas's font at a size of pixelSize pixels (its em). A canvas
  // without fonts of its own draws it as Text does.
  virtual void SizedText(int x, int y, std::string_view text, Color color, int pixelSize) {
    (void)pixelSize;
    Text(x, y, text, color);
  }
  // The room that SizedText takes for text at pixelSize. A canvas without fonts estimates it: six
  // tenths of the size per character (a UTF-8 sequence counts once), lines 1.2 sizes high with the
  // baseline at 0.95 of the size.
  virtual TextExtent MeasureText(std::string_view text, int pixelSize) const;

  // The size in pixels of what can be seen of the drawing, from (0, 0), where the canvas knows it:
  // a drawing may leave out what lies wholly outside. None means everything may be seen.
  struct VisibleSize {
    int width = 0, height = 0;
  };
  virtual std::optional<VisibleSize> Visible() const { return std::nullopt; }

  // Drawing from the top layer down. Between BeginUnderneath and EndUnderneath a canvas that can
  // do so sets only the pixels that nothing drawn since BeginUnderneath has set, so that drawing a
  // picture's layers of one colour each from the last to the first leaves what drawing them in
  // order leaves, pixel for pixel. BeginUnderneath returns false, and changes nothing, on a canvas
  // that cannot.
  virtual bool BeginUnderneath() { return false; }
  virtual void EndUnderneath() {}
  // Whether the canvas is between BeginUnderneath and EndUnderneath.
  virtual bool DrawingUnderneath() const { return false; }
  // While drawing underneath: whether a pixel set at (x, y) would not show, being already set or
  // out of sight. False when not underneath, and where the canvas cannot tell.
  virtual bool Hides(int /*x*/, int /*y*/) const { return false; }
  // Whether Hides holds at (x, y) and at its eight neighbours.
  virtual bool HidesAround(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (!Hides(x + dx, y + dy)) return false;
    return true;
  }
  // While drawing underneath: a canvas of the same size and kind, over pixels of its own, that
  // draws underneath from nothing set, so that one part of a picture's layers can be drawn apart
  // from the rest (on another thread) and then merged. Null where the canvas cannot.
  virtual std::unique_ptr<Canvas> NewLayer() const { return nullptr; }
  // The bytes that a layer of NewLayer takes; 0 where the canvas makes none.
  virtual double LayerBytes() const { return 0.0; }
  // While drawing underneath: sets each pixel that the layer (made by NewLayer) set and this canvas
  // has not, as if drawn here now. Merged from the top part down, the layers give each pixel the
  // colour of the topmost part that set it, as drawing the parts one after another does.
  void MergeUnderneath(Canvas& layer) {
    DrawHeldBack();
    layer.DrawHeldBack();
    MergeUnderneath(layer, 0, 1);
  }
  // The same for the band-th of `bands` bands of rows. Once neither canvas holds anything back,
  // different bands of one canvas may be merged at once on different threads.
  virtual void MergeUnderneath(Canvas& /*layer*/, int /*band*/, int /*bands*/) {}
  // Draws whatever the canvas has held back, for drawing it with what comes after.
  virtual void DrawHeldBack() {}

 protected:
  virtual void ApplyPen(Pen) {}

 private:
  Pen pen_;
};

// A canvas that draws nothing: what a drawing costs without its pixels.
class NullCanvas : public Canvas {
 public:
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Ellipse(int, int, int, int, std::optional<Color>) override {}
  void Arc(int, int, int, int, int, int) override {}
  void SetPixel(int, int, Color) override {}
  void Rectangle(int, int, int, int) override {}
  void FillRectangle(int, int, int, int, Rgb) override {}
  void Text(int, int, std::string_view, Color) override {}
};

}  // namespace kestrand
