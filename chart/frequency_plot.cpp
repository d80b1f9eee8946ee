// chart/frequency_plot.cpp: the figures, ranges and texts of the frequency plot.
#include "chart/frequency_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/bode_fano.h"
#include "design/c_format.h"
#include "design/point_figures.h"
#include "design/units.h"

namespace kestrand {
namespace {

// The axes stop here, so that a perfect match (600 dB, VSWR 1) or a total reflection (VSWR 2e7)
// does not squash the rest of the curve; the curve runs on beyond the edge.
constexpr double kReturnLossCeiling = 60.0;   // dB
constexpr double kSmallestReturnLossTop = 10.0;
constexpr double kVswrTops[] = {1.5, 2.0, 3.0, 5.0, 10.0};
constexpr double kSingleFrequencyMargin = 0.05;  // of the frequency, each side, for one point
constexpr double kTicksWanted = 5.0;             // intervals between labels on an axis, about

std::string UnitName(const Design& design) { return std::string(FrequencyUnitName(design.frequencyUnit)); }

std::string QuantityText(PlotQuantity quantity, double magnitude) {
  switch (quantity) {
    case PlotQuantity::ReturnLoss: return CFormat("RL %.2f dB", ReturnLossDecibels(magnitude));
    case PlotQuantity::Vswr: return CFormat("VSWR %.2f", Vswr(magnitude));
    case PlotQuantity::S11Magnitude: return CFormat("|S11| %.3f", magnitude);
  }
  return {};
}

PlotQuantity QuantityOfLimit(const MatchLimit& limit) {
  return limit.kind == LimitKind::Vswr ? PlotQuantity::Vswr : PlotQuantity::ReturnLoss;
}

std::string LimitText(const MatchLimit& limit) {
  return limit.kind == LimitKind::Vswr ? CFormat("VSWR %.2f", limit.value)
                                       : CFormat("RL %.2f dB", limit.value);
}

std::string ModelName(LoadModel model) {
  switch (model) {
    case LoadModel::ParallelRC: return "parallel RC";
    case LoadModel::SeriesRC: return "series RC";
    case LoadModel::SeriesRL: return "series RL";
    case LoadModel::ParallelRL: return "parallel RL";
  }
  return {};
}

// The fitted element in the design's capacitance or inductance unit.
std::string ElementText(const Design& design, const LoadModelFit& fit) {
  const bool capacitor = fit.model == LoadModel::ParallelRC || fit.model == LoadModel::SeriesRC;
  if (capacitor) {
    return CFormat("%.4g %s", fit.element / CapacitanceToFarads(1.0, design.capacitanceUnit),
                   std::string(CapacitanceUnitName(design.capacitanceUnit)).c_str());
  }
  return CFormat("%.4g %s", fit.element / InductanceToHenries(1.0, design.inductanceUnit),
                 std::string(InductanceUnitName(design.inductanceUnit)).c_str());
}

std::string FrequencyText(const Design& design, double hertz) {
  return CFormat("%.2f %s", hertz / HertzPerFrequencyUnit(design), UnitName(design).c_str());
}

std::string VerdictText(const Design& design, const FrequencySeries& series, const TargetBand& band,
                        const BandVerdict& verdict, PlotQuantity quantity) {
  const double perUnit = HertzPerFrequencyUnit(design);
  const std::string edges = CFormat("%.2f to %.2f %s", band.lowHz / perUnit, band.highHz / perUnit,
                                    UnitName(design).c_str());
  if (verdict.worstPoint < 0) return "No sweep point lies in the band " + edges + ".";
  const double worst = verdict.worstMagnitude;
  std::string text = "Worst in the band " + edges + ": " + QuantityText(quantity, worst) + " at " +
                     FrequencyText(design, series.frequencyHz[static_cast<std::size_t>(verdict.worstPoint)]) +
                     ".";
  if (verdict.keepsLimit) {
    const MatchLimit& limit = *design.matchLimit;
    if (*verdict.keepsLimit) {
      text += " Meets the limit of " + LimitText(limit) + ".";
    } else {
      text += " Misses the limit of " + LimitText(limit) + " (" +
              QuantityText(QuantityOfLimit(limit), worst) + ").";
    }
  }
  return text;
}

std::string BodeFanoText(const Design& design, const BodeFanoLimit& limit, const BandVerdict& verdict) {
  const std::string centre = FrequencyText(design, limit.centreHz);
  switch (limit.fit.outcome) {
    case LoadModelFit::Outcome::Resistive:
      return "Bode-Fano: the load is resistive at " + centre +
             "; a perfect match is possible, there is no limit.";
    case LoadModelFit::Outcome::NoResistance:
      return "Bode-Fano: the load has no positive resistance at " + centre +
             "; the limit does not apply.";
    case LoadModelFit::Outcome::Fitted: break;
  }
  std::string text = "Bode-Fano: the load at " + centre + " as " + ModelName(limit.fit.model) +
                     CFormat(" %.2f ohm, ", limit.fit.resistance) + ElementText(design, limit.fit) +
                     "; best over the band " +
                     QuantityText(PlotQuantity::ReturnLoss, limit.bestMagnitude) + ", " +
                     QuantityText(PlotQuantity::Vswr, limit.bestMagnitude) + ".";
  if (verdict.worstPoint >= 0) {
    if (const std::optional<double> share = ShareOfLimit(verdict.worstMagnitude, limit.bestMagnitude))
      text += CFormat(" This design reaches %.1f%% of it.", *share * 100.0);
  }
  return text;
}

double RoundUp(double value, double step) { return std::ceil(value / step) * step; }

// A step of 1, 2 or 5 times a power of ten that cuts span into about kTicksWanted intervals.
double TickStep(double span) {
  const double raw = span / kTicksWanted;
  if (!(raw > 0.0) || !std::isfinite(raw)) return 1.0;
  const double decade = std::pow(10.0, std::floor(std::log10(raw)));
  const double mantissa = raw / decade;
  return decade * (mantissa < 1.5 ? 1.0 : mantissa < 3.5 ? 2.0 : mantissa < 7.5 ? 5.0 : 10.0);
}

// The value axis: from the best figure a match can have to a round figure above everything shown.
void FitValueAxis(FrequencyPlotModel& model) {
  std::vector<double> shown;
  for (const PlotPoint& p : model.points) shown.push_back(p.y);
  if (model.limitY) shown.push_back(*model.limitY);
  if (model.bestY) shown.push_back(*model.bestY);
  switch (model.quantity) {
    case PlotQuantity::ReturnLoss: {
      double top = kSmallestReturnLossTop, bottom = 0.0;
      for (double y : shown) {
        top = std::max(top, std::min(y, kReturnLossCeiling));
        bottom = std::min(bottom, y);
      }
      model.yMin = std::max(std::floor(bottom / 5.0) * 5.0, -kReturnLossCeiling);
      model.yMax = RoundUp(top, top <= 30.0 ? 5.0 : 10.0);
      break;
    }
    case PlotQuantity::Vswr: {
      double top = 1.0;
      for (double y : shown) top = std::max(top, y);
      model.yMin = 1.0;
      model.yMax = kVswrTops[std::size(kVswrTops) - 1];
      for (double candidate : kVswrTops) {
        if (candidate >= top) {
          model.yMax = candidate;
          break;
        }
      }
      break;
    }
    case PlotQuantity::S11Magnitude:
      model.yMin = 0.0;
      model.yMax = 1.0;
      break;
  }
}

void FitFrequencyAxis(FrequencyPlotModel& model, const Design& design) {
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const PlotPoint& p : model.points) {
    low = std::min(low, p.x);
    high = std::max(high, p.x);
  }
  if (model.band) {
    low = std::min(low, model.band->low);
    high = std::max(high, model.band->high);
  }
  if (!(low <= high)) {
    low = std::min(design.lowFrequency, design.highFrequency);
    high = std::max(design.lowFrequency, design.highFrequency);
  }
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0.0, high = 1.0;
  if (low == high) {
    const double margin = std::max(std::abs(low) * kSingleFrequencyMargin, 1.0);
    low -= margin;
    high += margin;
  }
  model.xMin = low;
  model.xMax = high;
}

}  // namespace

