// app/batch/batch_optimise.cpp: the band optimiser of batch mode.
#include "app/batch/batch_optimise.h"

#include "app/batch/batch_export.h"
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/band.h"
#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/point_figures.h"
#include "design/repairs.h"
#include "design/units.h"
#include "files/settings_file.h"
#include "matching/band_optimiser.h"

namespace kestrand {
namespace {

// The points judged: those of the sweep in the band given, else those of the design's own band
// (the whole sweep when it has none).
BandPointsResult JudgedPoints(const CommandLine& line, const Design& design, const SweepResult& sweep) {
  if (!line.bandGiven) return DesignBandPoints(design, sweep);
  const double scale = UnitScale(design.frequencyUnit);
  const WeightedBand band{line.bandLow * scale, line.bandHigh * scale, 1.0};
  return PointsInBands(sweep, std::span<const WeightedBand>(&band, 1), design.frequencyUnit);
}

// The band judged, in hertz, for the report; none for the whole sweep.
std::optional<TargetBand> JudgedBand(const CommandLine& line, const Design& design) {
  if (line.bandGiven) {
    const double scale = UnitScale(design.frequencyUnit);
    return TargetBand{line.bandLow * scale, line.bandHigh * scale};
  }
  if (design.targetBand && IsUsableBand(*design.targetBand)) return design.targetBand;
  return std::nullopt;
}



}  // namespace

int RunOptimise(const CommandLine& line, std::ostream& out, std::ostream& err) {
  Design design;
  SweepResult sweep;
  if (!LoadAndEvaluate(line, design, sweep, err)) return 1;
  const std::optional<TargetBand> band = JudgedBand(line, design);
  const BandPointsResult judged = JudgedPoints(line, design, sweep);
  if (!judged.error.empty()) {
    err << judged.error << "\n";
    return 1;
  }
  if (line.standardValues && !KeepsStandardValues(design.parts)) {
    err << "No family of parts keeps to a series of standard values.\n";
    return 1;
  }
  const std::vector<VariableValue> variables = DefaultVariables(design);
  OptimiseOptions options;
  options.standardValuesOnly = line.standardValues;
  const OptimiseResult result = OptimiseBand(design, variables, judged.points, options);
  if (!result.ok()) {
    err << result.error << "\n";
    return 1;
  }
  Design optimised = design;
  ApplyVariableValues(optimised, variables, result.values);
  const FileResult written = WriteSettings(optimised, line.outputPath, false);
  if (!written.ok) {
    err << written.message << "\n";
    return 1;
  }
  // The figure after is that of the file as written, whose values keep the digits it stores.
  Design reread;
  if (const FileResult back = ReadSettings(reread, line.outputPath, false); back.ok) {
    RepairForSweep(reread);
    optimised = reread;
  }
  const BandPoints& points = judged.points;
  const double scale = UnitScale(design.frequencyUnit);
  const std::string unit(FrequencyUnitName(design.frequencyUnit));
  const std::string judgedText =
      band ? CFormat("Band %g to %g ", band->lowHz / scale, band->highHz / scale) + unit
           : std::string("The whole sweep");
  out << judgedText << CFormat(": %d points, %d values varied, %d evaluations\n", points.size(),
                         static_cast<int>(variables.size()), result.evaluations)
      << "Worst return loss before: " << ReturnLossText(WorstMagnitudeAt(design, points)) << "\n"
      << "Worst return loss after:  " << ReturnLossText(WorstMagnitudeAt(optimised, points)) << "\n";
  if (line.standardValues)
    out << "On standard values; off them the best is " << ReturnLossText(result.continuousWorstMagnitude) << "\n";
  out.flush();
  return out ? 0 : 1;
}

}  // namespace kestrand
