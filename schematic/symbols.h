// schematic/symbols.h: where the strip windows lie and the schematic symbol each one paints.
#pragma once
#include "chart/canvas.h"
#include "design/component.h"

namespace kestrand {

// A window's region in pixels of the canvas, all four edges inclusive.
struct SymbolBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a strip window is placed inside the main window, in pixels.
struct StripBox {
  int left = 0, top = 0, width = 0, height = 0;
};

inline constexpr int kStripTop = 43;  // pixels below the main window's client top

// Slot 0 starts at one cell and is 9 cells wide (two of them carry the input arrow); slot i >= 1
// starts at 3 + 7 i cells and is 7 cells wide; every slot is 3 cells high. The ten windows touch.
StripBox StripSlotBox(int slot, int cellWidth, int cellHeight, int top = kStripTop);

// The region of a window of the given size drawn in its own coordinates.
SymbolBox LocalSymbolBox(int width, int height);

// Paints a strip window: for slot 0 the input arrow in the first two cells, then the background,
// the symbol of the component's kind on a grid of 60 by 90 units with its red label (the letters
// at labelPixelSize, the ordinal smaller and lower, as a subscript) where none of the symbol's
// strokes run, and the blue frame when the slot is the selected one, its bottom at frameBottom (4
// pixels above the box's bottom when negative). Kinds outside 1..13 show only the background. The
// pen in force is put back.
void DrawComponentSymbol(Canvas& canvas, const Component& component, int selectedSlot,
                         SymbolBox box, int cellWidth, Rgb background, int labelPixelSize,
                         int frameBottom = -1);

}  // namespace kestrand
