// app/shell/plot_chart.cpp: the series, axes and colours of the frequency plot.
#include "app/shell/plot_chart.h"

#include <QAreaSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace kestrand {
namespace {

const QColor kCurveColour(0x1f, 0x4e, 0xb4);
const QColor kBandColour(0x2e, 0x8b, 0xe6, 60);
const QColor kSpreadColour(0xe6, 0x7e, 0x22, 90);
const QColor kLimitColour(0xc6, 0x28, 0x28);
const QColor kBestColour(0x1b, 0x7f, 0x3b);
const QColor kMarkColour(0xe0, 0xa0, 0x00);
constexpr qreal kMarkSize = 11.0;
constexpr qreal kPointSize = 6.0;
constexpr std::size_t kRunsMadeAtOnce = 3;

QString CurveName(PlotQuantity quantity) {
  switch (quantity) {
    case PlotQuantity::ReturnLoss: return QStringLiteral("Return loss");
    case PlotQuantity::Vswr: return QStringLiteral("VSWR");
    case PlotQuantity::S11Magnitude: return QStringLiteral("|S11|");
  }
  return {};
}

// Each change below costs the chart a new layout of its parts, so only a real change is made.
void SetShown(QChart& chart, QAbstractSeries* series, bool shown) {
  if (series->isVisible() == shown && chart.legend()->markers(series).value(0)->isVisible() == shown)
    return;
  series->setVisible(shown);
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(shown);
}

void Replace(QXYSeries* series, const QList<QPointF>& points) {
  if (series->points() != points) series->replace(points);
}

// A horizontal line from x0 to x1 at y, or none; a level beyond the value axis is not drawn.
void ShowLevel(QChart& chart, QLineSeries* line, std::optional<double> y, double x0, double x1,
               const FrequencyPlotModel& model) {
  const bool shown = y.has_value() && *y >= model.yMin && *y <= model.yMax;
  if (shown) Replace(line, QList<QPointF>{{x0, *y}, {x1, *y}});
  SetShown(chart, line, shown);
}

void SetAxis(QValueAxis* axis, const std::string& title, double low, double high, double tick) {
  const QString text = QString::fromStdString(title);
  if (axis->titleText() != text) axis->setTitleText(text);
  if (axis->min() != low || axis->max() != high) axis->setRange(low, high);
  if (axis->tickInterval() != tick) axis->setTickInterval(tick);
}

}  // namespace

FrequencyPlotChart::FrequencyPlotChart() {
  setAnimationOptions(QChart::NoAnimation);
  setTheme(QChart::ChartThemeLight);
  legend()->setAlignment(Qt::AlignBottom);

  xAxis_ = new QValueAxis(this);
  yAxis_ = new QValueAxis(this);
  for (QValueAxis* axis : {xAxis_, yAxis_}) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setLabelFormat(QStringLiteral("%g"));
  }
  addAxis(xAxis_, Qt::AlignBottom);
  addAxis(yAxis_, Qt::AlignLeft);

  bandTop_ = new QLineSeries(this);
  bandBottom_ = new QLineSeries(this);
  band_ = new QAreaSeries(bandTop_, bandBottom_);
  band_->setName(QStringLiteral("Band"));
  band_->setBrush(kBandColour);
  band_->setPen(Qt::NoPen);

  spreadLow_ = new QLineSeries(this);
  spreadHigh_ = new QLineSeries(this);
  spread_ = new QAreaSeries(spreadHigh_, spreadLow_);
  spread_->setName(QStringLiteral("Tolerance spread"));
  spread_->setBrush(kSpreadColour);
  spread_->setPen(Qt::NoPen);

  limit_ = new QLineSeries;
  limit_->setName(QStringLiteral("Limit"));
  limit_->setPen(QPen(kLimitColour, 1.5, Qt::DashLine));

  best_ = new QLineSeries;
  best_->setName(QStringLiteral("Bode-Fano best"));
  best_->setPen(QPen(kBestColour, 2.0, Qt::DashDotLine));

  points_ = new QScatterSeries;
  points_->setMarkerSize(kPointSize);
  points_->setColor(kCurveColour);
  points_->setBorderColor(kCurveColour);

  markLine_ = new QLineSeries;
  markLine_->setPen(QPen(kMarkColour, 1.0, Qt::DashLine));

  mark_ = new QScatterSeries;
  mark_->setMarkerSize(kMarkSize);
  mark_->setColor(kMarkColour);
  mark_->setBorderColor(Qt::black);

  // In drawing order: the band lies below the lines, the marker on top. A curve seldom leaves
  // the axis more than twice; runs beyond those made here lie over the points.
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{band_, spread_, markLine_, limit_, best_})
    AddSeries(series);
  CurveRun(kRunsMadeAtOnce - 1);
  AddSeries(points_);
  AddSeries(mark_);
  SetShown(*this, points_, true);
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{points_, mark_, markLine_})
    for (QLegendMarker* marker : legend()->markers(series)) marker->setVisible(false);
  Show(FrequencyPlotModel{});
}

