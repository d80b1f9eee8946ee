// matching/band_points.cpp: choosing the sweep points of the bands, and the worst reflection there.
#include "matching/band_points.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/band.h"
#include "design/c_format.h"
#include "design/point_figures.h"
#include "design/units.h"

namespace kestrand {
namespace {

// "3.5 to 4 MHz": the edges in the design's frequency unit.
std::string RangeText(double lowHz, double highHz, int frequencyUnit) {
  const double scale = UnitScale(frequencyUnit);
  return CFormat("%g to %g ", lowHz / scale, highHz / scale) +
         std::string(FrequencyUnitName(frequencyUnit));
}

// Why the band cannot be used, or empty.
std::string BandError(const SweepResult& sweep, const WeightedBand& band, int frequencyUnit) {
  // Both edges must be finite before they are compared. A band with equal edges is refused too, so
  // even a band meant for a single sweep point needs some width around it.
  if (!std::isfinite(band.lowHz) || !std::isfinite(band.highHz) || !(band.lowHz < band.highHz))
    return "A band needs a lower edge below its upper edge.";
  // Writing the test as a negated "greater than" also catches a NaN weight. PointsInBands relies
  // on this check, because there a weight of 0 stands for a point outside the bands.
  if (!(band.weight > 0.0) || !std::isfinite(band.weight))
    return "The weight of the band " + RangeText(band.lowHz, band.highHz, frequencyUnit) +
           " must be above 0.";
  const int count = sweep.pointCount;
  // One point inside is enough, so the loop returns at the first hit, edges included. Whatever
  // follows it only words the refusal.
  for (int k = 0; k < count; ++k) {
    const double f = sweep.frequencyHz[static_cast<std::size_t>(k)];
    if (f >= band.lowHz && f <= band.highHz) return {};
  }
  // This has to come before the search for the extremes, whose iterators could not be dereferenced
  // for an empty range.
  if (count == 0) return "The sweep has no points.";
  // Searching for both extremes gives the right range whatever order the sweep runs in. Only the
  // first pointCount entries count.
  const auto [lowest, highest] = std::minmax_element(
      sweep.frequencyHz.begin(), sweep.frequencyHz.begin() + count);
  return "The band " + RangeText(band.lowHz, band.highHz, frequencyUnit) +
         " holds no point of the sweep (" + RangeText(*lowest, *highest, frequencyUnit) + ").";
}

}  // namespace

BandPoints AllSweepPoints(const SweepResult& sweep) {
  BandPoints points;
  const auto count = static_cast<std::size_t>(sweep.pointCount);
  points.frequencyHz.assign(sweep.frequencyHz.begin(), sweep.frequencyHz.begin() + count);
  points.load.assign(sweep.load.begin(), sweep.load.begin() + count);
  points.weight.assign(count, 1.0);
  return points;
}

BandPointsResult PointsInBands(const SweepResult& sweep, std::span<const WeightedBand> bands,
                               int frequencyUnit) {
  BandPointsResult result;
  if (bands.empty()) {
    result.error = "No band is given.";
    return result;
  }
  // Every band is checked before a point is collected, so a refusal always leaves the points
  // empty, even when only the last band is at fault.
  for (const WeightedBand& band : bands) {
    result.error = BandError(sweep, band, frequencyUnit);
    if (!result.error.empty()) return result;
  }
  for (int k = 0; k < sweep.pointCount; ++k) {
    const auto point = static_cast<std::size_t>(k);
    const double f = sweep.frequencyHz[point];
    double weight = 0.0;
    for (const WeightedBand& band : bands) {
      // A point in overlapping bands is kept once, with the larger weight: with 3 to 5 MHz at
      // weight 1 and 4 to 6 MHz at weight 2, a point at 4.5 MHz gets 2 and one at 3.5 MHz gets 1.
      if (f >= band.lowHz && f <= band.highHz) weight = std::max(weight, band.weight);
    }
    if (weight == 0.0) continue;
    result.points.frequencyHz.push_back(f);
    result.points.load.push_back(sweep.load[point]);
    result.points.weight.push_back(weight);
  }
  return result;
}

BandPointsResult DesignBandPoints(const Design& design, const SweepResult& sweep) {
  // An absent or unusable target band is not an error here: the whole sweep stands in, with an
  // empty message. A usable band that misses the sweep does fail, through PointsInBands.
  if (!design.targetBand || !IsUsableBand(*design.targetBand)) return {AllSweepPoints(sweep), {}};
  const WeightedBand band{design.targetBand->lowHz, design.targetBand->highHz, 1.0};
  return PointsInBands(sweep, std::span<const WeightedBand>(&band, 1), design.frequencyUnit);
}

double WorstWeightedMagnitude(const BandPoints& points, const SweepResult& result) {
  double worst = 0.0;
  // The shorter of the two counts bounds the loop, so neither the weights nor the reflections are
  // read past their points.
  const int count = std::min(points.size(), result.pointCount);
  for (int k = 0; k < count; ++k) {
    const auto point = static_cast<std::size_t>(k);
    const double m = points.weight[point] * std::abs(result.gamma[point]);
    // std::max(worst, m) would keep worst when m is NaN, since the comparison is false, and the
    // bad point would vanish. Returning at once lets it reach the caller.
    if (std::isnan(m)) return std::numeric_limits<double>::quiet_NaN();
    worst = std::max(worst, m);
  }
  return worst;
}

double WorstMagnitude(const SweepResult& result) {
  double worst = 0.0;
  for (int k = 0; k < result.pointCount; ++k) {
    const double m = std::abs(result.gamma[static_cast<std::size_t>(k)]);
    if (std::isnan(m)) return std::numeric_limits<double>::quiet_NaN();
    worst = std::max(worst, m);
  }
  return worst;
}

double WorstMagnitudeAt(const Design& design, const BandPoints& points) {
  SweepResult result;
  // The loads travel with the points, so the network is evaluated at exactly the band's
  // frequencies without interpolation. Their weights stay unused.
  EvaluateAt(design, points.frequencyHz, points.load, result);
  return WorstMagnitude(result);
}

std::string ReturnLossText(double magnitude) {
  return CFormat("%.2f dB", ReturnLossDecibels(magnitude));
}

}  // namespace kestrand
