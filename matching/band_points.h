// matching/band_points.h: the frequencies a match is judged at: the points of an evaluated sweep
// that lie in one or more bands, each with its load and the weight of its band; the worst
// reflection there.
#pragma once
#include <complex>
#include <span>
#include <string>
#include <vector>

#include "design/evaluation.h"

namespace kestrand {

// A band of the optimiser, edges in hertz, and how much its reflection counts against the others.
struct WeightedBand {
  double lowHz = 0.0;
  double highHz = 0.0;
  double weight = 1.0;
};

// Points in sweep order; the three vectors have the same length.
struct BandPoints {
  std::vector<double> frequencyHz;
  std::vector<Impedance> load;  // the load at the point, as the sweep had it
  std::vector<double> weight;
  int size() const { return static_cast<int>(frequencyHz.size()); }
};

struct BandPointsResult {
  BandPoints points;
  std::string error;  // why the bands cannot be used; points are then empty
};

// Every point of the sweep, each of weight 1.
BandPoints AllSweepPoints(const SweepResult& sweep);

// The points of the sweep that lie in at least one band, edges included, each with the largest
// weight among the bands that hold it. A band whose edges are not finite and rising, whose weight
// is not positive and finite, or that holds no point of the sweep, makes the whole request fail
// with a message naming the band in the frequency unit (so a band outside the sweep says so). No
// band at all is an error too.
BandPointsResult PointsInBands(const SweepResult& sweep, std::span<const WeightedBand> bands,
                               int frequencyUnit);

// The points a design is judged at: those of its target band (edges included) when it has a
// usable one, else the whole sweep. A target band that holds no point of the sweep gives that
// error.
BandPointsResult DesignBandPoints(const Design& design, const SweepResult& sweep);

// The largest weighted reflection magnitude, weight x |gamma|, over the points, evaluated into
// result: what the optimiser minimises. A NaN magnitude counts as the worst.
double WorstWeightedMagnitude(const BandPoints& points, const SweepResult& result);

// The largest |gamma| over the first result.pointCount points of result, weights aside.
double WorstMagnitude(const SweepResult& result);

// The largest |gamma| of the design's network at the points, with their loads, weights aside.
double WorstMagnitudeAt(const Design& design, const BandPoints& points);

// The return loss of a reflection magnitude as the optimiser reports it: "12.34 dB".
std::string ReturnLossText(double magnitude);

}  // namespace kestrand
