// bench/heaviest_design.h: the heaviest design the program can hold, for the benchmarks: nine
// components among which a series line, a shorted stub, an open stub and both L-C pairs, swept in
// 50 points.
#pragma once
#include "design/design.h"

namespace kestrand::bench {

inline Design HeaviestDesign() {
  Design design;
  NewDesign(design);
  struct Part { ComponentKind kind; double first, second; };
  const Part parts[] = {
      {ComponentKind::SeriesInductor, 20, 0},    {ComponentKind::ShuntCapacitor, 10, 0},
      {ComponentKind::SeriesLine, 45, 75},       {ComponentKind::ShortedStub, 60, 50},
      {ComponentKind::SeriesParallelLC, 100, 12}, {ComponentKind::OpenStub, 30, 50},
      {ComponentKind::ShuntSeriesLC, 80, 15},    {ComponentKind::Transformer, 1, 1.4},
      {ComponentKind::SeriesResistor, 5, 0},
  };
  int slot = 0;
  for (const Part& part : parts) {
    Component& c = design.components[static_cast<std::size_t>(slot++)];
    c.kind = part.kind;
    ResetValues(c);
    switch (part.kind) {
      case ComponentKind::SeriesInductor: c.inductance = part.first; break;
      case ComponentKind::ShuntCapacitor: c.capacitance = part.first; break;
      case ComponentKind::SeriesResistor: c.resistance = part.first; break;
      case ComponentKind::Transformer:
        c.primaryTurns = part.first;
        c.secondaryTurns = part.second;
        break;
      case ComponentKind::SeriesParallelLC: case ComponentKind::ShuntSeriesLC:
        c.inductance = part.first;
        c.capacitance = part.second;
        break;
      default:
        c.lineLength = part.first;
        c.lineImpedance = part.second;
        c.attenuationFrequency = 146;
        c.attenuation = 0.5;
        break;
    }
  }
  design.components[9].kind = ComponentKind::NetworkEnd;
  design.lastSlot = 9;
  Renumber(design);
  design.loadResistance = 12.5;
  design.loadReactance = -15;
  design.lowFrequency = 100;
  design.highFrequency = 200;
  design.pointCount = 50;
  design.showAdmittanceGrid = 1;
  design.showVswrCircle = 1;
  design.showQArcs = 1;
  return design;
}

}  // namespace kestrand::bench
