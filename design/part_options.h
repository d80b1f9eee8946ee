// design/part_options.h: what the drawn network is built from. Per family of parts (inductors,
// capacitors, resistors): the series of standard values, the model of a real part, the tolerance and
// the ratings; per component, its own values of any of these; and the drive of the stress figures.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "design/standard_values.h"

namespace kestrand {

enum class PartFamily : std::uint8_t { Inductor, Capacitor, Resistor };
inline constexpr int kPartFamilyCount = 3;

// How a part's Q follows the frequency: constant, or rising as the square root of the frequency
// (a winding whose loss resistance grows with the skin depth).
enum class QLaw : std::uint8_t { Constant, SquareRoot };

// A real inductor or capacitor: its Q at qFrequencyHz, the law by which the Q changes with the
// frequency, and its self-resonant frequency. A Q of 0 or less (or not a number) means no loss, a
// self-resonant frequency of 0 or less (or not a number) none.
struct PartModel {
  double q = 0.0;
  double qFrequencyHz = 100e6;
  QLaw law = QLaw::Constant;
  double selfResonanceHz = 0.0;
  friend bool operator==(const PartModel&, const PartModel&) = default;
};

// What every part of a family is unless the component says otherwise.
struct FamilyOptions {
  StandardSeries series = StandardSeries::None;
  PartModel model;                // inductors and capacitors; unused for resistors
  double tolerancePercent = 5.0;  // the part lies within +- this of its value
  double voltageRating = 0.0;     // volts, peak; 0 or less: none given
  double currentRating = 0.0;     // amperes, rms; 0 or less: none given
  friend bool operator==(const FamilyOptions&, const FamilyOptions&) = default;
};

// One part of a component where it differs from its family; nothing set: the family's.
struct PartOverrides {
  std::optional<PartModel> model;
  std::optional<double> tolerancePercent;
  std::optional<double> voltageRating;
  std::optional<double> currentRating;
  bool empty() const { return !model && !tolerancePercent && !voltageRating && !currentRating; }
  friend bool operator==(const PartOverrides&, const PartOverrides&) = default;
};

// A component's overrides by family (an L-C pair has an inductor and a capacitor). They belong to
// the component: they move with it when slots are inserted or deleted and go with its values.
using ComponentParts = std::array<PartOverrides, kPartFamilyCount>;

// The program's family defaults: inductors Q 50 at 100 MHz rising as the square root of the
// frequency, self-resonant at 1 GHz, +-5 %; capacitors Q 500 at 100 MHz constant, self-resonant at
// 2 GHz, +-5 %; resistors +-1 %. No series, no ratings.
std::array<FamilyOptions, kPartFamilyCount> DefaultFamilyOptions();

inline constexpr double kDefaultDrivePower = 1.0;  // watts available from the source
inline constexpr int kDefaultSampleCount = 1000;   // Monte-Carlo samples
// The most samples a run takes: 100,000 samples of 50 points keep 120 MB of figures.
inline constexpr int kMostSampleCount = 100000;

// A whole number of samples from 1 to kMostSampleCount.
inline bool IsUsableSampleCount(double count) {
  return count >= 1 && count <= kMostSampleCount && static_cast<double>(static_cast<long long>(count)) == count;
}

// The design's choices. With realParts off (the default) every inductor and capacitor is ideal and
// the network is evaluated exactly as it always was.
struct PartOptions {
  bool realParts = false;
  std::array<FamilyOptions, kPartFamilyCount> families = DefaultFamilyOptions();
  double drivePower = kDefaultDrivePower;  // watts, for the stress figures
  int sampleCount = kDefaultSampleCount;
  friend bool operator==(const PartOptions&, const PartOptions&) = default;
};

inline const FamilyOptions& FamilyOf(const PartOptions& options, PartFamily family) {
  return options.families[static_cast<std::size_t>(family)];
}
inline FamilyOptions& FamilyOf(PartOptions& options, PartFamily family) {
  return options.families[static_cast<std::size_t>(family)];
}

// Whether some family keeps to a series of standard values.
bool KeepsStandardValues(const PartOptions& options);

// What one part of a component is: its own settings where it has them, else its family's.
PartModel EffectiveModel(const PartOptions& options, const ComponentParts& parts, PartFamily family);
double EffectiveTolerance(const PartOptions& options, const ComponentParts& parts, PartFamily family);
double EffectiveVoltageRating(const PartOptions& options, const ComponentParts& parts,
                              PartFamily family);
double EffectiveCurrentRating(const PartOptions& options, const ComponentParts& parts,
                              PartFamily family);

}  // namespace kestrand
