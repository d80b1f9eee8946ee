// chart/label_placement.h: text labels on the chart: their boxes, the places already taken (the
// paths' markers, labels placed before), the first free place among candidates, and the drawing.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/canvas.h"
#include "chart/geometry.h"
#include "chart/path_points.h"

namespace kestrand {

// A text's size in device pixels in the font the shell chose for the chart.
struct TextSize {
  int width = 0, height = 0;
};
using MeasureText = std::function<TextSize(std::string_view)>;

// Whether anything is drawn in a box already (the paths, where the picture can tell).
using BoxOccupied = std::function<bool(DeviceArea)>;

// One label: its text, the box it takes (device pixels, the text inset by kLabelPadding), its
// colour, and the colour of the patch drawn under it, if any.
struct ChartLabel {
  std::string text;
  DeviceArea box;
  Color color = Color::White;
  std::optional<Color> patch;
};

inline constexpr int kLabelPadding = 1;  // pixels between a label's text and its box
inline constexpr int kLabelGap = 2;      // pixels kept free around markers and labels

// Where labels may go on one picture: the visible pixels, optionally only inside the chart's disc,
// the boxes taken so far, and what occupied says is drawn there already.
class LabelSpace {
 public:
  LabelSpace(DeviceArea visible, const ChartFrame& frame, BoxOccupied occupied = {});

  // The box of a text of size centred on device point (x, y), padding included.
  static DeviceArea CenteredBox(double x, double y, TextSize size);
  // The same with its top-left corner at (left, top).
  static DeviceArea BoxAt(int left, int top, TextSize size);

  // Whether box lies in view (and inside the disc when insideDisc), clear of every box taken and,
  // unless overDrawing, of what is drawn.
  bool IsFree(DeviceArea box, bool insideDisc, bool overDrawing = false) const;
  void Take(DeviceArea box);

  const DeviceArea& visible() const { return visible_; }
  const ChartFrame& frame() const { return frame_; }

 private:
  DeviceArea visible_;
  ChartFrame frame_;
  // The cells of a coarse grid over the visible pixels that box (with the gap around it) touches.
  void CellsOf(DeviceArea box, int& firstColumn, int& lastColumn, int& firstRow, int& lastRow) const;

  BoxOccupied occupied_;
  std::vector<DeviceArea> taken_;
  // Per cell, the boxes taken that touch it: a sweep keeps hundreds of points free.
  int columns_ = 1, rows_ = 1;
  std::vector<std::vector<int>> cells_;
};

// The boxes of the markers of every sweep point (the X at the load, the circle at the input), in
// device pixels, those outside `visible` left out; a thick pen widens them by a pixel.
std::vector<DeviceArea> MarkerBoxes(const PathPoints& points, const ChartFrame& frame,
                                    DeviceArea visible, bool thickLines);

// Small boxes around the point after every step of every sweep point, where the paths bend, in
// view: labels kept off them stay off most of the paths too.
std::vector<DeviceArea> StepPointBoxes(const PathPoints& points, const ChartFrame& frame, DeviceArea visible);

// Each label's patch (when it has one), then its text at the top-left of its box's inside.
void DrawChartLabels(Canvas& canvas, const std::vector<ChartLabel>& labels);

}  // namespace kestrand
