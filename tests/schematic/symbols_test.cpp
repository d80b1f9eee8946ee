// tests/schematic/symbols_test.cpp: strip placement and the drawing of the component symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/recording_canvas.h"
#include "schematic/symbols.h"

namespace kestrand {
namespace {

using Call = DrawCall::Kind;

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr Rgb kWindowColour{255, 255, 255};
constexpr int kLabelSize = 13;  // pixels, the letters of a font whose lines are kCellHeight high

SymbolBox BoxOfSlot(int slot) {
  const StripBox strip = StripSlotBox(slot, kCellWidth, kCellHeight);
  return {strip.left, strip.top, strip.left + strip.width - 1, strip.top + strip.height - 1};
}

Component MakeComponent(ComponentKind kind, int slot) {
  Component component;
  component.kind = kind;
  component.slot = static_cast<std::int16_t>(slot);
  return component;
}

struct Expected {
  Call kind;
  std::vector<int> numbers;
  std::string text = {};
};

void ExpectCalls(const RecordingCanvas& canvas, const std::vector<Expected>& expected) {
  const std::vector<DrawCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), expected.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].kind, expected[i].kind) << i;
    EXPECT_EQ(calls[i].numbers, expected[i].numbers) << i;
    EXPECT_EQ(calls[i].text, expected[i].text) << i;
  }
}

TEST(StripSlotBox, SlotZeroIsTwoCellsWiderAndTheWindowsTouch) {
  const StripBox first = StripSlotBox(0, kCellWidth, kCellHeight);
  EXPECT_EQ(first.left, 8);
  EXPECT_EQ(first.top, 43);
  EXPECT_EQ(first.width, 72);
  EXPECT_EQ(first.height, 48);
  const StripBox second = StripSlotBox(1, kCellWidth, kCellHeight, 50);
  EXPECT_EQ(second.left, 80);
  EXPECT_EQ(second.top, 50);
  EXPECT_EQ(second.width, 56);
  for (int slot = 0; slot < 9; ++slot) {
    const StripBox a = StripSlotBox(slot, kCellWidth, kCellHeight);
    EXPECT_EQ(a.left + a.width, StripSlotBox(slot + 1, kCellWidth, kCellHeight).left) << slot;
  }
  const StripBox last = StripSlotBox(9, kCellWidth, kCellHeight);
  EXPECT_EQ(last.left + last.width - 1, 73 * kCellWidth - 1);
}

// Slot 0, region (8, 43)-(79, 90): the arrow at Y(10) = trunc(43 + 10 * 47 / 90) = 48 fills the
// first 16 pixels; then left = 24, W = 55, X(15) = 37, X(20) = 42, Y(5) = 45, Y(15) = 50.
TEST(ComponentSymbol, SlotZeroNetworkEndShowsInputArrowEndArrowAndFrame) {
  RecordingCanvas canvas;
  const Pen before{Color::Yellow, 2, true};
  canvas.SetPen(before);
  DrawComponentSymbol(canvas, MakeComponent(ComponentKind::NetworkEnd, 0), 0, BoxOfSlot(0),
                      kCellWidth, kWindowColour, kLabelSize);
  ExpectCalls(canvas, {
      {Call::MoveTo, {8, 43}}, {Call::LineTo, {13, 48}},
      {Call::MoveTo, {8, 53}}, {Call::LineTo, {13, 48}},
      {Call::MoveTo, {13, 48}}, {Call::LineTo, {23, 48}},
      {Call::FillRectangle, {24, 43, 79, 90}},
      {Call::MoveTo, {24, 48}}, {Call::LineTo, {42, 48}},
      {Call::MoveTo, {37, 45}}, {Call::LineTo, {42, 48}},
      {Call::MoveTo, {37, 50}}, {Call::LineTo, {42, 48}},
      {Call::Rectangle, {24, 43, 79, 90 - 4}},
  });
  const std::vector<DrawCall>& calls = canvas.calls();
  EXPECT_EQ(calls[6].rgb, kWindowColour);
  for (std::size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i].pen.color, Color::Black);
  EXPECT_EQ(calls.back().pen, (Pen{Color::Blue, 1, false}));
  EXPECT_EQ(canvas.pen(), before);
}

