// app/batch/batch_yield.cpp: the yield of batch mode.
#include "app/batch/batch_yield.h"

#include <cmath>

#include "app/batch/batch_export.h"
#include "design/c_format.h"
#include "design/units.h"

namespace kestrand {
namespace {

std::string Band(const Design& design, const YieldCriterion& criterion, const MonteCarloResult& result) {
  double low = INFINITY, high = -INFINITY;
  for (const double f : result.frequencyHz) {
    if (f >= criterion.band.lowHz && f <= criterion.band.highHz) {
      low = std::min(low, f);
      high = std::max(high, f);
    }
  }
  const double scale = UnitScale(design.frequencyUnit);
  const std::string unit(FrequencyUnitName(design.frequencyUnit));
  return CFormat("%g to %g %s", low / scale, high / scale, unit.c_str());
}

}  // namespace

std::string YieldReportText(const Design& design, const YieldCriterion& criterion,
                            const MonteCarloResult& result) {
  std::string text = CFormat("samples: %d (parts uniform within their tolerances, seed %#llx)\n",
                             result.sampleCount, static_cast<unsigned long long>(kToleranceSeed));
  text += CFormat("parts: %s\n", design.parts.realParts ? "real (losses and self-resonance)" : "ideal");
  const std::string limit = criterion.limit.kind == LimitKind::Vswr
                                ? CFormat("VSWR at most %g", criterion.limit.value)
                                : CFormat("return loss at least %g dB", criterion.limit.value);
  text += CFormat("judged: %d points, %s, %s\n", result.judgedPoints,
                  Band(design, criterion, result).c_str(), limit.c_str());
  text += CFormat("passing: %d\n", result.passing);
  text += CFormat("yield: %.1f%%\n", 100.0 * result.Yield());
  return text;
}

int RunYield(const CommandLine& line, std::ostream& out, std::ostream& err) {
  Design design;
  SweepResult sweep;
  if (!LoadAndEvaluate(line, design, sweep, err)) return 1;
  const YieldCriterion criterion = DesignCriterion(design);
  if (!IsUsableLimit(criterion.limit)) {
    err << CFormat("kestrand: the design has no usable limit: its VSWR circle's value %g is below 1\n",
                   criterion.limit.value);
    return 1;
  }
  MonteCarloOptions options;
  options.samples = line.samples > 0 ? line.samples : design.parts.sampleCount;
  const MonteCarloResult result = RunMonteCarlo(design, criterion, options);
  if (result.judgedPoints == 0) {
    err << "kestrand: the design's sweep has no point to judge\n";
    return 1;
  }
  out << YieldReportText(design, criterion, result);
  out.flush();
  return out ? 0 : 1;
}

}  // namespace kestrand
