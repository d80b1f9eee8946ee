// app/main_window/component_window.cpp: strip windows painted by the core's symbol drawing.
#include "app/main_window/component_window.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "app/shell/painter_canvas.h"
#include "schematic/strip_values.h"
#include "schematic/symbols.h"

namespace kestrand {
namespace {

constexpr int kSymbolCells = 3;      // the symbol's height in cells
constexpr int kFrameGap = 4;         // pixels between the selection frame and the window's bottom
constexpr int kBandMargin = 2;       // pixels between the values and the frame

Rgb ToRgb(const QColor& color) {
  return Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
             static_cast<std::uint8_t>(color.blue())};
}

int LabelPixelSize(const QWidget& widget) { return QFontInfo(widget.font()).pixelSize(); }

QFont ValueFont(const QWidget& widget) {
  QFont font = widget.font();
  font.setPixelSize(StripValuePixelSize(LabelPixelSize(widget)));
  return font;
}

int ValueLineHeight(const QWidget& widget) { return QFontMetrics(ValueFont(widget)).height(); }

// The band under the symbols: the lines of values and room for the selection frame below them.
int ValueBandHeight(const QWidget& widget) {
  return kStripValueLines * ValueLineHeight(widget) + kBandMargin + kFrameGap + 1;
}

}  // namespace

ComponentWindow::ComponentWindow(const Design& design, int slot, int cellWidth, int cellHeight, QWidget* parent)
    : QWidget(parent), design_(design), slot_(slot), cellWidth_(cellWidth), cellHeight_(cellHeight) {
  // A click on the strip leaves the keyboard focus in the value field it is in.
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ComponentWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = palette().color(QPalette::Base);
  // Slot 0's input arrow lies outside the symbol's own background.
  painter.fillRect(rect(), background);
  PainterCanvas canvas(painter);
  const Component& component = design_.components[static_cast<std::size_t>(slot_)];
  const SymbolBox whole = LocalSymbolBox(width(), height());
  if (!design_.showStripValues) {
    DrawComponentSymbol(canvas, component, design_.selectedSlot, whole, cellWidth_, ToRgb(background),
                        LabelPixelSize(*this));
    return;
  }
  SymbolBox symbol = whole;
  symbol.bottom = std::min(whole.bottom, kSymbolCells * cellHeight_ - 1);
  DrawComponentSymbol(canvas, component, design_.selectedSlot, symbol, cellWidth_, ToRgb(background),
                      LabelPixelSize(*this), whole.bottom - kFrameGap);
  // The values lie under the symbol, past slot 0's input arrow.
  const SymbolBox band{slot_ == 0 ? 2 * cellWidth_ : 0, symbol.bottom + 1, whole.right,
                       whole.bottom - kFrameGap - kBandMargin};
  painter.setFont(ValueFont(*this));
  DrawStripValues(canvas, StripValueTexts(design_, component), band,
                  StripValuePixelSize(LabelPixelSize(*this)), ValueLineHeight(*this));
}

void ComponentWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && slot_ <= design_.lastSlot && pressed_) {
    pressed_(slot_);
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

std::array<ComponentWindow*, kSlotCount> CreateStripWindows(const Design& design, QWidget* strip) {
  const QFontMetrics metrics = strip->fontMetrics();
  const int cw = metrics.averageCharWidth();
  const int ch = metrics.height();
  std::array<ComponentWindow*, kSlotCount> windows{};
  for (int slot = 0; slot < kSlotCount; ++slot) {
    auto* window = new ComponentWindow(design, slot, cw, ch, strip);
    window->setObjectName(QStringLiteral("COMPONENT_%1").arg(slot));
    windows[static_cast<std::size_t>(slot)] = window;
  }
  // The ten windows span from one cell to 73 cells; one more cell closes the strip.
  strip->setMinimumWidth(74 * cw);
  strip->setAutoFillBackground(true);
  strip->setBackgroundRole(QPalette::Base);
  LayOutStrip(design, strip, windows);
  return windows;
}

void LayOutStrip(const Design& design, QWidget* strip, const std::array<ComponentWindow*, kSlotCount>& windows) {
  const QFontMetrics metrics = strip->fontMetrics();
  const int cw = metrics.averageCharWidth();
  const int ch = metrics.height();
  const int band = design.showStripValues ? ValueBandHeight(*strip) : 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const StripBox box = StripSlotBox(slot, cw, ch, 0);
    windows[static_cast<std::size_t>(slot)]->setGeometry(box.left, box.top, box.width, box.height + band);
  }
  strip->setFixedHeight(kSymbolCells * ch + band);
}

}  // namespace kestrand
