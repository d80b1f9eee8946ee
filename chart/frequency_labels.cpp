// chart/frequency_labels.cpp: where the frequencies beside the markers go.
#include "chart/frequency_labels.h"

#include "chart/chart_colors.h"
#include "chart/readouts.h"

namespace kestrand {
namespace {

constexpr int kBeside = 8;  // pixels from the point to the label's near edge: clear of its marker

struct Offset {
  int dx, dy;  // -1, 0, +1: left of, on, right of (above, on, below) the point
};

// Right, left, above, below, then the corners.
constexpr Offset kPlaces[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}};

DeviceArea BoxBeside(int x, int y, Offset at, TextSize size) {
  const int width = size.width + 2 * kLabelPadding, height = size.height + 2 * kLabelPadding;
  const int left = at.dx > 0 ? x + kBeside : at.dx < 0 ? x - kBeside - width + 1 : x - width / 2;
  const int top = at.dy > 0 ? y + kBeside : at.dy < 0 ? y - kBeside - height + 1 : y - height / 2;
  return LabelSpace::BoxAt(left, top, size);
}

}  // namespace

std::vector<ChartLabel> PlaceFrequencyLabels(const Design& design, const SweepResult& sweep,
                                             const PathPoints& points, HoverState hover,
                                             const MeasureText& measure, LabelSpace& space) {
  std::vector<ChartLabel> labels;
  const int count = std::min(sweep.pointCount, points.pointCount);
  if (count <= 0) return labels;
  struct Marked {
    int point;
    ChartPoint at;
  };
  std::vector<Marked> marked;
  if (hover.slot >= 0 && hover.slot <= points.lastSlot && hover.point >= 0 && hover.point < count)
    marked.push_back({hover.point, points.SourceSide(hover.point, hover.slot)});
  for (const int k : {0, count - 1}) {
    const ChartPoint at = points.End(k);
    bool known = false;
    for (const Marked& m : marked) known = known || (m.point == k && m.at == at);
    if (!known) marked.push_back({k, at});
  }
  const ChartPalette palette = ChartPaletteFor(design.chartColorScheme);
  const DeviceArea& visible = space.visible();
  for (const Marked& m : marked) {
    const int x = m.at.x - space.frame().left, y = m.at.y - space.frame().top;
    if (x < visible.left || x > visible.right || y < visible.top || y > visible.bottom) continue;
    const std::string text = ShowPointFrequency(sweep, m.point, design.frequencyUnit).value;
    const TextSize size = measure(text);
    // Clear of everything; else over the paths' lines but clear of their markers and the other
    // labels; else anywhere in view.
    std::optional<DeviceArea> chosen;
    for (const bool overPaths : {false, true}) {
      for (const Offset at : kPlaces) {
        const DeviceArea box = BoxBeside(x, y, at, size);
        if (space.IsFree(box, false, overPaths)) {
          chosen = box;
          break;
        }
      }
      if (chosen) break;
    }
    for (const Offset at : kPlaces) {
      if (chosen) break;
      const DeviceArea box = BoxBeside(x, y, at, size);
      if (box.left >= visible.left && box.right <= visible.right && box.top >= visible.top &&
          box.bottom <= visible.bottom)
        chosen = box;
    }
    if (!chosen) continue;
    space.Take(*chosen);
    labels.push_back({text, *chosen, palette.foreground, palette.background});
  }
  return labels;
}

}  // namespace kestrand