double PlotValue(PlotQuantity quantity, double magnitude) {
  switch (quantity) {
    case PlotQuantity::ReturnLoss: return ReturnLossDecibels(magnitude);
    case PlotQuantity::Vswr: return Vswr(magnitude);
    case PlotQuantity::S11Magnitude: return magnitude;
  }
  return magnitude;
}

double HertzPerFrequencyUnit(const Design& design) {
  return PowerOfTen(3 * std::clamp<int>(design.frequencyUnit, 0, 2));
}

FrequencySeries SeriesFromSweep(const SweepResult& sweep) {
  const auto count = static_cast<std::ptrdiff_t>(
      std::min({static_cast<std::size_t>(std::max(sweep.pointCount, 0)), sweep.frequencyHz.size(),
                sweep.gamma.size()}));
  return {std::vector<double>(sweep.frequencyHz.begin(), sweep.frequencyHz.begin() + count),
          std::vector<Impedance>(sweep.gamma.begin(), sweep.gamma.begin() + count)};
}

FrequencyPlotModel MakeFrequencyPlot(const Design& design, const FrequencySeries& series,
                                     PlotQuantity quantity) {
  FrequencyPlotModel model;
  model.quantity = quantity;
  model.hertzPerUnit = HertzPerFrequencyUnit(design);
  model.xTitle = "Frequency (" + UnitName(design) + ")";
  model.yTitle = quantity == PlotQuantity::ReturnLoss ? "Return loss (dB)"
                 : quantity == PlotQuantity::Vswr     ? "VSWR"
                                                      : "|S11|";
  model.points.reserve(static_cast<std::size_t>(series.size()));
  for (int k = 0; k < series.size(); ++k) {
    const auto index = static_cast<std::size_t>(k);
    const double x = series.frequencyHz[index] / model.hertzPerUnit;
    const double y = PlotValue(quantity, std::abs(series.gamma[index]));
    if (std::isfinite(x) && std::isfinite(y)) model.points.push_back({x, y});
  }

  const std::optional<MatchLimit> limit =
      design.matchLimit && IsUsableLimit(*design.matchLimit) ? design.matchLimit : std::nullopt;
  if (limit) model.limitY = PlotValue(quantity, LimitMagnitude(*limit));

  if (design.targetBand && IsUsableBand(*design.targetBand)) {
    const TargetBand& band = *design.targetBand;
    model.band = PlotEdges{band.lowHz / model.hertzPerUnit, band.highHz / model.hertzPerUnit};
    const BandVerdict verdict = JudgeBand(series, band, limit);
    model.verdictText = VerdictText(design, series, band, verdict, quantity);
    const BodeFanoLimit bound = BodeFanoForBand(design, band);
    if (bound.fit.outcome == LoadModelFit::Outcome::Fitted)
      model.bestY = PlotValue(quantity, bound.bestMagnitude);
    model.bodeFanoText = BodeFanoText(design, bound, verdict);
  }
  FitFrequencyAxis(model, design);
  FitValueAxis(model);
  model.xTick = TickStep(model.xMax - model.xMin);
  model.yTick = TickStep(model.yMax - model.yMin);
  model.curve = CutToValueRange(model.points, model.yMin, model.yMax);
  return model;
}

