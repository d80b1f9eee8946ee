// design/evaluation.cpp: the cascade from the load to the source at every sweep point.
#include "design/evaluation.h"

#include <algorithm>
#include <cmath>

#include "design/complex_math.h"
#include "design/floors.h"
#include "design/measured_load.h"
#include "design/repairs.h"
#include "design/units.h"

namespace kestrand {
namespace {

// Grows every vector of the result to hold count points; never shrinks them.
void Reserve(SweepResult& result, int count) {
  const auto size = static_cast<std::size_t>(count);
  if (result.frequencyHz.size() >= size) return;
  result.frequencyHz.resize(size);
  result.load.resize(size);
  result.gamma.resize(size);
  for (std::vector<Impedance>& side : result.sourceSide) side.resize(size);
  for (std::vector<StepEffect>& effects : result.effect) effects.resize(size);
}

// The frequencies of the sweep: from lowFrequency by a constant step, accumulated.
void FillFrequencies(const Design& design, int count, SweepResult& result) {
  const double m = UnitScale(design.frequencyUnit);
  const double n = count;
  const double span = m * (design.highFrequency - design.lowFrequency);
  const double step = count != 1 ? span / (n - 1.0) : span;
  double f = m * design.lowFrequency;
  for (int k = 0; k < count; ++k) {
    result.frequencyHz[static_cast<std::size_t>(k)] = f;
    f = f + step;
  }
}

// Runs the cascade over the points whose frequency and load are in result.
void EvaluatePoints(const Design& design, SweepResult& result) {
  EvaluatePrepared(PrepareNetwork(design), LastSlot(design), design.sourceImpedance, result);
}

Impedance FixedLoad(const Design& design) {
  return Impedance(design.loadResistance, design.loadReactance);
}

// The loads given, and the fixed load past their end.
void FillLoads(const Design& design, std::span<const Impedance> loads, SweepResult& result) {
  for (int k = 0; k < result.pointCount; ++k) {
    const auto point = static_cast<std::size_t>(k);
    result.load[point] = point < loads.size() ? loads[point] : FixedLoad(design);
  }
}

}  // namespace

void EvaluatePrepared(const PreparedNetwork& prepared, int lastSlot, double sourceImpedance,
                      SweepResult& result) {
  const int last = std::clamp(lastSlot, 0, kLastSlotMax);
  result.lastSlot = last;
  const double z0 = FlooredReference(sourceImpedance);
  result.referenceImpedance = z0;
  // Slot by slot, each over all the points, which are independent of each other.
  const auto count = static_cast<std::size_t>(result.pointCount);
  const std::span<const double> frequencies(result.frequencyHz.data(), count);
  for (int slot = last; slot >= 0; --slot) {
    const auto s = static_cast<std::size_t>(slot);
    const std::span<const Impedance> in(slot == last ? result.load.data() : result.sourceSide[s + 1].data(),
                                        count);
    SweepSteps(prepared[s], frequencies, in, std::span<Impedance>(result.sourceSide[s].data(), count),
               std::span<StepEffect>(result.effect[s].data(), count));
  }
  for (std::size_t k = 0; k < count; ++k) {
    const Impedance z = result.sourceSide[0][k];
    Impedance d = z + z0;
    if (MagnitudeBelow(d, kImpedanceFloor)) d = Impedance(kImpedanceFloor, 0.0);
    result.gamma[k] = (z - z0) / d;
  }
}

Impedance SweepResult::LoadSide(int k, int slot) const {
  const auto point = static_cast<std::size_t>(k);
  return slot >= lastSlot ? load[point] : sourceSide[static_cast<std::size_t>(slot + 1)][point];
}

Impedance SweepResult::SourceSide(int k, int slot) const {
  return sourceSide[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
}

StepEffect SweepResult::Effect(int k, int slot) const {
  return effect[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
}

double WholePointCount(const Design& design) {
  double n = std::trunc(design.pointCount);
  if (std::isnan(n) || (std::isinf(n) && n < 0.0)) n = 0.0;
  if (n > kSweepTableSize) n = kSweepTableSize;
  return n;
}

int SweepPointCount(const Design& design) {
  const double n = WholePointCount(design);
  return n < 1.0 ? 0 : static_cast<int>(n);
}

void DesignLoads(const Design& design, double fLow, double fHigh,
                 std::span<const double> frequenciesHz, std::span<Impedance> loads) {
  if (const TouchstoneLoad* measured = TouchstoneLoadInForce(design)) {
    MeasuredLoadsAt(measured->load, frequenciesHz, loads);
  } else if (design.useComplexLoad != 0) {
    InterpolateComplexLoad(design, fLow, fHigh, loads);
  } else {
    std::fill(loads.begin(), loads.end(), FixedLoad(design));
  }
}

void EvaluateSweep(const Design& design, SweepResult& result) {
  const int count = SweepPointCount(design);
  Reserve(result, count);
  result.pointCount = count;
  FillFrequencies(design, count, result);
  const auto points = static_cast<std::size_t>(count);
  DesignLoads(design, design.lowFrequency, design.highFrequency,
              std::span<const double>(result.frequencyHz.data(), points),
              std::span<Impedance>(result.load.data(), points));
  EvaluatePoints(design, result);
}

void EvaluateSweep(const Design& design, std::span<const Impedance> loads, SweepResult& result) {
  const int count = SweepPointCount(design);
  Reserve(result, count);
  result.pointCount = count;
  FillFrequencies(design, count, result);
  FillLoads(design, loads, result);
  EvaluatePoints(design, result);
}

void EvaluateAt(const Design& design, std::span<const double> frequenciesHz,
                std::span<const Impedance> loads, SweepResult& result) {
  const int count = static_cast<int>(frequenciesHz.size());
  Reserve(result, count);
  result.pointCount = count;
  std::copy(frequenciesHz.begin(), frequenciesHz.end(), result.frequencyHz.begin());
  FillLoads(design, loads, result);
  EvaluatePoints(design, result);
}

SweepResult EvaluateSweep(const Design& design) {
  SweepResult result;
  EvaluateSweep(design, result);
  return result;
}

void RunSweep(Design& design, SweepResult& result) {
  RepairForSweep(design);
  EvaluateSweep(design, result);
}

Impedance EvaluateForTuning(const Design& design, double frequencyHz, Impedance load, int slot) {
  const PreparedNetwork network = PrepareNetwork(design, true, slot);
  Impedance z = load;
  for (int i = LastSlot(design); i >= std::max(slot, 0); --i) {
    z = TuningStep(network[static_cast<std::size_t>(i)], TuningFloored(z), frequencyHz);
  }
  return z;
}

}  // namespace kestrand
