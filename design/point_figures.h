// design/point_figures.h: the figures that the data table, the export and the printout show for
// one sweep point, all derived from its reflection coefficient.
#pragma once
#include "design/evaluation.h"

namespace kestrand {

struct PointFigures {
  double frequency = 0.0;     // frequencyHz / 10^(3 x unit)
  Impedance z;                // Z0 (1 + gamma) / (1 - gamma), ohms
  Impedance y;                // 1 / z, siemens
  double s11Decibels = 0.0;   // 20 log10(max(|gamma|, 1e-30))
  double magnitude = 0.0;     // |gamma|
  double angleDegrees = 0.0;  // arg(gamma) x 180 / 3.14159265, 0 for gamma = 0
  double vswr = 0.0;          // (1 + |gamma|) / (1 - |gamma|), |gamma| = 1 taken as 0.9999999 below
};

// S11 in decibels of a reflection coefficient of magnitude m: 20 log10(m), a magnitude below
// 1e-30 (a perfect match) taken as 1e-30, so that it shows -600 dB rather than minus infinity.
double S11Decibels(double magnitude);

// The return loss of a reflection coefficient of magnitude m in decibels, -S11Decibels(m): positive
// for a passive load, 600 dB for a perfect match.
double ReturnLossDecibels(double magnitude);

// The VSWR (1 + m) / (1 - m) of a reflection coefficient of magnitude m; a magnitude of exactly 1
// is taken as 0.9999999 in the denominator only, so a total reflection shows about 2e7.
double Vswr(double magnitude);

// The figures of a point of frequencyHz whose reflection coefficient is gamma.
PointFigures FiguresOf(double frequencyHz, Impedance gamma, double z0, int frequencyUnit);

// The figures of point k of result; a point beyond what any evaluation into result reached reads
// as frequency 0 and gamma 0.
PointFigures FiguresOf(const SweepResult& result, int k, double z0, int frequencyUnit);

}  // namespace kestrand
