// design/bode_fano.h: how well any lossless network can match a load over a band. The load is
// fitted to a resistance with a single reactive element, and the integral limits on the
// reflection of such a load give the best reflection that can be held constant over the band.
#pragma once
#include <cstddef>
#include <optional>
#include <span>

#include "design/band.h"
#include "design/design.h"

namespace kestrand {

// A resistance R with one capacitance or inductance, in parallel or in series.
enum class LoadModel { ParallelRC, SeriesRC, SeriesRL, ParallelRL };

struct LoadModelFit {
  enum class Outcome {
    Fitted,        // model, resistance and element hold the fit
    Resistive,     // no reactance at the centre: a perfect match is possible, there is no limit
    NoResistance,  // no positive resistance at the centre: the limits do not apply
  };
  Outcome outcome = Outcome::NoResistance;
  LoadModel model = LoadModel::SeriesRC;
  double resistance = 0.0;  // ohms
  double element = 0.0;     // farads for the RC models, henries for the RL models
};

// The impedance of a model at omega (rad/s): R / (1 + j omega R C), R + 1 / (j omega C),
// R + j omega L, or R parallel j omega L.
Impedance ModelImpedance(LoadModel model, double resistance, double element, double omega);

// Fits loads[centre], the load at omegas[centre] (rad/s, > 0), to the two models whose reactance
// has its sign (capacitive: series and parallel RC; inductive: series and parallel RL), each
// matching that load exactly, and keeps the one nearer the load over all the samples (the smaller
// sum of |Zmodel - Zload|^2 / |Zload|^2; the series model on a tie). A load of reactance 0 is
// Resistive; a resistance that is not positive and finite, or a centre outside the samples, gives
// NoResistance.
LoadModelFit FitLoadModel(std::span<const double> omegas, std::span<const Impedance> loads,
                          std::size_t centre);

// The smallest reflection magnitude that a lossless network can hold constant over omegaLow to
// omegaHigh (rad/s, 0 <= low < high) in front of the fitted load, with total reflection outside
// the band. From the integral limits
//   parallel RC:  integral of ln(1/|G|) d omega         <= pi / (R C)
//   series RC:    integral of ln(1/|G|) d omega / omega^2 <= pi R C
//   series RL:    integral of ln(1/|G|) d omega         <= pi R / L
//   parallel RL:  integral of ln(1/|G|) d omega / omega^2 <= pi L / R
// a constant |G| over the band gives ln(1/|G|) = (the right-hand side) / (omegaHigh - omegaLow)
// for the first and third, / (1/omegaLow - 1/omegaHigh) for the others. Resistive gives 0,
// NoResistance 1.
double BestConstantMagnitude(const LoadModelFit& fit, double omegaLow, double omegaHigh);

// The limit for a design's load over a band.
struct BodeFanoLimit {
  LoadModelFit fit;
  double centreHz = 0.0;       // where the load was fitted: the middle of the band
  double bestMagnitude = 1.0;  // BestConstantMagnitude over the band
};

// How many samples of the load the fit compares the models on, the middle one at the centre.
inline constexpr int kBandLoadSamples = 9;

// The design's load at kBandLoadSamples frequencies evenly spaced over a usable band, edges
// included, as a sweep over the band takes it (DesignLoads): the fixed load, the complex-load table
// interpolated as the sweep does, or the Touchstone load in force.
std::vector<Impedance> BandLoads(const Design& design, const TargetBand& band);

// The limit for the design's load over a usable band.
BodeFanoLimit BodeFanoForBand(const Design& design, const TargetBand& band);

// The return loss of worstMagnitude as a share of the best return loss (1 = the bound reached);
// nothing when the best is a perfect match or no match at all.
std::optional<double> ShareOfLimit(double worstMagnitude, double bestMagnitude);

}  // namespace kestrand
