// tests/golden_designs.h: the designs whose sweeps tests/data/evaluation_golden.txt holds:
// every kind, the floors and repairs, the quarter-wave stub, the transformer of ratio 1, the L-C
// pairs at 0 Hz, the complex load, other units and the length cap.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bench/network_of_parts.h"
#include "design/design.h"

namespace kestrand::golden {

struct NamedDesign {
  std::string name;
  Design design;
};

using bench::Part;

inline Design Build(const std::vector<Part>& parts, double low, double high, double points) {
  return bench::NetworkOfParts(parts, low, high, points);
}

inline std::vector<NamedDesign> GoldenDesigns() {
  using K = ComponentKind;
  std::vector<NamedDesign> designs;

  Design lumped = Build({{K::SeriesInductor, 20}, {K::ShuntCapacitor, 10}, {K::SeriesCapacitor, 33},
                         {K::ShuntInductor, 68}, {K::SeriesResistor, 5}, {K::ShuntResistor, 220},
                         {K::Transformer, 2, 1}, {K::SeriesParallelLC, 100, 12},
                         {K::ShuntSeriesLC, 80, 15}},
                        100, 200, 7);
  lumped.loadResistance = 12.5;
  lumped.loadReactance = -15;
  designs.push_back({"every lumped kind", lumped});

  Design heaviest = Build({{K::SeriesInductor, 20}, {K::ShuntCapacitor, 10},
                           {K::SeriesLine, 45, 75, 146, 0.5}, {K::ShortedStub, 60, 50, 146, 0.5},
                           {K::SeriesParallelLC, 100, 12}, {K::OpenStub, 30, 50, 146, 0.5},
                           {K::ShuntSeriesLC, 80, 15}, {K::Transformer, 1, 1.4},
                           {K::SeriesResistor, 5}},
                          100, 200, 12);
  heaviest.loadResistance = 12.5;
  heaviest.loadReactance = -15;
  designs.push_back({"heaviest", heaviest});

  Design lines = Build({{K::SeriesLine, 90, 50, 1, 0}, {K::ShortedStub, 95.5, 35, 1, 1},
                        {K::OpenStub, 1175, 60, 1, 2}, {K::SeriesLine, 27 * 360 + 280.7, 50, 1, -3},
                        {K::ShortedStub, 89, 50, 1, 0}, {K::OpenStub, 45, 50, 1, 7000}},
                       1, 3, 5);
  lines.loadResistance = 100;
  lines.loadReactance = 20;
  designs.push_back({"lines", lines});

  // At 1 MHz the stub is exactly a quarter wave long and changes nothing.
  Design quarter = Build({{K::SeriesCapacitor, 100}, {K::ShortedStub, 90, 50, 1, 3}}, 1, 2, 2);
  quarter.loadResistance = 30;
  quarter.loadReactance = 20;
  designs.push_back({"quarter-wave shorted stub", quarter});

  // A load of 0 enters as 1e-6; zero and negative values act as 1e-20; turns of 1:1 draw nothing.
  Design floors = Build({{K::SeriesResistor, 0}, {K::Transformer, 1, 1}, {K::ShuntCapacitor, -5},
                         {K::EmptySlot}, {K::Transformer, 3, 0}, {K::SeriesLine, 0, 0, 0, 0},
                         {K::OpenStub, 0, 50, 1, 0}},
                        1, 1000, 3);
  floors.loadResistance = 0;
  floors.loadReactance = 0;
  floors.sourceImpedance = 0;
  floors.components[3].kind = static_cast<ComponentKind>(14);
  designs.push_back({"floors and repairs", floors});

  Design zeroHertz = Build({{K::SeriesParallelLC, 100, 12}, {K::ShuntInductor, 50},
                            {K::ShuntSeriesLC, 80, 15}, {K::SeriesCapacitor, 1e-30}},
                           0, 100, 3.7);
  zeroHertz.loadResistance = 75;
  zeroHertz.loadReactance = 30;
  designs.push_back({"L-C pairs from 0 Hz", zeroHertz});

  Design complexLoad = Build({{K::SeriesCapacitor, 47}, {K::ShuntInductor, 120}}, 90, 260, 6);
  complexLoad.useComplexLoad = 1;
  complexLoad.complexLoad[0] = {100, 50, 0};
  complexLoad.complexLoad[1] = {150, 20, -30};
  complexLoad.complexLoad[2] = {200, 100, 50};
  designs.push_back({"complex load", complexLoad});

  Design units = Build({{K::SeriesInductor, 3.3}, {K::ShuntCapacitor, 0.0022},
                        {K::SeriesLine, 120, 93, 455, 0.2}},
                       400, 500, 4);
  units.frequencyUnit = 1;
  units.capacitanceUnit = 0;
  units.inductanceUnit = 1;
  units.sourceImpedance = 75;
  designs.push_back({"kHz, uF and uH", units});

  const double nan = std::numeric_limits<double>::quiet_NaN();
  Design extremes = Build({{K::SeriesLine, 1e300, 50, 1, 1e12}, {K::ShortedStub, 1e300, 50, 1, 0},
                           {K::OpenStub, 400, 1e-30, 1e30, 0}, {K::SeriesInductor, 1e30},
                           {K::ShuntInductor, nan}, {K::SeriesResistor, 1e300}},
                          1, 1e9, 3);
  designs.push_back({"extremes", extremes});

  Design many = Build({{K::SeriesCapacitor, 20}, {K::ShuntInductor, 40}}, 10, 500, 250.2);
  many.lastSlot = 40;  // from outside: taken as 9
  for (int slot = 3; slot <= 9; ++slot) many.components[static_cast<std::size_t>(slot)].kind = K::EmptySlot;
  designs.push_back({"a hundred points and lastSlot beyond the strip", many});

  return designs;
}

}  // namespace kestrand::golden
