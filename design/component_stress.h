// design/component_stress.h: what each component must stand. For a drive power available from the
// source (a source of impedance Z0 whose open-circuit voltage delivers that power into a matched
// load, sqrt(8 Z0 P) volts peak), the voltage across, the current through and the power dissipated
// in every component at every sweep point, their largest values over the sweep, and which parts
// exceed the ratings given for them.
//
// Voltages are peak amplitudes of the sinusoid (V), currents rms (A), powers averages (W): a
// capacitor's voltage rating is held against a peak, an inductor's current rating against an rms
// current. The source's voltage and current are carried from the input through the network, slot
// by slot, with the impedances the evaluation found: a series part carries the current of its
// node and takes the voltage I Z across it; a shunt part has the node's voltage across it and
// takes V / Z; an L-C pair shares them between its inductor and capacitor; a transformer divides
// the voltage by its turns ratio and multiplies the current by it; a series line carries its
// waves to its far end; a stub takes the current V (1/Z_after - 1/Z_before). Lines and stubs are
// reported by the larger of their two ends' figures, a series line's loss as the power in minus the
// power out. A part dissipates |I|^2 Re(Z) / 2 (nothing for an ideal inductor or capacitor).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

struct ComponentStress {
  std::string name;  // "L1", "C2", "R1" for parts; "TL1", "T1" for lines, stubs and transformers
  int slot = 0;
  std::optional<PartFamily> family;  // nothing for a line, stub or transformer
  std::vector<double> voltage;       // per point, volts peak
  std::vector<double> current;       // per point, amperes rms
  std::vector<double> power;         // per point, watts dissipated
  // The largest of each over the sweep and the frequency of the first point that reaches it.
  double peakVoltage = 0.0, peakVoltageHz = 0.0;
  double peakCurrent = 0.0, peakCurrentHz = 0.0;
  double peakPower = 0.0, peakPowerHz = 0.0;
  double voltageRating = 0.0;  // the part's effective ratings, 0 for none
  double currentRating = 0.0;
  bool overVoltage = false;    // a rating is given and the peak exceeds it
  bool overCurrent = false;
};

struct StressReport {
  double drivePower = 0.0;      // watts available from the source
  double sourceVoltage = 0.0;   // its open-circuit voltage, volts peak
  int pointCount = 0;
  std::vector<double> frequencyHz;
  std::vector<double> inputPower;  // per point, watts into the network
  std::vector<double> loadPower;   // per point, watts into the load
  std::vector<ComponentStress> components;  // the network's components from the source, a pair's
                                            // inductor before its capacitor

  // The components that exceed a rating.
  int OverRatingCount() const;
};

// The stress of the design's network as evaluated in result (the design's own evaluation), at the
// design's drive power (parts.drivePower).
StressReport ComputeStress(const Design& design, const SweepResult& result);

}  // namespace kestrand
