// bench/matching_designs.h: designs for the benchmarks of the matching: a nine-element lumped
// ladder over an octave, low-pass ladders in front of a parallel RC load (whose best is bounded by
// the Bode-Fano limit), and L sections detuned from their exact match.
#pragma once
#include <cmath>
#include <numbers>
#include <vector>

#include "design/bode_fano.h"
#include "design/design.h"
#include "matching/network_edit.h"
#include "matching/synthesis.h"

namespace kestrand::bench {

// Nine components, series L and shunt C by turns, between 50 ohm and 12.5 - j15 ohm over 100 to
// 200 MHz in 50 points; every value starts at 30 nH or 15 pF.
inline Design LumpedNine() {
  Design design;
  NewDesign(design);
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 50;
  design.loadResistance = 12.5;
  design.loadReactance = -15;
  std::vector<Component> network;
  for (int i = 0; i < 9; ++i) {
    Component c;
    c.kind = i % 2 == 0 ? ComponentKind::SeriesInductor : ComponentKind::ShuntCapacitor;
    c.inductance = 30;
    c.capacitance = 15;
    network.push_back(c);
  }
  ReplaceNetwork(design, network);
  return design;
}

// The load of the Bode-Fano case: 50 ohm in parallel with 31.83 pF (R C omega = 1 at 100 MHz),
// matched to 50 ohm over 1 to 100 MHz in 50 points.
inline constexpr double kBodeFanoResistance = 50.0;     // ohms
inline constexpr double kBodeFanoCapacitance = 31.83;   // pF
inline constexpr double kBodeFanoLowMHz = 1.0, kBodeFanoHighMHz = 100.0;

// The smallest |gamma| any lossless network can hold over the band in front of that load.
inline double BodeFanoMagnitude() {
  const LoadModelFit fit{LoadModelFit::Outcome::Fitted, LoadModel::ParallelRC, kBodeFanoResistance,
                         kBodeFanoCapacitance * 1e-12};
  const double omegaPerMHz = 2.0 * std::numbers::pi * 1e6;
  return BestConstantMagnitude(fit, kBodeFanoLowMHz * omegaPerMHz, kBodeFanoHighMHz * omegaPerMHz);
}

// n added elements, series L and shunt C by turns from the load's own shunt C (the last slot,
// which the optimiser is not to vary), starting at 79.6 nH and 31.8 pF (the load's R / omega
// and C).
inline Design LowPassLadder(int n) {
  Design design;
  NewDesign(design);
  design.lowFrequency = kBodeFanoLowMHz;
  design.highFrequency = kBodeFanoHighMHz;
  design.pointCount = 50;
  design.loadResistance = kBodeFanoResistance;
  design.loadReactance = 0;
  std::vector<Component> network;
  for (int i = 0; i < n; ++i) {
    Component c;
    c.kind = (n - 1 - i) % 2 == 0 ? ComponentKind::SeriesInductor : ComponentKind::ShuntCapacitor;
    c.inductance = 79.6;
    c.capacitance = 31.8;
    network.push_back(c);
  }
  Component load;
  load.kind = ComponentKind::ShuntCapacitor;
  load.capacitance = kBodeFanoCapacitance;
  network.push_back(load);
  ReplaceNetwork(design, network);
  return design;
}

// The first L section the synthesis proposes for load at 500 MHz, its values times factor, the
// sweep the single point 500 MHz: its best is |gamma| = 0.
inline Design DetunedLSection(Impedance load, double factor) {
  Design design;
  NewDesign(design);
  design.lowFrequency = design.highFrequency = 500;
  design.pointCount = 1;
  design.loadResistance = load.real();
  design.loadReactance = load.imag();
  MatchRequest request;
  request.frequencyHz = 500e6;
  request.load = load;
  request.forms = {MatchForm::LSection};
  std::vector<Component> network = SynthesiseMatches(design, request, BandPoints{}).solutions.at(0).components;
  for (Component& c : network) {
    c.inductance *= factor;
    c.capacitance *= factor;
  }
  ReplaceNetwork(design, network);
  return design;
}

}  // namespace kestrand::bench
