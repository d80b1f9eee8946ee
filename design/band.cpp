// design/band.cpp: the target band, the limit and the worst point inside the band.
#include "design/band.h"

#include <algorithm>
#include <cmath>

#include "design/point_figures.h"

namespace kestrand {

bool IsUsableBand(const TargetBand& band) {
  return std::isfinite(band.lowHz) && std::isfinite(band.highHz) && band.lowHz >= 0.0 &&
         band.lowHz < band.highHz;
}

std::optional<TargetBand> BandBetween(double edgeHz, double otherEdgeHz) {
  const TargetBand band{std::min(edgeHz, otherEdgeHz), std::max(edgeHz, otherEdgeHz)};
  if (!IsUsableBand(band)) return std::nullopt;
  return band;
}

bool IsUsableLimit(const MatchLimit& limit) {
  if (!std::isfinite(limit.value)) return false;
  return limit.kind == LimitKind::Vswr ? limit.value >= 1.0 : limit.value >= 0.0;
}

double LimitMagnitude(const MatchLimit& limit) {
  if (limit.kind == LimitKind::Vswr) return (limit.value - 1.0) / (limit.value + 1.0);
  return std::pow(10.0, -limit.value / 20.0);
}

bool KeepsLimit(double magnitude, const MatchLimit& limit) {
  if (std::isnan(magnitude)) return false;
  if (limit.kind == LimitKind::Vswr) return Vswr(magnitude) <= limit.value;
  return ReturnLossDecibels(magnitude) >= limit.value;
}

BandVerdict JudgeBand(const FrequencySeries& series, const TargetBand& band,
                      const std::optional<MatchLimit>& limit) {
  BandVerdict verdict;
  for (int k = 0; k < series.size(); ++k) {
    const auto index = static_cast<std::size_t>(k);
    const double f = series.frequencyHz[index];
    if (!(f >= band.lowHz && f <= band.highHz)) continue;
    ++verdict.pointsInBand;
    const double m = std::abs(series.gamma[index]);
    const bool worse = verdict.worstPoint < 0 || m > verdict.worstMagnitude ||
                       (std::isnan(m) && !std::isnan(verdict.worstMagnitude));
    if (worse) {
      verdict.worstPoint = k;
      verdict.worstMagnitude = m;
    }
  }
  if (verdict.worstPoint >= 0 && limit && IsUsableLimit(*limit))
    verdict.keepsLimit = KeepsLimit(verdict.worstMagnitude, *limit);
  return verdict;
}

}  // namespace kestrand
