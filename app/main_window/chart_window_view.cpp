// app/main_window/chart_window_view.cpp: the chart widget's zoom and pan: the wheel, the middle
// button and the commands turned into a new view, which the frame, the points and the static
// picture follow.
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "app/main_window/chart_window.h"

namespace kestrand {
namespace {

constexpr double kWheelNotch = 120.0;       // angle delta of one notch of a common wheel
constexpr double kNotchesPerDoubling = 4.0;

// Whether the saved picture, drawn for `was`, no longer fits `now`: the rule of the window's own
// geometry.
bool FrameMoved(const ChartFrame& was, const ChartFrame& now) {
  return std::fabs(now.radius - was.radius) > 0.0001 || now.centerX != was.centerX ||
         now.centerY != was.centerY || now.left != was.left || now.top != was.top;
}

}  // namespace

void ChartWindow::ApplyView() {
  view_ = ClampView(view_, fitted_);
  const ChartFrame frame = ViewFrame(fitted_, view_);
  if (FrameMoved(frame_, frame)) gridRedrawPending_ = true;
  frame_ = frame;
}

void ChartWindow::SetView(ChartView view) {
  const ChartFrame before = frame_;
  view_ = view;
  ApplyView();
  if (!FrameMoved(before, frame_)) return;
  // The points move with the frame at once, so that the next mouse event hits what it sees.
  if (PathReady()) MapPathPoints(sweep_, frame_, points_);
  readoutsStale_ = true;
  update();
}

void ChartWindow::ZoomBy(double factor, std::optional<ChartPoint> around) {
  const ChartPoint at = around ? *around : ChartPoint{fitted_.centerX, fitted_.centerY};
  SetView(ZoomAround(view_, fitted_, at, factor));
}

void ChartWindow::PanView(double dx, double dy) { SetView(PanBy(view_, fitted_, dx, dy)); }

void ChartWindow::ResetZoom() { SetView(ChartView{}); }

void ChartWindow::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / kWheelNotch;
  if (notches == 0) {
    QWidget::wheelEvent(event);
    return;
  }
  ZoomBy(std::exp2(notches / kNotchesPerDoubling), ToChartPosition(event->position()));
  event->accept();
}

bool ChartWindow::PanWithMouse(QMouseEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (event->button() != Qt::MiddleButton) return false;
      panFrom_ = event->position();
      return true;
    case QEvent::MouseMove: {
      if (!panFrom_ || !(event->buttons() & Qt::MiddleButton)) {
        panFrom_.reset();
        return false;
      }
      // The chart follows the hand: the view moves against it.
      const QPointF moved = (event->position() - *panFrom_) * devicePixelRatioF();
      panFrom_ = event->position();
      PanView(-moved.x(), -moved.y());
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (event->button() != Qt::MiddleButton) return false;
      panFrom_.reset();
      return true;
    default: return false;
  }
}

}  // namespace kestrand
