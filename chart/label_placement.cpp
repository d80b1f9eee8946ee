// chart/label_placement.cpp: free places for labels and their drawing.
#include "chart/label_placement.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_point.h"

namespace kestrand {
namespace {

constexpr int kLoadMarkerBefore = 6, kLoadMarkerAfter = 5;  // the X reaches from -6 to +5 (+6 down)
constexpr int kEndMarkerRadius = 5;
constexpr int kStepPointReach = 2;
constexpr int kCellPixels = 32;
constexpr double kDiscMargin = 4.0;  // pixels of the disc's rim beyond the unit circle a label may use

bool Overlap(DeviceArea a, DeviceArea b) {
  return a.left <= b.right + kLabelGap && b.left <= a.right + kLabelGap && a.top <= b.bottom + kLabelGap &&
         b.top <= a.bottom + kLabelGap;
}

bool Within(DeviceArea inner, DeviceArea outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

}  // namespace

DeviceArea LabelSpace::CenteredBox(double x, double y, TextSize size) {
  const int width = size.width + 2 * kLabelPadding, height = size.height + 2 * kLabelPadding;
  return BoxAt(SaturateToInt(std::floor(x - width / 2.0 + 0.5)), SaturateToInt(std::floor(y - height / 2.0 + 0.5)),
               size);
}

DeviceArea LabelSpace::BoxAt(int left, int top, TextSize size) {
  return DeviceArea{left, top, left + size.width + 2 * kLabelPadding - 1,
                    top + size.height + 2 * kLabelPadding - 1};
}

LabelSpace::LabelSpace(DeviceArea visible, const ChartFrame& frame, BoxOccupied occupied)
    : visible_(visible), frame_(frame), occupied_(std::move(occupied)) {
  columns_ = std::max(1, (visible.right - visible.left) / kCellPixels + 1);
  rows_ = std::max(1, (visible.bottom - visible.top) / kCellPixels + 1);
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

void LabelSpace::CellsOf(DeviceArea box, int& firstColumn, int& lastColumn, int& firstRow,
                         int& lastRow) const {
  auto column = [this](int x) { return std::clamp((x - visible_.left) / kCellPixels, 0, columns_ - 1); };
  auto row = [this](int y) { return std::clamp((y - visible_.top) / kCellPixels, 0, rows_ - 1); };
  firstColumn = column(std::max(box.left - kLabelGap, visible_.left));
  lastColumn = column(std::max(box.right + kLabelGap, visible_.left));
  firstRow = row(std::max(box.top - kLabelGap, visible_.top));
  lastRow = row(std::max(box.bottom + kLabelGap, visible_.top));
}

void LabelSpace::Take(DeviceArea box) {
  const int index = static_cast<int>(taken_.size());
  taken_.push_back(box);
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  CellsOf(box, c0, c1, r0, r1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(index);
}

bool LabelSpace::IsFree(DeviceArea box, bool insideDisc, bool overDrawing) const {
  if (!Within(box, visible_)) return false;
  if (insideDisc) {
    const double cx = static_cast<double>(frame_.centerX) - frame_.left;
    const double cy = static_cast<double>(frame_.centerY) - frame_.top;
    const double reach = frame_.radius + kDiscMargin;
    for (const double x : {box.left - cx, box.right + 1 - cx})
      for (const double y : {box.top - cy, box.bottom + 1 - cy})
        if (x * x + y * y > reach * reach) return false;
  }
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  CellsOf(box, c0, c1, r0, r1);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      for (const int index : cells_[static_cast<std::size_t>(r * columns_ + c)])
        if (Overlap(box, taken_[static_cast<std::size_t>(index)])) return false;
  return overDrawing || !occupied_ || !occupied_(box);
}

std::vector<DeviceArea> MarkerBoxes(const PathPoints& points, const ChartFrame& frame,
                                    DeviceArea visible, bool thickLines) {
  std::vector<DeviceArea> boxes;
  const int widen = thickLines ? 1 : 0;
  auto add = [&](ChartPoint p, int before, int after) {
    const int x = p.x - frame.left, y = p.y - frame.top;
    const DeviceArea box{x - before - widen, y - before - widen, x + after + widen, y + before + widen};
    if (box.right >= visible.left && box.left <= visible.right && box.bottom >= visible.top &&
        box.top <= visible.bottom)
      boxes.push_back(box);
  };
  const int count = std::min<int>(points.pointCount, static_cast<int>(points.load.size()));
  boxes.reserve(static_cast<std::size_t>(2 * count));
  for (int k = 0; k < count; ++k) {
    add(points.load[static_cast<std::size_t>(k)], kLoadMarkerBefore, kLoadMarkerAfter);
    add(points.End(k), kEndMarkerRadius, kEndMarkerRadius);
  }
  return boxes;
}

std::vector<DeviceArea> StepPointBoxes(const PathPoints& points, const ChartFrame& frame, DeviceArea visible) {
  std::vector<DeviceArea> boxes;
  const int count = std::min<int>(points.pointCount, static_cast<int>(points.sourceSide.size()));
  for (int k = 0; k < count; ++k) {
    for (int slot = 0; slot < points.lastSlot && slot < kSlotCount; ++slot) {
      const ChartPoint p = points.SourceSide(k, slot);
      const int x = p.x - frame.left, y = p.y - frame.top;
      if (x < visible.left || x > visible.right || y < visible.top || y > visible.bottom) continue;
      boxes.push_back({x - kStepPointReach, y - kStepPointReach, x + kStepPointReach, y + kStepPointReach});
    }
  }
  return boxes;
}

void DrawChartLabels(Canvas& canvas, const std::vector<ChartLabel>& labels) {
  for (const ChartLabel& label : labels) {
    if (label.patch)
      canvas.FillRectangle(label.box.left, label.box.top, label.box.right, label.box.bottom, ToRgb(*label.patch));
    canvas.Text(label.box.left + kLabelPadding, label.box.top + kLabelPadding, label.text, label.color);
  }
}

}  // namespace kestrand
