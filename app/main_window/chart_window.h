// app/main_window/chart_window.h: the Smith chart widget: paints the saved static picture and every sweep
// path, and turns mouse events into hover, selection and drag-tuning calls of the core.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "chart/canvas.h"
#include "chart/path_points.h"
#include "chart/readouts.h"
#include "chart/zoom.h"
#include "design/design.h"
#include "design/design_point.h"
#include "design/evaluation.h"

namespace kestrand {

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  ChartWindow(Design& design, SweepResult& sweep, QWidget* parent = nullptr);

  // Full-redraw request: the static picture (disc, grids, overlays) is drawn again at the next
  // paint; then the widget repaints.
  void RequestFullRedraw();
  // Runs the sweep now, so that the table and the readouts hold the design as it is, and asks for
  // a repaint, after which the readouts are those of the point under the cursor in the new sweep
  // (the cursor's own without one, blank off the chart).
  void Recompute();
  // The index (1..4) of the value field that has the keyboard focus, 0 for none; drag tuning asks
  // it on every move. Set by the main window.
  void SetFocusedValueField(std::function<int()> focusedField) { focusedField_ = std::move(focusedField); }
  // What is drawn over the static picture and under the paths at every paint (the tolerance
  // samples' cloud), through a canvas in the chart's device pixels.
  void SetUnderlay(std::function<void(Canvas&, const ChartFrame&)> underlay) { underlay_ = std::move(underlay); }

  // Draws the paths of preview in place of the design's until called with null: a network the
  // user may take (the match dialog's). The design is not touched; the sweep result holds the
  // preview's sweep meanwhile, so that the plot and the readouts show it as well.
  void ShowPreview(const Design* preview);
  bool previewing() const { return preview_.has_value(); }

  // Marks sweep point k as another view (the frequency plot) points at it: the hovered point
  // becomes the network's input at k, drawn as a hovered step, and the readouts and F show it. -1
  // takes away a mark made this way. Nothing happens during a drag or before the paths exist.
  void MarkSweepPoint(int k);

  // Zoom and pan: the view of the chart, which the frame follows (chart_window_view.cpp). factor
  // above 1 zooms in; around is the window position that stays in place (the middle without one).
  void ZoomBy(double factor, std::optional<ChartPoint> around = std::nullopt);
  // Moves the view by dx, dy device pixels, the chart the other way under it.
  void PanView(double dx, double dy);
  void ResetZoom();
  const ChartView& view() const { return view_; }
  // The frame of the chart that fits the window, before zoom.
  const ChartFrame& fittedFrame() const { return fitted_; }

  // The frame the chart is drawn and hit-tested in: the fitted frame zoomed.
  const ChartFrame& frame() const { return frame_; }
  HoverState hover() const { return hover_; }
  // Where the path points of the last sweep lie, in the chart's device pixels.
  const PathPoints& pathPoints() const { return points_; }
  // The network at the design frequency, as the last sweep left the design; its mark is drawn.
  const DesignPoint& designPoint() const { return designPoint_; }
  bool dragging() const { return dragging_; }
  int sweepsRun() const { return sweepsRun_; }           // paints, each of the sweep as the design is
  int staticPicturesDrawn() const { return staticDrawn_; }  // paints that redrew disc and grids

 signals:
  // The readout texts for the cursor or the hovered or dragged point.
  void ReadoutsChanged(const kestrand::ReadoutTexts& texts);
  void PointFrequencyChanged(const kestrand::FrequencyTexts& texts);
  // A press on a hovered path point: the main window selects slot (without storing the fields).
  void PathPointPressed(int slot);
  // The drag ended: the main window reloads the value fields and puts the focus back on field
  // focusedField (0: leave it).
  void DragFinished(int focusedField);
  // A sweep ran (for a paint or a recompute): the sweep result holds the network as it is now.
  void SweepEvaluated();
  // A drag began (after PathPointPressed) and ended, by the release or because it could not tune:
  // what the drag changed lies between the two.
  void DragStarted();
  void DragEnded();
  // The cursor moved onto a path point of another sweep point, or off every path point (-1).
  void HoveredPointChanged(int point);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The window's size in device pixels, the space the chart is drawn and hit-tested in.
  QSize DevicePixels() const;
  // Recomputes the frame for the current size; a change asks for a new static picture.
  void UpdateGeometry();
  // The frame of the view within its bounds; a moved frame asks for a new static picture.
  void ApplyView();
  // Takes view and lets the points, the picture and the readouts follow.
  void SetView(ChartView view);
  // Middle-button panning: true when the event was one of it.
  bool PanWithMouse(QMouseEvent* event);
  // A mouse position in the chart's device-pixel coordinates.
  ChartPoint ToChartPosition(QPointF position) const;
  // Runs the sweep and maps its points onto the chart.
  void Evaluate();
  // Whether the last Evaluate was of the design as it is now, on the frame as it is now: a paint
  // that only shows it again (a hover, an expose) need not run the sweep nor tell its followers.
  bool EvaluationCurrent();
  // Mouse events count only once a sweep has given the paths their points.
  bool PathReady() const;
  // The hit test at the cursor and its readouts; everyText also rewrites an unchanged frequency.
  void Hover(ChartPoint at, bool everyText = false);
  // After a sweep that follows a change: the readouts of the new sweep under the cursor.
  void FollowCursor();
  void DragStep(ChartPoint at);
  // The readouts of the impedance after slot at sweep point k, if the last sweep has it.
  void ShowRecordedReadouts(int slot, int k);
  int FocusedField() const { return focusedField_ ? focusedField_() : 0; }
  // The design whose paths the chart draws: the preview while there is one.
  Design& Shown() { return preview_ ? *preview_ : design_; }

  Design& design_;
  std::optional<Design> preview_;
  SweepResult& sweep_;
  PathPoints points_;
  DesignPoint designPoint_;
  std::optional<Design> evaluated_;  // the design of the last Evaluate, after the sweep's repairs
  ChartFrame mappedFrame_;           // the frame points_ were mapped on
  ChartFrame fitted_;  // the chart that fits the window
  ChartView view_;
  ChartFrame frame_;   // fitted_ zoomed by view_
  ChartPoint rememberedCenter_;
  std::optional<QPointF> panFrom_;  // where the middle button last was while it pans
  HoverState hover_;
  bool gridRedrawPending_ = true;
  bool dragging_ = false;
  std::optional<ChartPoint> cursor_;  // where the cursor is over the chart; none off it
  bool readoutsStale_ = false;        // the next paint's sweep follows a change of the design
  bool markedFromOutside_ = false;    // hover_ is a mark of MarkSweepPoint, not the cursor's
  Impedance lastFailedTarget_{1e6, 0.0};  // cursor impedance of the last drag move that could not tune
  QImage staticPicture_;
  QImage framePicture_;  // the saved picture with this paint's paths on it
  std::function<int()> focusedField_;
  std::function<void(Canvas&, const ChartFrame&)> underlay_;
  int sweepsRun_ = 0;
  int staticDrawn_ = 0;
};

}  // namespace kestrand
