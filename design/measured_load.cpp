// design/measured_load.cpp: interpolation in a measured load and its resampling into the table.
#include "design/measured_load.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrand {
namespace {

// The index of the first point above frequencyHz, which lies in f[0] <= frequencyHz < f[count - 1]:
// searched forward from hint (a point at or below frequencyHz, else the search starts at 1) with
// steps that double, so that rising frequencies cost a few comparisons each.
std::size_t UpperIndex(const std::vector<double>& f, std::size_t count, double frequencyHz, std::size_t hint) {
  std::size_t low = hint >= 1 && hint < count && f[hint - 1] <= frequencyHz ? hint : 1;
  std::size_t high = low;
  std::size_t step = 1;
  while (high < count && f[high] <= frequencyHz) {
    low = high + 1;
    high = low + step;
    step *= 2;
  }
  if (high > count) high = count;
  const auto first = f.begin() + static_cast<std::ptrdiff_t>(low);
  const auto last = f.begin() + static_cast<std::ptrdiff_t>(high);
  return static_cast<std::size_t>(std::upper_bound(first, last, frequencyHz) - f.begin());
}

// MeasuredLoadAt with the search started at hint, which gets the index found.
MeasuredLoadSample Sample(const MeasuredLoad& load, double frequencyHz, std::size_t& hint) {
  const std::vector<double>& f = load.frequencyHz;
  const std::size_t count = std::min(f.size(), load.impedance.size());
  if (count == 0) return {Impedance(), true};
  if (!(frequencyHz >= f.front())) return {load.impedance.front(), frequencyHz != f.front()};
  if (frequencyHz >= f[count - 1]) return {load.impedance[count - 1], frequencyHz != f[count - 1]};
  // f[upper - 1] <= frequencyHz < f[upper], with 1 <= upper < count.
  const std::size_t upper = UpperIndex(f, count, frequencyHz, hint);
  hint = upper;
  const std::size_t lower = upper - 1;
  const double along = (frequencyHz - f[lower]) / (f[upper] - f[lower]);
  const Impedance a = load.impedance[lower];
  const Impedance b = load.impedance[upper];
  return {Impedance(a.real() + (b.real() - a.real()) * along, a.imag() + (b.imag() - a.imag()) * along),
          false};
}

}  // namespace

MeasuredLoadSample MeasuredLoadAt(const MeasuredLoad& load, double frequencyHz) {
  std::size_t hint = 1;
  return Sample(load, frequencyHz, hint);
}

void MeasuredLoadsAt(const MeasuredLoad& load, std::span<const double> frequenciesHz,
                     std::span<Impedance> loads) {
  std::size_t hint = 1;
  for (std::size_t k = 0; k < loads.size() && k < frequenciesHz.size(); ++k) {
    loads[k] = Sample(load, frequenciesHz[k], hint).impedance;
  }
}

ComplexLoadTable ResampledLoadTable(const MeasuredLoad& load) {
  ComplexLoadTable table{};
  const std::vector<double>& f = load.frequencyHz;
  const std::size_t count = std::min(f.size(), load.impedance.size());
  const auto firstAboveZero = std::upper_bound(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(count), 0.0);
  if (firstAboveZero == f.begin() + static_cast<std::ptrdiff_t>(count)) {
    if (count > 0) table[0] = {0.0, load.impedance.front().real(), load.impedance.front().imag()};
    return table;
  }
  const double low = *firstAboveZero;
  const double high = f[count - 1];
  const int rows = high > low ? kComplexLoadRows : 1;
  for (int i = 0; i < rows; ++i) {
    const double at = i + 1 == rows ? high : low + (high - low) * i / (kComplexLoadRows - 1);
    const Impedance z = MeasuredLoadAt(load, at).impedance;
    table[static_cast<std::size_t>(i)] = {at / kHertzPerMegahertz, z.real(), z.imag()};
  }
  return table;
}

void UseTouchstoneLoad(Design& design, std::shared_ptr<const TouchstoneLoad> load) {
  if (!load) return;
  design.complexLoad = ResampledLoadTable(load->load);
  design.useComplexLoad = 1;
  design.touchstoneLoad = std::move(load);
}

const TouchstoneLoad* TouchstoneLoadInForce(const Design& design) {
  return design.useComplexLoad != 0 ? design.touchstoneLoad.get() : nullptr;
}

}  // namespace kestrand
