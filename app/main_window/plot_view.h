// app/main_window/plot_view.h: the widget of the frequency plot: shows the plot's chart and turns
// the mouse into a hovered frequency and a dragged band.
#pragma once
#include <QChartView>
#include <optional>

#include "app/shell/plot_chart.h"

namespace kestrand {

class PlotView : public QChartView {
  Q_OBJECT

 public:
  // The view shows chart and owns it.
  explicit PlotView(FrequencyPlotChart* chart, QWidget* parent = nullptr);

  FrequencyPlotChart* plot() const { return plot_; }
  // Where a point of the plot lies in the view's viewport (the widget that gets the mouse).
  QPointF PositionOf(PlotPoint point) const;

 signals:
  // The cursor is over the plot area at frequency x (the design's unit).
  void FrequencyHovered(double x);
  // The cursor left the plot area or the view.
  void HoverLeft();
  // A drag with the left button ran from x to another frequency (the design's unit, clamped to
  // the plot's range); a press without a drag gives nothing.
  void BandDragged(double fromX, double toX);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The frequency under a viewport position: none outside the plot area unless clamped to it.
  std::optional<double> FrequencyAt(QPointF position, bool clamp) const;
  // The band shaded while the drag runs, from the press to position.
  void Preview(QPointF position);

  FrequencyPlotChart* plot_;
  std::optional<double> dragFrom_;  // frequency of the press of a drag
  QPointF pressedAt_;
  bool dragMoved_ = false;
};

}  // namespace kestrand
