// chart/frequency_plot.h: what the frequency plot shows, as numbers and texts: the sweep's return
// loss, VSWR or |S11| against frequency, the target band, the limit line, the Bode-Fano line and
// the verdict on the band. The windows, the plot export and the printout draw it as given here.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/band.h"
#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

enum class PlotQuantity { ReturnLoss, Vswr, S11Magnitude };

// The plot's figure for a reflection magnitude: return loss in dB, VSWR, or the magnitude itself.
double PlotValue(PlotQuantity quantity, double magnitude);

// The frequencies and reflection coefficients of an evaluated sweep, points 0..pointCount-1: the
// one place the plot takes its data from.
FrequencySeries SeriesFromSweep(const SweepResult& sweep);

struct PlotPoint {
  double x = 0.0;  // frequency in the design's frequency unit
  double y = 0.0;  // PlotValue
};

struct PlotEdges {
  double low = 0.0, high = 0.0;  // in the design's frequency unit
};

struct FrequencyPlotModel {
  PlotQuantity quantity = PlotQuantity::ReturnLoss;
  std::string xTitle;  // "Frequency (MHz)"
  std::string yTitle;  // "Return loss (dB)", "VSWR" or "|S11|"
  double hertzPerUnit = 1.0;
  std::vector<PlotPoint> points;  // one per sweep point whose figure is a number
  // The line through points cut to the value axis: one run per stretch inside it, so that no
  // picture needs clipping (an SVG file has none).
  std::vector<std::vector<PlotPoint>> curve;
  double xMin = 0.0, xMax = 1.0;  // the sweep's range and the band, never empty
  double yMin = 0.0, yMax = 1.0;
  double xTick = 1.0, yTick = 1.0;  // between labelled ticks, which fall on multiples of it
  std::optional<PlotEdges> band;  // a usable target band
  std::optional<double> limitY;   // a usable limit, as PlotValue
  std::optional<double> bestY;    // the Bode-Fano bound over a usable band, as PlotValue
  // The spread of the tolerance samples where they have been run for the design as it is: the
  // lower and the upper figure of the samples at each sweep point, kept to the value axis.
  std::vector<PlotPoint> spreadLow, spreadHigh;
  std::string verdictText;        // the worst point in the band and the limit kept or missed
  std::string bodeFanoText;       // the fitted load, the bound and how close the design comes
};

// The plot of series for design in quantity; with a usable band, the verdict and the Bode-Fano
// limit of the design's load over it.
FrequencyPlotModel MakeFrequencyPlot(const Design& design, const FrequencySeries& series,
                                     PlotQuantity quantity);

// The parts of the line through points that lie within yMin..yMax, each run from where the line
// enters the range to where it leaves it; a point alone in the range is a run of one point.
std::vector<std::vector<PlotPoint>> CutToValueRange(const std::vector<PlotPoint>& points, double yMin,
                                                   double yMax);

// The point of series nearest hertz in frequency (the earlier on a tie); -1 for an empty series.
int NearestPoint(const FrequencySeries& series, double hertz);

// The readout of point k: "146.00 MHz: RL 32.10 dB, VSWR 1.05, |S11| 0.025"; empty for a k
// outside the series.
std::string PlotPointText(const Design& design, const FrequencySeries& series, int k);

// The hertz of one unit of the design's frequency unit (1, 1e3, 1e6), the unit read as the
// nearest of the three.
double HertzPerFrequencyUnit(const Design& design);

}  // namespace kestrand
