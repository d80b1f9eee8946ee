// tests/schematic/symbols_test.cpp: strip placement and the drawing of the component symbols.
#include <gtest/gtest.h>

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
                      kCellWidth, kWindowColour);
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
                        kWindowColour);
    ExpectCalls(canvas, {{Call::FillRectangle, {304, 43, 359, 90}}});
  }
}

// Slot 1, region (80, 43)-(135, 90), W = 55, H = 47: X(27) = trunc(104.75) = 104, X(33) = 110,
// Y(10) = 48, Y(20) = 53; "C" at (X(25), Y(25)) = (102, 56); the ordinal at X(27 + 8) = 112,
// Y(30) = 58, the same place for one digit or two.
TEST(ComponentSymbol, SeriesCapacitorPlatesAndOrdinalAsOneText) {
  for (int ordinal : {3, 12}) {
    Component capacitor = MakeComponent(ComponentKind::SeriesCapacitor, 1);
    capacitor.capacitorNumber = static_cast<std::int16_t>(ordinal);
    RecordingCanvas canvas;
    DrawComponentSymbol(canvas, capacitor, 0, BoxOfSlot(1), kCellWidth, kWindowColour);
    ExpectCalls(canvas, {
        {Call::FillRectangle, {80, 43, 135, 90}},
        {Call::MoveTo, {80, 48}}, {Call::LineTo, {104, 48}},
        {Call::MoveTo, {104, 43}}, {Call::LineTo, {104, 53}},
        {Call::MoveTo, {110, 43}}, {Call::LineTo, {110, 53}},
        {Call::MoveTo, {110, 48}}, {Call::LineTo, {135, 48}},
        {Call::Text, {102, 56}, "C"},
        {Call::Text, {112, 58}, std::to_string(ordinal)},
    });
    for (const DrawCall& text : canvas.CallsOf(Call::Text)) EXPECT_EQ(text.color, Color::Red);
  }
}

TEST(ComponentSymbol, SelectedSlotFrameEndsFourPixelsAboveTheBottom) {
  RecordingCanvas canvas;
  DrawComponentSymbol(canvas, MakeComponent(ComponentKind::ShuntResistor, 3), 3, BoxOfSlot(3),
                      kCellWidth, kWindowColour);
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
    DrawComponentSymbol(canvas, MakeComponent(k.kind, 4), 0, box, kCellWidth, kWindowColour);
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
                      kCellWidth, kWindowColour);
  const std::vector<DrawCall> arcs = canvas.CallsOf(Call::Arc);
  ASSERT_EQ(arcs.size(), 4u);
  const int rows[] = {56, 61, 66, 71};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(arcs[i].numbers, (std::vector<int>{107, rows[i], 3, 3, 270, 451})) << i;
}

}  // namespace
}  // namespace kestrand
