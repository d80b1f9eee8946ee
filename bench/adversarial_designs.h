// bench/adversarial_designs.h: designs the program can hold that cost the most to sweep and draw:
// the longest lines and stubs the fields accept, lossless and lossy, and every kind at the extremes
// of its values, nine components and 50 points each.
#pragma once
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "design/design.h"
#include "network_of_parts.h"

namespace kestrand::bench {

struct AdversarialDesign {
  std::string name;
  Design design;
};

using AdversarialPart = Part;

// The parts swept from low to high MHz in 50 points, on a load of 30 + j40 ohm.
inline Design AdversarialNetwork(const std::vector<AdversarialPart>& parts, double low = 1,
                                 double high = 2) {
  Design design = NetworkOfParts(parts, low, high, 50);
  design.loadResistance = 30;
  design.loadReactance = 40;
  return design;
}

inline std::vector<AdversarialPart> Nine(AdversarialPart part) {
  return std::vector<AdversarialPart>(9, part);
}

inline std::vector<AdversarialDesign> AdversarialDesigns() {
  using K = ComponentKind;
  const double huge = 1e300;
  std::vector<AdversarialDesign> designs;
  auto add = [&designs](std::string name, Design design) {
    designs.push_back({std::move(name), std::move(design)});
  };
  // 7559 degrees at 1 MHz: from 7559 to twice that over the sweep, capped at 7200 to 7559.
  add("nine lossless shorted stubs of 7559 degrees", AdversarialNetwork(Nine({K::ShortedStub, 7559, 50, 1, 0})));
  add("nine lossless series lines of 7559 degrees", AdversarialNetwork(Nine({K::SeriesLine, 7559, 50, 1, 0})));
  add("nine lossless open stubs of 7559 degrees", AdversarialNetwork(Nine({K::OpenStub, 7559, 50, 1, 0})));
  add("nine lossless lines and stubs of 1e300 degrees",
      AdversarialNetwork({{K::SeriesLine, huge, 50, 1, 0}, {K::ShortedStub, huge, 75, 1, 0},
                          {K::OpenStub, huge, 30, 1, 0}, {K::SeriesLine, huge, 20, 1, 0},
                          {K::ShortedStub, huge, 100, 1, 0}, {K::OpenStub, huge, 50, 1, 0},
                          {K::SeriesLine, huge, 90, 1, 0}, {K::ShortedStub, huge, 10, 1, 0},
                          {K::OpenStub, huge, 150, 1, 0}}));
  // Narrow sweeps keep the whole line traced, so the whole loss shows as a spiral.
  for (const double db : {0.05, 0.5, 3.0, 20.0, 1e4}) {
    const std::string loss = std::to_string(db) + " dB";
    add("nine shorted stubs of 7559 degrees, " + loss,
        AdversarialNetwork(Nine({K::ShortedStub, 7559, 50, 1, db}), 1.0, 1.04));
    add("nine series lines of 7559 degrees, " + loss,
        AdversarialNetwork(Nine({K::SeriesLine, 7559, 50, 1, db}), 1.0, 1.04));
    add("nine open stubs of 7559 degrees, " + loss,
        AdversarialNetwork(Nine({K::OpenStub, 7559, 50, 1, db}), 1.0, 1.04));
  }
  add("nine lossy lines and stubs of 1e300 degrees",
      AdversarialNetwork({{K::SeriesLine, huge, 50, 1, 10}, {K::ShortedStub, huge, 75, 1, 10},
                          {K::OpenStub, huge, 30, 1, 10}, {K::SeriesLine, huge, 20, 1, 1e6},
                          {K::ShortedStub, huge, 100, 1, 1e6}, {K::OpenStub, huge, 50, 1, 1e6},
                          {K::SeriesLine, huge, 90, 1, 0.1}, {K::ShortedStub, huge, 10, 1, 0.1},
                          {K::OpenStub, huge, 150, 1, 0.1}}));
  // Resistors on a nearly real impedance move along huge circles.
  Design resistors = AdversarialNetwork({{K::SeriesResistor, 1e-20}, {K::ShuntResistor, huge},
                                         {K::SeriesResistor, 1}, {K::ShuntResistor, 1e-3},
                                         {K::SeriesResistor, 1e6}, {K::ShuntResistor, 50},
                                         {K::SeriesResistor, huge}, {K::ShuntResistor, 1e-20},
                                         {K::SeriesResistor, 50}});
  resistors.loadResistance = 50;
  resistors.loadReactance = 0.001;
  add("resistors on a nearly real load", resistors);
  Design transformers = AdversarialNetwork(
      {{K::Transformer, 1.0000001, 1}, {K::Transformer, 1, 1.0000001}, {K::Transformer, huge, 1},
       {K::Transformer, 1, huge}, {K::Transformer, 1e-20, 1}, {K::Transformer, 1, 0},
       {K::Transformer, 1.001, 1}, {K::Transformer, 1, 1.001}, {K::Transformer, 3, 1}});
  transformers.loadReactance = 0.01;
  add("transformers of extreme ratios", transformers);
  add("capacitors and inductors at their extremes",
      AdversarialNetwork({{K::SeriesCapacitor, 1e-20}, {K::ShuntCapacitor, huge},
                          {K::SeriesInductor, huge}, {K::ShuntInductor, 1e-20},
                          {K::SeriesCapacitor, huge}, {K::ShuntCapacitor, 1e-20},
                          {K::SeriesInductor, 1e-20}, {K::ShuntInductor, huge},
                          {K::SeriesCapacitor, 1}}));
  add("L-C pairs at their extremes",
      AdversarialNetwork({{K::SeriesParallelLC, huge, huge}, {K::ShuntSeriesLC, huge, huge},
                          {K::SeriesParallelLC, 1e-20, 1e-20}, {K::ShuntSeriesLC, 1e-20, 1e-20},
                          {K::SeriesParallelLC, huge, 1e-20}, {K::ShuntSeriesLC, 1e-20, huge},
                          {K::SeriesParallelLC, 1e-20, huge}, {K::ShuntSeriesLC, huge, 1e-20},
                          {K::SeriesParallelLC, 100, 12}}));
  add("every kind at once, from 0 Hz",
      AdversarialNetwork({{K::SeriesLine, 7559, 50, 1, 0}, {K::ShortedStub, 7559, 50, 1, 0.5},
                          {K::OpenStub, 7559, 50, 1, 3}, {K::SeriesResistor, huge},
                          {K::Transformer, 1.0000001, 1}, {K::SeriesParallelLC, huge, 1e-20},
                          {K::ShuntSeriesLC, 1e-20, huge}, {K::ShuntCapacitor, 1e-20},
                          {K::SeriesInductor, huge}},
                         0, 1e6));
  Design notANumber = AdversarialNetwork(Nine({K::SeriesInductor, 50}));
  notANumber.components[4].inductance = std::numeric_limits<double>::quiet_NaN();
  add("an inductance that is not a number", notANumber);
  return designs;
}

}  // namespace kestrand::bench