void FrequencyPlotChart::Show(const FrequencyPlotModel& model) {
  model_ = model;
  SetAxis(xAxis_, model.xTitle, model.xMin, model.xMax, model.xTick);
  SetAxis(yAxis_, model.yTitle, model.yMin, model.yMax, model.yTick);

  for (std::size_t i = 0; i < std::max<std::size_t>(model.curve.size(), curve_.size()); ++i) {
    QList<QPointF> run;
    if (i < model.curve.size()) {
      run.reserve(static_cast<qsizetype>(model.curve[i].size()));
      for (const PlotPoint& p : model.curve[i]) run.append(QPointF(p.x, p.y));
    }
    Replace(CurveRun(i), run);
  }
  if (curve_[0]->name() != CurveName(model.quantity)) curve_[0]->setName(CurveName(model.quantity));
  QList<QPointF> inside;
  for (const PlotPoint& p : model.points)
    if (p.y >= model.yMin && p.y <= model.yMax) inside.append(QPointF(p.x, p.y));
  Replace(points_, inside);

  if (!previewing_) ShowBand(model.band);
  QList<QPointF> low, high;
  for (const PlotPoint& p : model.spreadLow) low.append(QPointF(p.x, p.y));
  for (const PlotPoint& p : model.spreadHigh) high.append(QPointF(p.x, p.y));
  Replace(spreadLow_, low);
  Replace(spreadHigh_, high);
  SetShown(*this, spread_, !low.isEmpty());
  ShowLevel(*this, limit_, model.limitY, model.xMin, model.xMax, model);
  ShowLevel(*this, best_, model.band ? model.bestY : std::nullopt, model.band ? model.band->low : 0.0,
            model.band ? model.band->high : 0.0, model);
}

void FrequencyPlotChart::AddSeries(QAbstractSeries* series) {
  addSeries(series);
  series->attachAxis(xAxis_);
  series->attachAxis(yAxis_);
}

QLineSeries* FrequencyPlotChart::CurveRun(std::size_t i) {
  while (curve_.size() <= i) {
    auto* run = new QLineSeries;
    run->setPen(QPen(kCurveColour, 2.0));
    AddSeries(run);
    if (!curve_.empty())
      for (QLegendMarker* marker : legend()->markers(run)) marker->setVisible(false);
    curve_.push_back(run);
  }
  return curve_[i];
}

void FrequencyPlotChart::Mark(std::optional<PlotPoint> point) {
  const bool across = point && point->x >= model_.xMin && point->x <= model_.xMax;
  if (across) {
    Replace(markLine_, QList<QPointF>{{point->x, model_.yMin}, {point->x, model_.yMax}});
  } else if (markLine_->count() > 0) {
    markLine_->clear();
  }
  if (across && point->y >= model_.yMin && point->y <= model_.yMax) {
    Replace(mark_, QList<QPointF>{{point->x, point->y}});
  } else if (mark_->count() > 0) {
    mark_->clear();
  }
}

void FrequencyPlotChart::PreviewBand(std::optional<PlotEdges> edges) {
  previewing_ = edges.has_value();
  ShowBand(previewing_ ? edges : model_.band);
}

void FrequencyPlotChart::ShowBand(std::optional<PlotEdges> edges) {
  const bool shown = edges.has_value();
  if (shown) {
    Replace(bandTop_, QList<QPointF>{{edges->low, model_.yMax}, {edges->high, model_.yMax}});
    Replace(bandBottom_, QList<QPointF>{{edges->low, model_.yMin}, {edges->high, model_.yMin}});
  }
  SetShown(*this, band_, shown);
}

}  // namespace kestrand
