// app/shell/plot_chart.h: the frequency plot as a Qt chart, shared by the plot window, the plot
// export and the printout so that a file and a page show what the window shows.
#pragma once
#include <QChart>
#include <optional>
#include <vector>

#include "chart/frequency_plot.h"

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace kestrand {

class FrequencyPlotChart : public QChart {
  Q_OBJECT

 public:
  FrequencyPlotChart();

  // Shows model: the curve with a marker per point, the band shaded, the tolerance samples'
  // spread shaded, the limit line across the plot, the Bode-Fano line over the band and the axes (the texts are the caller's to show).
  // What has not changed since the last model is left alone, so that following a drag costs
  // little.
  void Show(const FrequencyPlotModel& model);

  // Marks one point of the curve (frequency in the design's unit, the plot's figure) with a line
  // across the plot at its frequency and a dot, when the figure lies on the value axis; none
  // clears the mark.
  void Mark(std::optional<PlotPoint> point);

  // Shades edges instead of the model's band while a band is being dragged; none shows the
  // model's band again.
  void PreviewBand(std::optional<PlotEdges> edges);

  const FrequencyPlotModel& model() const { return model_; }

 private:
  void ShowBand(std::optional<PlotEdges> edges);
  // The line series of run i of the curve, made when first needed; run 0 carries the legend.
  QLineSeries* CurveRun(std::size_t i);
  void AddSeries(QAbstractSeries* series);

  FrequencyPlotModel model_;
  QValueAxis* xAxis_;
  QValueAxis* yAxis_;
  std::vector<QLineSeries*> curve_;  // the runs of the curve inside the value axis
  QScatterSeries* points_;            // the sweep's points inside it
  QLineSeries* bandTop_;
  QLineSeries* bandBottom_;
  QAreaSeries* band_;
  QLineSeries* spreadLow_;   // the tolerance samples' spread, shaded between the two
  QLineSeries* spreadHigh_;
  QAreaSeries* spread_;
  QLineSeries* limit_;
  QLineSeries* best_;
  QScatterSeries* mark_;
  QLineSeries* markLine_;
  bool previewing_ = false;
};

}  // namespace kestrand
