// tests/gui/painter_canvas_test.cpp: the canvas over QPainter keeps the drawing contract that the
// raster canvas keeps: a line sets its start pixel and leaves its end pixel, whichever way it runs,
// also at the ends of a run of lines drawn as one polyline; and it knows what of the drawing shows.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>
#include <optional>

#include "app/shell/painter_canvas.h"
#include "chart/raster_canvas.h"

using namespace kestrand;

namespace {

constexpr int kSide = 12;

// The drawing on a blank picture, once through each canvas, as rows of '.' and '#'.
QString Rows(const QImage& image, QRgb blank) {
  QString rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) rows += image.pixel(x, y) == blank ? QLatin1Char('.') : QLatin1Char('#');
    rows += QLatin1Char('\n');
  }
  return rows;
}

QString ThroughPainter(const std::function<void(Canvas&)>& draw) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.SetPen(Pen{Color::White, 1, false});
    draw(canvas);
  }
  return Rows(image, qRgb(0, 0, 0));
}

QString ThroughRaster(const std::function<void(Canvas&)>& draw) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  RasterCanvas canvas(reinterpret_cast<std::uint32_t*>(image.bits()), kSide, kSide,
                      static_cast<int>(image.bytesPerLine() / 4));
  canvas.SetPen(Pen{Color::White, 1, false});
  draw(canvas);
  return Rows(image, qRgb(0, 0, 0));
}

}  // namespace

class PainterCanvasTest : public QObject {
  Q_OBJECT

 private slots:
  // On a picture of twice the screen's pixels every pen is twice as wide, as the raster canvas's
  // smooth lines are.
  void TheWidthScaleWidensEveryPen() {
    for (const int width : {1, 2}) {
      QImage image(kSide, kSide, QImage::Format_RGB32);
      image.fill(Qt::black);
      {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 2.0);
        canvas.SetPen(Pen{Color::White, width, false});
        canvas.MoveTo(1, 4);
        canvas.LineTo(9, 4);
      }
      int rows = 0;
      for (int y = 0; y < kSide; ++y) rows += image.pixel(5, y) == qRgb(255, 255, 255) ? 1 : 0;
      QCOMPARE(rows, 2 * width);
    }
  }

  void LinesLeaveTheirEndPixelAsTheRasterCanvasDoes() {
    const struct {
      const char* name;
      std::function<void(Canvas&)> draw;
    } cases[] = {
        {"across", [](Canvas& c) { c.MoveTo(1, 2); c.LineTo(9, 2); }},
        {"leftward", [](Canvas& c) { c.MoveTo(9, 4); c.LineTo(2, 4); }},
        {"down", [](Canvas& c) { c.MoveTo(3, 1); c.LineTo(3, 10); }},
        {"up", [](Canvas& c) { c.MoveTo(6, 10); c.LineTo(6, 3); }},
        {"diagonal", [](Canvas& c) { c.MoveTo(1, 1); c.LineTo(8, 8); }},
        {"polyline", [](Canvas& c) { c.MoveTo(1, 10); c.LineTo(5, 10); c.LineTo(5, 6); c.LineTo(9, 6); }},
        {"right then up", [](Canvas& c) { c.MoveTo(1, 8); c.LineTo(6, 8); c.LineTo(6, 2); }},
        {"left then down", [](Canvas& c) { c.MoveTo(9, 2); c.LineTo(4, 2); c.LineTo(4, 8); }},
        {"closed square", [](Canvas& c) { c.MoveTo(2, 2); c.LineTo(8, 2); c.LineTo(8, 8); c.LineTo(2, 8); c.LineTo(2, 2); }},
        {"two runs", [](Canvas& c) { c.MoveTo(1, 1); c.LineTo(4, 1); c.MoveTo(7, 1); c.LineTo(10, 1); }},
    };
    for (const auto& c : cases) {
      const QString painted = ThroughPainter(c.draw);
      QVERIFY2(painted == ThroughRaster(c.draw),
               qPrintable(QStringLiteral("%1:\n%2").arg(QLatin1String(c.name), painted)));
    }
  }

  // Qt and the raster canvas may round a sloped line's middle differently; its ends are the same.
  void ASlopedLineRunningBackSetsItsStartAndLeavesItsEnd() {
    for (bool up : {false, true}) {
      const QString painted = ThroughPainter([up](Canvas& c) {
        c.MoveTo(10, up ? 2 : 6);
        c.LineTo(1, up ? 6 : 2);
      });
      const QStringList rows = painted.split(QLatin1Char('\n'));
      QCOMPARE(rows[up ? 2 : 6][10], QLatin1Char('#'));
      QCOMPARE(rows[up ? 6 : 2][1], QLatin1Char('.'));
      QCOMPARE(painted.count(QLatin1Char('#')), 9);
    }
  }

  // What the chart may leave out: beyond the picture in the painter's coordinates, which the
  // window's painter scales to device pixels; nothing when the picture reaches left of 0.
  void VisibleIsThePicturesSizeInThePaintersCoordinates() {
    QImage image(200, 100, QImage::Format_RGB32);
    const struct {
      const char* name;
      std::function<void(QPainter&)> setUp;
      std::optional<Canvas::VisibleSize> expected;
    } cases[] = {
        {"plain", [](QPainter&) {}, Canvas::VisibleSize{200, 100}},
        {"scaled to device pixels", [](QPainter& p) { p.scale(1 / 1.5, 1 / 1.5); }, Canvas::VisibleSize{300, 150}},
        {"clipped", [](QPainter& p) { p.setClipRect(10, 10, 50, 20); }, Canvas::VisibleSize{60, 30}},
        {"moved right", [](QPainter& p) { p.translate(-20, 0); }, Canvas::VisibleSize{220, 100}},
        {"moved left", [](QPainter& p) { p.translate(20, 0); }, std::nullopt},
    };
    for (const auto& c : cases) {
      QPainter painter(&image);
      c.setUp(painter);
      const PainterCanvas canvas(painter);
      const std::optional<Canvas::VisibleSize> visible = canvas.Visible();
      QVERIFY2(visible.has_value() == c.expected.has_value(), c.name);
      if (!visible) continue;
      QVERIFY2(visible->width == c.expected->width && visible->height == c.expected->height,
               qPrintable(QStringLiteral("%1: %2 x %3").arg(QLatin1String(c.name)).arg(visible->width).arg(visible->height)));
    }
  }
};

QTEST_MAIN(PainterCanvasTest)
#include "painter_canvas_test.moc"
