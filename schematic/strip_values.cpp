// schematic/strip_values.cpp: the value texts of the strip and their band.
#include "schematic/strip_values.h"

#include <algorithm>

#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

constexpr char kOhm[] = "\xce\xa9";     // U+03A9 in UTF-8
constexpr char kDegree[] = "\xc2\xb0";  // U+00B0 in UTF-8
constexpr Color kValueColor = Color::Black;

std::string Value(double value, std::string_view unit) {
  return CFormat("%.4g ", value) + std::string(unit);
}

std::string Inductance(const Design& design, const Component& c) {
  return Value(c.inductance, InductanceUnitName(design.inductanceUnit));
}

std::string Capacitance(const Design& design, const Component& c) {
  return Value(c.capacitance, CapacitanceUnitName(design.capacitanceUnit));
}

}  // namespace

int StripValuePixelSize(int labelPixelSize) { return std::max(1, labelPixelSize * 3 / 4); }

std::vector<std::string> StripValueTexts(const Design& design, const Component& c) {
  switch (c.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor: return {Inductance(design, c)};
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor: return {Capacitance(design, c)};
    case Kind::SeriesResistor: case Kind::ShuntResistor: return {Value(c.resistance, kOhm)};
    case Kind::SeriesLine: case Kind::ShortedStub: case Kind::OpenStub:
      return {CFormat("%.4g", c.lineLength) + kDegree, Value(c.lineImpedance, kOhm)};
    case Kind::Transformer: return {CFormat("%.4g:%.4g", c.primaryTurns, c.secondaryTurns)};
    case Kind::SeriesParallelLC: return {Inductance(design, c), Capacitance(design, c)};
    case Kind::ShuntSeriesLC: return {Capacitance(design, c), Inductance(design, c)};
    default: return {};
  }
}

void DrawStripValues(Canvas& canvas, const std::vector<std::string>& texts, SymbolBox band,
                     int pixelSize, int lineHeight) {
  if (texts.empty()) return;
  const int room = band.right - band.left - 3;
  const int smallest = std::max(1, pixelSize / 2);
  int size = pixelSize;
  for (; size > smallest; --size) {
    int widest = 0;
    for (const std::string& text : texts) widest = std::max(widest, canvas.MeasureText(text, size).width);
    if (widest <= room) break;
  }
  int row = band.top;
  for (const std::string& text : texts) {
    const TextExtent extent = canvas.MeasureText(text, size);
    canvas.SizedText(band.left + (band.right - band.left + 1 - extent.width) / 2,
                     row + (lineHeight - extent.height) / 2, text, kValueColor, size);
    row += lineHeight;
  }
}

}  // namespace kestrand
