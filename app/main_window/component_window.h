// app/main_window/component_window.h: one window of the schematic strip: paints its slot's component symbol
// and values, and reports left clicks on slots that belong to the network.
#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "design/design.h"

namespace kestrand {

class ComponentWindow : public QWidget {
  Q_OBJECT

 public:
  // cellWidth and cellHeight are the strip's character cell (the input arrow of slot 0 takes two
  // cells, the symbol three cells' height); the component's values go below the symbol while the
  // design shows them.
  ComponentWindow(const Design& design, int slot, int cellWidth, int cellHeight, QWidget* parent = nullptr);

  int slot() const { return slot_; }
  // Called with the slot on a left press, only while the slot is not above lastSlot.
  void SetPressHandler(std::function<void(int slot)> handler) { pressed_ = std::move(handler); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const Design& design_;
  int slot_;
  int cellWidth_;
  int cellHeight_;
  std::function<void(int)> pressed_;
};

// Creates the ten strip windows inside strip, placed from the strip font's cell size, and sizes
// the strip to hold them.
std::array<ComponentWindow*, kSlotCount> CreateStripWindows(const Design& design, QWidget* strip);

// Sizes the strip and its windows for the design's choice of values under the symbols: three cells
// high, and the value band below when the values show.
void LayOutStrip(const Design& design, QWidget* strip, const std::array<ComponentWindow*, kSlotCount>& windows);

}  // namespace kestrand
