// design/line.h: the three transmission-line kinds (series line, shorted stub, open stub): what a
// line is at a frequency, its impedance at the intermediate lengths its trace passes through, and
// its result.
#pragma once
#include "design/design.h"

namespace kestrand {

// The longest electrical length a trace runs to, in degrees: 7200 plus whole degrees below 360.
inline constexpr int kLongestTrace = 7200 + 359;

// What a line component is at every frequency: its values raised to their floors (the record is
// not touched) and the physical length they give.
struct LineConstants {
  ComponentKind kind = ComponentKind::SeriesLine;
  double length = 0.0;             // l, metres, floored at 1e-6
  long double twoPiLength = 0.0L;  // 2 pi l, in extended precision like the electrical length
  double zo = 0.0;                 // characteristic impedance, ohms
  double alpha = 0.0;              // nepers per metre; alpha x l is the whole line's loss
};

// The constants of a line of kind 7, 8 or 9 in a design whose frequency unit has the scale
// frequencyScale (UnitScale, hertz per unit). With raiseAttenuation (drag tuning's evaluation of
// series lines and shorted stubs) an attenuation below 1e-20 counts as 1e-20.
LineConstants PrepareLine(const Component& line, double frequencyScale, bool raiseAttenuation = false);

// What a line is at one frequency point.
struct LineParameters {
  ComponentKind kind = ComponentKind::SeriesLine;
  double length = 0.0;      // l, metres
  double frequency = 0.0;   // f', the point's frequency floored at 1e-6 Hz
  double omega = 0.0;       // f x 2 pi floored at 1e-6 rad/s: turns degrees into metres
  double beta = 0.0;        // 2 pi / lambda, lambda = c / f'
  double flooredBeta = 0.0; // the same with lambda floored at 1e-6 m
  double theta = 0.0;       // electrical length in degrees, capped at 7200 + (whole degrees mod 360)
  double zo = 0.0;          // characteristic impedance, ohms
  double alpha = 0.0;       // nepers per metre
  bool unchanged = false;   // a shorted stub of exactly 90 degrees: the step ends at once
  int direction = -1;       // shorted stub: +1 when longer than 90 degrees, else -1
};

// The line at frequencyHz, the point's frequency in hertz.
LineParameters LineAt(const LineConstants& line, double frequencyHz);

// LineAt(PrepareLine(line, UnitScale(design.frequencyUnit)), frequencyHz).
LineParameters ComputeLineParameters(const Design& design, const Component& line, double frequencyHz);

// What a line is as an element of the network at one frequency point, with the constants and
// floors of its full-length result: a series line of characteristic impedance zo and propagation
// gamma x l (with tanh of it, or 1 where the line is taken as matched, |gamma x l| > 1e10), a stub
// in shunt of impedance stubImpedance, or nothing: Unchanged for a shorted stub of exactly 90
// degrees, whose step ends at once, None for an open stub too short to count, whose result only
// floors the real part.
struct LineElement {
  enum class Form { Unchanged, None, Series, Shunt };
  Form form = Form::Unchanged;
  double zo = 0.0;
  Impedance propagation;    // series line: gamma x l
  Impedance tanh;           // series line: tanh(gamma x l), 1 when matched
  bool matched = false;     // series line: |gamma x l| beyond 1e10
  Impedance stubImpedance;  // stubs
};

LineElement LineElementOf(const LineParameters& line);

// The impedance after the line at its full length (the open stub at its capped length), real part
// floored, on the load-side impedance zl (already through the entry floor). Not for a shorted stub
// that is unchanged.
Impedance LineResult(const LineParameters& line, Impedance zl);

// The physical length, in metres, of tDegrees of the line at the point's frequency.
double LengthAt(const LineParameters& line, double tDegrees);

// The impedances the traces pass through, real part floored. The series line of tDegrees on zl;
// the shorted stub of tDegrees with the attenuation constant a in parallel with zl; the open stub
// of tDegrees in parallel with zl (open below the small-argument limit).
Impedance SeriesLineAt(const LineParameters& line, Impedance zl, double tDegrees);
Impedance ShortedStubAt(const LineParameters& line, Impedance zl, double tDegrees, double a);
Impedance OpenStubAt(const LineParameters& line, Impedance zl, double tDegrees);

}  // namespace kestrand
