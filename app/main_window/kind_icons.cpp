// app/main_window/kind_icons.cpp: kind button pictures through PainterCanvas.
#include "app/main_window/kind_icons.h"

#include <QFontInfo>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "app/shell/painter_canvas.h"
#include "schematic/symbols.h"

namespace kestrand {
namespace {

// Passes everything to the painter but the background and the ordinals: a button stands for a
// kind, not for one component of it.
class WithoutOrdinals final : public Canvas {
 public:
  explicit WithoutOrdinals(Canvas& inner) : inner_(inner) {}
  void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
  void LineTo(int x, int y) override { inner_.LineTo(x, y); }
  void Ellipse(int l, int t, int r, int b, std::optional<Color> fill) override { inner_.Ellipse(l, t, r, b, fill); }
  void Arc(int cx, int cy, int rx, int ry, int start, int end) override { inner_.Arc(cx, cy, rx, ry, start, end); }
  void SetPixel(int x, int y, Color color) override { inner_.SetPixel(x, y, color); }
  void Rectangle(int l, int t, int r, int b) override { inner_.Rectangle(l, t, r, b); }
  // The button's own background shows through.
  void FillRectangle(int, int, int, int, Rgb) override {}
  void Text(int x, int y, std::string_view text, Color color) override {
    if (!IsOrdinal(text)) inner_.Text(x, y, text, color);
  }
  void SizedText(int x, int y, std::string_view text, Color color, int pixelSize) override {
    if (!IsOrdinal(text)) inner_.SizedText(x, y, text, color, pixelSize);
  }
  TextExtent MeasureText(std::string_view text, int pixelSize) const override {
    return inner_.MeasureText(text, pixelSize);
  }

 protected:
  void ApplyPen(Pen pen) override { inner_.SetPen(pen); }

 private:
  static bool IsOrdinal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  }

  Canvas& inner_;
};

}  // namespace

QIcon KindIcon(ComponentKind kind, QSize size, const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  QPixmap pixmap(size * ratio);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    QFont font = widget.font();
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * ratio);
    painter.setFont(font);
    PainterCanvas painterCanvas(painter);
    WithoutOrdinals canvas(painterCanvas);
    Component component;
    component.kind = kind;
    component.slot = 1;  // no input arrow
    const int cellWidth = std::max(1, pixmap.width() / 7);
    DrawComponentSymbol(canvas, component, -1, LocalSymbolBox(pixmap.width(), pixmap.height()),
                        cellWidth, Rgb{}, QFontInfo(font).pixelSize());
  }
  pixmap.setDevicePixelRatio(ratio);
  return QIcon(pixmap);
}

}  // namespace kestrand