TEST(ComponentSymbol, EmptyOrUnknownKindShowsOnlyTheBackground) {
  for (ComponentKind kind : {ComponentKind::EmptySlot, static_cast<ComponentKind>(42)}) {
    RecordingCanvas canvas;
    DrawComponentSymbol(canvas, MakeComponent(kind, 5), 2, BoxOfSlot(5), kCellWidth,
                        kWindowColour, kLabelSize);
    ExpectCalls(canvas, {{Call::FillRectangle, {304, 43, 359, 90}}});
  }
}

// Slot 1, region (80, 43)-(135, 90), W = 55, H = 47: X(27) = trunc(104.75) = 104, X(33) = 110,
// Y(10) = 48, Y(20) = 53. The label is centred in the free part X(4)..X(56) = 83..131, Y(23)..Y(66)
// = 55..77: with the recording canvas's estimates "C" is 8 wide with its baseline 12 below its
// top, the ordinal 9 pixels high (seven tenths of 13), 5 wide per digit, dropped 3 (a quarter of
// 13); the ink, from the capitals' top (12 - trunc(9.75) = 3 below the line's top) to the
// ordinal's baseline, is centred: y = (55 + 77 - 13 - 3) / 2 - 3 = 55, the ordinal right after
// the letter at 12 + 3 - 9 = 6 lower.
TEST(ComponentSymbol, SeriesCapacitorLabelIsCentredBelowThePlates) {
  struct Case { int ordinal; int letterX, ordinalX; };
  for (const Case c : {Case{3, 100, 108}, Case{12, 97, 105}}) {
    Component capacitor = MakeComponent(ComponentKind::SeriesCapacitor, 1);
    capacitor.capacitorNumber = static_cast<std::int16_t>(c.ordinal);
    RecordingCanvas canvas;
    DrawComponentSymbol(canvas, capacitor, 0, BoxOfSlot(1), kCellWidth, kWindowColour, kLabelSize);
    ExpectCalls(canvas, {
        {Call::FillRectangle, {80, 43, 135, 90}},
        {Call::MoveTo, {80, 48}}, {Call::LineTo, {104, 48}},
        {Call::MoveTo, {104, 43}}, {Call::LineTo, {104, 53}},
        {Call::MoveTo, {110, 43}}, {Call::LineTo, {110, 53}},
        {Call::MoveTo, {110, 48}}, {Call::LineTo, {135, 48}},
        {Call::Text, {c.letterX, 55, 13}, "C"},
        {Call::Text, {c.ordinalX, 61, 9}, std::to_string(c.ordinal)},
    });
    for (const DrawCall& text : canvas.CallsOf(Call::Text)) EXPECT_EQ(text.color, Color::Red);
  }
}

TEST(ComponentSymbol, SelectedSlotFrameEndsFourPixelsAboveTheBottom) {
  RecordingCanvas canvas;
  DrawComponentSymbol(canvas, MakeComponent(ComponentKind::ShuntResistor, 3), 3, BoxOfSlot(3),
                      kCellWidth, kWindowColour, kLabelSize);
  const std::vector<DrawCall> frames = canvas.CallsOf(Call::Rectangle);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].numbers, (std::vector<int>{192, 43, 247, 86}));
  EXPECT_EQ(frames[0].pen.color, Color::Blue);
}

struct KindShape {
  ComponentKind kind;
  std::size_t texts, arcs;
};

