// design/component_stress.cpp: voltages, currents and losses carried from the source through the
// network.
#include "design/component_stress.h"

#include <cmath>
#include <cstdio>

#include "design/complex_math.h"
#include "design/constants.h"
#include "design/part_elements.h"
#include "design/real_parts.h"
#include "design/transform.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

const double kRootTwo = std::sqrt(2.0);

// A divisor kept away from zero: a magnitude below floor becomes floor + j0.
Impedance Floored(Impedance z, double floor) {
  return MagnitudeBelow(z, floor) ? Impedance(floor, 0.0) : z;
}

bool IsSeriesPart(Kind kind) {
  return kind == Kind::SeriesInductor || kind == Kind::SeriesCapacitor || kind == Kind::SeriesResistor;
}

bool IsShuntPart(Kind kind) {
  return kind == Kind::ShuntInductor || kind == Kind::ShuntCapacitor || kind == Kind::ShuntResistor;
}

// The average power of a peak voltage and a peak current.
double Power(Impedance v, Impedance i) { return 0.5 * (v * std::conj(i)).real(); }

// The power a part of impedance z dissipates with the peak current i through it.
double Dissipated(Impedance z, Impedance i) { return 0.5 * std::norm(i) * z.real(); }

// The voltage and current at a node, peak phasors.
struct Node {
  Impedance v, i;
};

// Where a component's figures of one point go.
struct Figures {
  double voltage = 0.0, current = 0.0, power = 0.0;  // V peak, A peak, W
};

void Record(ComponentStress& row, int k, const Figures& f) {
  const auto point = static_cast<std::size_t>(k);
  row.voltage[point] = f.voltage;
  row.current[point] = f.current / kRootTwo;
  row.power[point] = f.power;
}

// The far end of a series line from its near end: with the waves of the line, V2 = V1 (1 + G)
// e^(-gl) / (1 + G e^(-2gl)), G the reflection of the far end's load, which stays finite however
// long or lossy the line is.
Node SeriesLineFarEnd(const PreparedComponent& c, double frequencyHz, Impedance loadSide, Node near) {
  const LineParameters p = LineAt(c.line, frequencyHz);
  const Impedance propagation = Impedance(p.alpha, p.beta) * p.length;
  const Impedance reflection = (loadSide - p.zo) / Floored(loadSide + p.zo, kImpedanceFloor);
  const Impedance once = std::exp(-propagation);
  const Impedance v = near.v * (1.0 + reflection) * once /
                      Floored(1.0 + reflection * once * once, kImpedanceFloor);
  return Node{v, v / Floored(loadSide, kImpedanceFloor)};
}

// Carries the node through slot's component at point k, recording its figures in rows (the
// component's first row at *row, advanced past its rows).
Node Through(const PreparedComponent& c, const SweepResult& result, int k, int slot, Node node,
             std::vector<ComponentStress>& rows, std::size_t* row) {
  const double f = result.frequencyHz[static_cast<std::size_t>(k)];
  const Kind kind = c.kind;
  if (IsSeriesPart(kind)) {
    const PartFamily family = PartsOfKind(kind)[0];
    const Impedance z = PartImpedance(c, family, f);
    const Impedance across = node.i * z;
    Record(rows[(*row)++], k, {std::abs(across), std::abs(node.i), Dissipated(z, node.i)});
    return Node{node.v - across, node.i};
  }
  if (IsShuntPart(kind)) {
    const PartFamily family = PartsOfKind(kind)[0];
    const Impedance z = PartImpedance(c, family, f);
    const Impedance through = node.v / Floored(z, kTightSumFloor);
    Record(rows[(*row)++], k, {std::abs(node.v), std::abs(through), Dissipated(z, through)});
    return Node{node.v, node.i - through};
  }
  switch (kind) {
    case Kind::SeriesParallelLC: {
      const Impedance zl = PartImpedance(c, PartFamily::Inductor, f), zc = PartImpedance(c, PartFamily::Capacitor, f);
      const Impedance across = node.i * ParallelZ(zl, zc);
      const Impedance il = across / Floored(zl, kTightSumFloor);
      const Impedance ic = across / Floored(zc, kTightSumFloor);
      Record(rows[(*row)++], k, {std::abs(across), std::abs(il), Dissipated(zl, il)});
      Record(rows[(*row)++], k, {std::abs(across), std::abs(ic), Dissipated(zc, ic)});
      return Node{node.v - across, node.i};
    }
    case Kind::ShuntSeriesLC: {
      const Impedance zl = PartImpedance(c, PartFamily::Inductor, f), zc = PartImpedance(c, PartFamily::Capacitor, f);
      const Impedance through = node.v / Floored(zl + zc, kTightSumFloor);
      Record(rows[(*row)++], k, {std::abs(through * zl), std::abs(through), Dissipated(zl, through)});
      Record(rows[(*row)++], k, {std::abs(through * zc), std::abs(through), Dissipated(zc, through)});
      return Node{node.v, node.i - through};
    }
    case Kind::Transformer: {
      const Node secondary{node.v / c.turnsRatio, node.i * c.turnsRatio};
      Record(rows[(*row)++], k,
             {std::max(std::abs(node.v), std::abs(secondary.v)),
              std::max(std::abs(node.i), std::abs(secondary.i)), 0.0});
      return secondary;
    }
    case Kind::SeriesLine: {
      const Node far = SeriesLineFarEnd(c, f, result.LoadSide(k, slot), node);
      Record(rows[(*row)++], k,
             {std::max(std::abs(node.v), std::abs(far.v)), std::max(std::abs(node.i), std::abs(far.i)),
              Power(node.v, node.i) - Power(far.v, far.i)});
      return far;
    }
    case Kind::ShortedStub: case Kind::OpenStub: {
      Impedance through(0.0, 0.0);
      if (result.Effect(k, slot) != StepEffect::Unchanged) {
        through = node.v * (1.0 / Floored(result.SourceSide(k, slot), kValueFloor) -
                            1.0 / Floored(result.LoadSide(k, slot), kValueFloor));
      }
      Record(rows[(*row)++], k, {std::abs(node.v), std::abs(through), Power(node.v, through)});
      return Node{node.v, node.i - through};
    }
    default:
      return node;
  }
}

