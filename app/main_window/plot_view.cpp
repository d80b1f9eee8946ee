// app/main_window/plot_view.cpp: the plot's mouse handling, translated into frequencies.
#include "app/main_window/plot_view.h"

#include <QMouseEvent>
#include <algorithm>

namespace kestrand {
namespace {

constexpr qreal kSmallestDrag = 4.0;  // pixels the mouse must move for a press to become a drag

}  // namespace

PlotView::PlotView(FrequencyPlotChart* chart, QWidget* parent) : QChartView(chart, parent), plot_(chart) {
  // Like the chart, the window draws pixel by pixel: smoothing the lines would double the cost of
  // every repaint of a drag. The exports and the printout are smoothed. The chart's items keep
  // their own painter state, so the view need not keep it for them.
  setRenderHint(QPainter::Antialiasing, false);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  setCacheMode(QGraphicsView::CacheBackground);
  viewport()->setMouseTracking(true);
  setMouseTracking(true);
}

QPointF PlotView::PositionOf(PlotPoint point) const {
  const QPointF inChart = plot_->mapToPosition(QPointF(point.x, point.y));
  return mapFromScene(plot_->mapToScene(inChart));
}

std::optional<double> PlotView::FrequencyAt(QPointF position, bool clamp) const {
  const QPointF inChart = plot_->mapFromScene(mapToScene(position.toPoint()));
  QRectF area = plot_->plotArea();
  if (!clamp && !area.contains(inChart)) return std::nullopt;
  const QPointF clamped(std::clamp(inChart.x(), area.left(), area.right()), area.center().y());
  return plot_->mapToValue(clamped).x();
}

void PlotView::Preview(QPointF position) {
  const std::optional<double> to = FrequencyAt(position, true);
  if (!dragFrom_ || !to) return;
  plot_->PreviewBand(PlotEdges{std::min(*dragFrom_, *to), std::max(*dragFrom_, *to)});
}

void PlotView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    dragFrom_ = FrequencyAt(event->position(), false);
    pressedAt_ = event->position();
    dragMoved_ = false;
    if (dragFrom_) return;
  }
  QChartView::mousePressEvent(event);
}

void PlotView::mouseMoveEvent(QMouseEvent* event) {
  if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
    if (std::abs(event->position().x() - pressedAt_.x()) >= kSmallestDrag) dragMoved_ = true;
    if (dragMoved_) Preview(event->position());
  }
  if (const std::optional<double> x = FrequencyAt(event->position(), false)) {
    emit FrequencyHovered(*x);
  } else {
    emit HoverLeft();
  }
  QChartView::mouseMoveEvent(event);
}

void PlotView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && dragFrom_) {
    const double from = *dragFrom_;
    const std::optional<double> to = FrequencyAt(event->position(), true);
    dragFrom_.reset();
    plot_->PreviewBand(std::nullopt);
    if (dragMoved_ && to) emit BandDragged(from, *to);
    return;
  }
  QChartView::mouseReleaseEvent(event);
}

void PlotView::leaveEvent(QEvent* event) {
  emit HoverLeft();
  QChartView::leaveEvent(event);
}

}  // namespace kestrand