// Every kind stays inside its window and carries its labels and coil turns.
TEST(ComponentSymbol, EveryKindDrawsInsideItsWindowWithItsLabelsAndTurns) {
  const KindShape kinds[] = {
      {ComponentKind::SeriesInductor, 2, 4},   {ComponentKind::ShuntInductor, 2, 4},
      {ComponentKind::SeriesCapacitor, 2, 0},  {ComponentKind::ShuntCapacitor, 2, 0},
      {ComponentKind::SeriesResistor, 2, 0},   {ComponentKind::ShuntResistor, 2, 0},
      {ComponentKind::SeriesLine, 2, 0},       {ComponentKind::ShortedStub, 2, 0},
      {ComponentKind::OpenStub, 2, 0},         {ComponentKind::Transformer, 2, 8},
      {ComponentKind::NetworkEnd, 0, 0},       {ComponentKind::SeriesParallelLC, 4, 4},
      {ComponentKind::ShuntSeriesLC, 4, 3},
  };
  const SymbolBox box = BoxOfSlot(4);
  for (const KindShape& k : kinds) {
    RecordingCanvas canvas;
    DrawComponentSymbol(canvas, MakeComponent(k.kind, 4), 0, box, kCellWidth, kWindowColour, kLabelSize);
    const int kind = static_cast<int>(k.kind);
    EXPECT_EQ(canvas.CallsOf(Call::Text).size(), k.texts) << kind;
    EXPECT_EQ(canvas.CallsOf(Call::Arc).size(), k.arcs) << kind;
    for (const DrawCall& call : canvas.calls()) {
      if (call.kind == Call::FillRectangle) continue;
      EXPECT_EQ(call.pen.color, Color::Black) << kind;
      // Points of lines, rectangle corners, text origins and arc centres.
      const std::size_t coordinates = call.kind == Call::Arc ? 2 : call.numbers.size();
      for (std::size_t i = 0; i + 1 < coordinates; i += 2) {
        EXPECT_GE(call.numbers[i], box.left) << kind;
        EXPECT_LE(call.numbers[i], box.right) << kind;
        EXPECT_GE(call.numbers[i + 1], box.top) << kind;
        EXPECT_LE(call.numbers[i + 1], box.bottom) << kind;
      }
    }
  }
}

// Slot 1 again: the shunt inductor's turns hang at X(30) = 107 from Y(25) = 56, Y(35) = 61,
// Y(45) = 66 and Y(55) = 71, radii trunc(47 / 15) = 3, each from 270 to 451 degrees.
TEST(ComponentSymbol, ShuntInductorTurnsBulgeRight) {
  RecordingCanvas canvas;
  DrawComponentSymbol(canvas, MakeComponent(ComponentKind::ShuntInductor, 1), 0, BoxOfSlot(1),
                      kCellWidth, kWindowColour, kLabelSize);
  const std::vector<DrawCall> arcs = canvas.CallsOf(Call::Arc);
  ASSERT_EQ(arcs.size(), 4u);
  const int rows[] = {56, 61, 66, 71};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(arcs[i].numbers, (std::vector<int>{107, rows[i], 3, 3, 270, 451})) << i;
}

// Keeps the strokes of a drawing as segments (lines, rectangle sides, arcs as chords of a few
// pixels) and the ink of its texts as boxes, measuring text as a font of wide capitals does: 0.72
// of the size per character, the baseline at 0.93 of it, capitals three quarters of it high.
class StrokesAndInk final : public Canvas {
 public:
  struct Segment { double x1, y1, x2, y2; };
  struct Box { double left, top, right, bottom; std::string text; };

  void MoveTo(int x, int y) override { at_ = {x, y}; }
  void LineTo(int x, int y) override {
    segments_.push_back({double(at_.first), double(at_.second), double(x), double(y)});
    at_ = {x, y};
  }
  void Ellipse(int, int, int, int, std::optional<Color>) override {}
  void Arc(int cx, int cy, int rx, int ry, int start, int end) override {
    const double span = (end % 360 - start + 720) % 360 == 0 ? 360 : (end - start + 720) % 360;
    constexpr int kChords = 24;
    for (int i = 0; i < kChords; ++i) {
      const double a = (start + span * i / kChords) * 3.14159265 / 180;
      const double b = (start + span * (i + 1) / kChords) * 3.14159265 / 180;
      segments_.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a), cx + rx * std::cos(b), cy - ry * std::sin(b)});
    }
  }
  void SetPixel(int, int, Color) override {}
  void Rectangle(int l, int t, int r, int b) override {
    if (pen().color == Color::Blue) return;  // the selection frame
    for (const Segment side : {Segment{double(l), double(t), double(r), double(t)}, Segment{double(r), double(t), double(r), double(b)},
                               Segment{double(r), double(b), double(l), double(b)}, Segment{double(l), double(b), double(l), double(t)}})
      segments_.push_back(side);
  }
  void FillRectangle(int, int, int, int, Rgb) override {}
  void Text(int x, int y, std::string_view text, Color color) override { SizedText(x, y, text, color, 16); }
  void SizedText(int x, int y, std::string_view text, Color, int size) override {
    const TextExtent extent = MeasureText(text, size);
    boxes_.push_back({double(x), y + extent.ascent - 0.75 * size, double(x + extent.width - 1),
                      double(y + extent.ascent), std::string(text)});
  }
  TextExtent MeasureText(std::string_view text, int size) const override {
    return {static_cast<int>(std::ceil(0.72 * size * text.size())), static_cast<int>(1.17 * size),
            static_cast<int>(0.93 * size)};
  }

  const std::vector<Segment>& segments() const { return segments_; }
  const std::vector<Box>& boxes() const { return boxes_; }

 private:
  std::pair<int, int> at_;
  std::vector<Segment> segments_;
  std::vector<Box> boxes_;
};