// The rows of slot's component, appended to rows.
void AddRows(const Design& design, int slot, int points, std::vector<ComponentStress>& rows) {
  const Component& component = design.components[static_cast<std::size_t>(slot)];
  auto add = [&](std::string name, std::optional<PartFamily> family) {
    ComponentStress row;
    row.name = std::move(name);
    row.slot = slot;
    row.family = family;
    row.voltage.assign(static_cast<std::size_t>(points), 0.0);
    row.current = row.voltage;
    row.power = row.voltage;
    if (family) {
      row.voltageRating = EffectiveVoltageRating(design.parts, component.parts, *family);
      row.currentRating = EffectiveCurrentRating(design.parts, component.parts, *family);
    }
    rows.push_back(std::move(row));
  };
  const std::span<const PartFamily> parts = PartsOfKind(component.kind);
  if (!parts.empty()) {
    for (const PartFamily family : parts) add(PartName(component, family), family);
    return;
  }
  char name[16];
  if (IsLineKind(component.kind)) {
    std::snprintf(name, sizeof name, "TL%d", component.lineNumber);
    add(name, std::nullopt);
  } else if (component.kind == Kind::Transformer) {
    std::snprintf(name, sizeof name, "T%d", component.transformerNumber);
    add(name, std::nullopt);
  }
}

void FindPeaks(const std::vector<double>& frequencyHz, ComponentStress& row) {
  auto peak = [&](const std::vector<double>& values, double& largest, double& at) {
    largest = 0.0;
    at = frequencyHz.empty() ? 0.0 : frequencyHz[0];
    for (std::size_t k = 0; k < values.size(); ++k) {
      // A NaN is a peak: the figure cannot be trusted there.
      if (values[k] > largest || (std::isnan(values[k]) && !std::isnan(largest))) {
        largest = values[k];
        at = frequencyHz[k];
      }
    }
  };
  peak(row.voltage, row.peakVoltage, row.peakVoltageHz);
  peak(row.current, row.peakCurrent, row.peakCurrentHz);
  peak(row.power, row.peakPower, row.peakPowerHz);
  row.overVoltage = row.voltageRating > 0.0 && !(row.peakVoltage <= row.voltageRating);
  row.overCurrent = row.currentRating > 0.0 && !(row.peakCurrent <= row.currentRating);
}

}  // namespace

int StressReport::OverRatingCount() const {
  int count = 0;
  for (const ComponentStress& row : components) count += row.overVoltage || row.overCurrent ? 1 : 0;
  return count;
}

StressReport ComputeStress(const Design& design, const SweepResult& result) {
  StressReport report;
  const int points = result.pointCount;
  const double z0 = result.referenceImpedance;
  report.drivePower = design.parts.drivePower;
  report.sourceVoltage = std::sqrt(8.0 * z0 * std::max(report.drivePower, 0.0));
  report.pointCount = points;
  report.frequencyHz.assign(result.frequencyHz.begin(), result.frequencyHz.begin() + points);
  report.inputPower.assign(static_cast<std::size_t>(points), 0.0);
  report.loadPower = report.inputPower;
  const int last = result.lastSlot;
  for (int slot = 0; slot < last; ++slot) AddRows(design, slot, points, report.components);

  const PreparedNetwork prepared = PrepareNetwork(design);
  for (int k = 0; k < points; ++k) {
    const Impedance input = result.Input(k);
    const Impedance current = report.sourceVoltage / Floored(input + z0, kImpedanceFloor);
    Node node{current * input, current};
    report.inputPower[static_cast<std::size_t>(k)] = Power(node.v, node.i);
    std::size_t row = 0;
    for (int slot = 0; slot < last; ++slot) {
      node = Through(prepared[static_cast<std::size_t>(slot)], result, k, slot, node,
                     report.components, &row);
    }
    report.loadPower[static_cast<std::size_t>(k)] = Power(node.v, node.i);
  }
  for (ComponentStress& row : report.components) FindPeaks(report.frequencyHz, row);
  return report;
}

}  // namespace kestrand