std::vector<std::vector<PlotPoint>> CutToValueRange(const std::vector<PlotPoint>& points, double yMin,
                                                   double yMax) {
  std::vector<std::vector<PlotPoint>> runs;
  auto add = [&runs](PlotPoint from, PlotPoint to) {
    if (runs.empty() || runs.back().back().x != from.x || runs.back().back().y != from.y)
      runs.push_back({from});
    if (to.x != from.x || to.y != from.y) runs.back().push_back(to);
  };
  auto inside = [yMin, yMax](double y) { return y >= yMin && y <= yMax; };
  if (points.size() == 1 && inside(points[0].y)) runs.push_back({points[0]});
  for (std::size_t i = 1; i < points.size(); ++i) {
    const PlotPoint p = points[i - 1], q = points[i];
    const double dy = q.y - p.y;
    double enter = 0.0, leave = 1.0;  // of the segment, within the range
    if (dy == 0.0) {
      if (!inside(p.y)) continue;
    } else {
      const double atMin = (yMin - p.y) / dy, atMax = (yMax - p.y) / dy;
      enter = std::max(0.0, std::min(atMin, atMax));
      leave = std::min(1.0, std::max(atMin, atMax));
      if (enter > leave) continue;
    }
    auto along = [&](double t) {
      if (t == 0.0) return p;
      if (t == 1.0) return q;
      return PlotPoint{p.x + (q.x - p.x) * t, std::clamp(p.y + dy * t, yMin, yMax)};
    };
    add(along(enter), along(leave));
  }
  return runs;
}

int NearestPoint(const FrequencySeries& series, double hertz) {
  int nearest = -1;
  double best = std::numeric_limits<double>::infinity();
  for (int k = 0; k < series.size(); ++k) {
    const double distance = std::abs(series.frequencyHz[static_cast<std::size_t>(k)] - hertz);
    if (distance < best) {
      best = distance;
      nearest = k;
    }
  }
  if (nearest < 0 && series.size() > 0) nearest = 0;
  return nearest;
}

std::string PlotPointText(const Design& design, const FrequencySeries& series, int k) {
  if (k < 0 || k >= series.size()) return {};
  const auto index = static_cast<std::size_t>(k);
  const double m = std::abs(series.gamma[index]);
  return FrequencyText(design, series.frequencyHz[index]) + ": " +
         QuantityText(PlotQuantity::ReturnLoss, m) + ", " + QuantityText(PlotQuantity::Vswr, m) +
         ", " + QuantityText(PlotQuantity::S11Magnitude, m);
}

}  // namespace kestrand