// Whether the segment passes through the box, sampled every tenth of a pixel.
bool Crosses(const StrokesAndInk::Segment& s, const StrokesAndInk::Box& b) {
  const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
  const int steps = std::max(1, static_cast<int>(length * 10));
  for (int i = 0; i <= steps; ++i) {
    const double x = s.x1 + (s.x2 - s.x1) * i / steps, y = s.y1 + (s.y2 - s.y1) * i / steps;
    if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return true;
  }
  return false;
}

// No label touches a lead, a plate, a turn, a ground or a body of its symbol, in small and large
// fonts alike, and every label stays inside its window.
TEST(ComponentSymbol, NoLabelCrossesAStroke) {
  struct Font { int cellWidth, cellHeight, labelSize; };
  const Font fonts[] = {{8, 16, 13}, {9, 19, 16}, {11, 22, 19}, {18, 38, 32}};
  const ComponentKind kinds[] = {
      ComponentKind::SeriesInductor, ComponentKind::ShuntInductor, ComponentKind::SeriesCapacitor,
      ComponentKind::ShuntCapacitor, ComponentKind::SeriesResistor, ComponentKind::ShuntResistor,
      ComponentKind::SeriesLine, ComponentKind::ShortedStub, ComponentKind::OpenStub,
      ComponentKind::Transformer, ComponentKind::SeriesParallelLC, ComponentKind::ShuntSeriesLC};
  for (const Font& font : fonts) {
    for (const ComponentKind kind : kinds) {
      for (const int ordinal : {1, 12}) {
        Component component = MakeComponent(kind, 1);
        component.capacitorNumber = component.inductorNumber = component.resistorNumber =
            component.lineNumber = component.transformerNumber = static_cast<std::int16_t>(ordinal);
        const StripBox strip = StripSlotBox(1, font.cellWidth, font.cellHeight, 0);
        const SymbolBox box{0, 0, strip.width - 1, strip.height - 1};
        StrokesAndInk canvas;
        DrawComponentSymbol(canvas, component, 1, box, font.cellWidth, kWindowColour, font.labelSize);
        ASSERT_FALSE(canvas.boxes().empty());
        for (const StrokesAndInk::Box& ink : canvas.boxes()) {
          const std::string where = std::to_string(static_cast<int>(kind)) + " \"" + ink.text + "\" in " +
                                    std::to_string(strip.width) + "x" + std::to_string(strip.height);
          EXPECT_GE(ink.left, box.left) << where;
          EXPECT_LE(ink.right, box.right) << where;
          EXPECT_GE(ink.top, box.top) << where;
          EXPECT_LE(ink.bottom, box.bottom - 4) << where;
          for (const StrokesAndInk::Segment& stroke : canvas.segments())
            EXPECT_FALSE(Crosses(stroke, ink)) << where << " crosses (" << stroke.x1 << ", " << stroke.y1
                                               << ")-(" << stroke.x2 << ", " << stroke.y2 << ")";
        }
      }
    }
  }
}

}  // namespace
}  // namespace kestrand
