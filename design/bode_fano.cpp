// design/bode_fano.cpp: the single-reactance fit of a load and the best constant reflection over
// a band.
#include "design/bode_fano.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "design/evaluation.h"
#include "design/point_figures.h"
#include "design/transform.h"
#include "design/units.h"

namespace kestrand {
namespace {

// The bound is a new figure with no old table to agree with, so it takes pi to full precision
// rather than the program's eight-digit constant.
constexpr double kExactPi = std::numbers::pi;

constexpr double kSmallestLoad = 1e-300;  // keeps the relative distance of a zero load finite

double Omega(double hertz) { return 2.0 * kExactPi * hertz; }

// The sum of the squared distances of a model from the load, each against the load's size.
double Distance(LoadModel model, double resistance, double element, std::span<const double> omegas,
                std::span<const Impedance> loads) {
  double sum = 0.0;
  const std::size_t count = std::min(omegas.size(), loads.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Impedance gap = ModelImpedance(model, resistance, element, omegas[i]) - loads[i];
    sum += std::norm(gap) / std::max(std::norm(loads[i]), kSmallestLoad);
  }
  return sum;
}

// 1 / omegaLow - 1 / omegaHigh, infinite for a band that starts at 0 Hz.
double InverseSpan(double omegaLow, double omegaHigh) {
  if (omegaLow <= 0.0) return std::numeric_limits<double>::infinity();
  return 1.0 / omegaLow - 1.0 / omegaHigh;
}

// exp(-bound / width), with the edge cases of a zero or infinite width spelled out.
double ConstantMagnitude(double bound, double width) {
  if (!(width > 0.0)) return 0.0;  // a single frequency can be matched perfectly
  if (std::isinf(width)) return 1.0;
  return std::exp(-bound / width);
}

}  // namespace

Impedance ModelImpedance(LoadModel model, double resistance, double element, double omega) {
  const Impedance j(0.0, 1.0);
  switch (model) {
    case LoadModel::ParallelRC: return resistance / (1.0 + j * omega * resistance * element);
    case LoadModel::SeriesRC: return resistance + 1.0 / (j * omega * element);
    case LoadModel::SeriesRL: return resistance + j * omega * element;
    case LoadModel::ParallelRL: {
      const Impedance reactance = j * omega * element;
      return resistance * reactance / (resistance + reactance);
    }
  }
  return resistance;
}

LoadModelFit FitLoadModel(std::span<const double> omegas, std::span<const Impedance> loads,
                          std::size_t centre) {
  LoadModelFit fit;
  if (centre >= omegas.size() || centre >= loads.size()) return fit;
  const double omega = omegas[centre];
  const Impedance z = loads[centre];
  if (!(z.real() > 0.0) || !std::isfinite(z.real()) || !std::isfinite(z.imag()) || !(omega > 0.0))
    return fit;
  if (z.imag() == 0.0) {
    fit.outcome = LoadModelFit::Outcome::Resistive;
    fit.resistance = z.real();
    return fit;
  }
  const Impedance y = 1.0 / z;
  LoadModelFit series, parallel;
  series.outcome = parallel.outcome = LoadModelFit::Outcome::Fitted;
  series.resistance = z.real();
  parallel.resistance = 1.0 / y.real();
  if (z.imag() < 0.0) {
    series.model = LoadModel::SeriesRC;
    series.element = -1.0 / (omega * z.imag());
    parallel.model = LoadModel::ParallelRC;
    parallel.element = y.imag() / omega;
  } else {
    series.model = LoadModel::SeriesRL;
    series.element = z.imag() / omega;
    parallel.model = LoadModel::ParallelRL;
    parallel.element = -1.0 / (omega * y.imag());
  }
  const double seriesDistance =
      Distance(series.model, series.resistance, series.element, omegas, loads);
  const double parallelDistance =
      Distance(parallel.model, parallel.resistance, parallel.element, omegas, loads);
  return parallelDistance < seriesDistance ? parallel : series;
}

double BestConstantMagnitude(const LoadModelFit& fit, double omegaLow, double omegaHigh) {
  switch (fit.outcome) {
    case LoadModelFit::Outcome::Resistive: return 0.0;
    case LoadModelFit::Outcome::NoResistance: return 1.0;
    case LoadModelFit::Outcome::Fitted: break;
  }
  const double r = fit.resistance;
  const double element = fit.element;
  const double width = omegaHigh - omegaLow;
  switch (fit.model) {
    case LoadModel::ParallelRC: return ConstantMagnitude(kExactPi / (r * element), width);
    case LoadModel::SeriesRC:
      return ConstantMagnitude(kExactPi * r * element, InverseSpan(omegaLow, omegaHigh));
    case LoadModel::SeriesRL: return ConstantMagnitude(kExactPi * r / element, width);
    case LoadModel::ParallelRL:
      return ConstantMagnitude(kExactPi * element / r, InverseSpan(omegaLow, omegaHigh));
  }
  return 1.0;
}

namespace {

// The frequencies of the samples: kBandLoadSamples evenly spaced over the band, edges included.
std::vector<double> BandFrequencies(const TargetBand& band) {
  std::vector<double> frequencies(kBandLoadSamples);
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const double along = frequencies.size() > 1 ? static_cast<double>(i) / (frequencies.size() - 1) : 0.5;
    frequencies[i] = band.lowHz + (band.highHz - band.lowHz) * along;
  }
  return frequencies;
}

}  // namespace

std::vector<Impedance> BandLoads(const Design& design, const TargetBand& band) {
  // The table is interpolated in the design's frequency unit, as the sweep asks for it.
  const double perUnit = std::pow(10.0, 3.0 * design.frequencyUnit);
  std::vector<Impedance> loads(kBandLoadSamples);
  DesignLoads(design, band.lowHz / perUnit, band.highHz / perUnit, BandFrequencies(band), loads);
  return loads;
}

BodeFanoLimit BodeFanoForBand(const Design& design, const TargetBand& band) {
  BodeFanoLimit limit;
  limit.centreHz = (band.lowHz + band.highHz) / 2.0;
  if (!IsUsableBand(band)) return limit;
  const std::vector<Impedance> loads = BandLoads(design, band);
  std::vector<double> omegas = BandFrequencies(band);
  for (double& omega : omegas) omega = Omega(omega);
  limit.fit = FitLoadModel(omegas, loads, omegas.size() / 2);
  limit.bestMagnitude = BestConstantMagnitude(limit.fit, Omega(band.lowHz), Omega(band.highHz));
  return limit;
}

std::optional<double> ShareOfLimit(double worstMagnitude, double bestMagnitude) {
  if (!(bestMagnitude > 0.0 && bestMagnitude < 1.0) || std::isnan(worstMagnitude))
    return std::nullopt;
  return ReturnLossDecibels(worstMagnitude) / ReturnLossDecibels(bestMagnitude);
}

}  // namespace kestrand
