// matching/synthesis.h: every network of the chosen forms that matches a load at one frequency,
// as components of the strip, each checked by the program's own evaluation and judged over a band.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/design.h"
#include "matching/band_points.h"

namespace kestrand {

enum class MatchForm { LSection, PiNetwork, TeeNetwork, ShuntStub, QuarterWave };

inline constexpr MatchForm kAllMatchForms[] = {MatchForm::LSection, MatchForm::PiNetwork,
                                               MatchForm::TeeNetwork, MatchForm::ShuntStub,
                                               MatchForm::QuarterWave};

// "L section", "Pi network", "T network", "Shunt stub", "Quarter-wave transformer".
std::string_view MatchFormName(MatchForm form);

// The reflection magnitude, by the program's evaluation, below which a network counts as a
// match at its frequency: far below what the readouts print (a VSWR of 1.00 is |gamma| < 0.0025).
inline constexpr double kMatchTolerance = 1e-6;

// The loaded Q a Pi or T network is proposed for until the user asks for another.
inline constexpr double kDefaultLoadedQ = 5.0;

struct MatchRequest {
  double frequencyHz = 0.0;  // where the network must match
  Impedance load;            // the load at that frequency
  double loadedQ = kDefaultLoadedQ;  // of the Pi and T networks
  std::vector<MatchForm> forms{std::begin(kAllMatchForms), std::end(kAllMatchForms)};
};

struct MatchSolution {
  MatchForm form = MatchForm::LSection;
  std::string name;                   // the components in strip order: "series L, shunt C"
  std::vector<Component> components;  // slot 0 at the source, the load after the last
  // The highest |X| / R among the impedances between two components at the match frequency (0
  // for a single component): the Q that sets the network's bandwidth.
  double loadedQ = 0.0;
  double matchMagnitude = 0.0;        // |gamma| at the match frequency, evaluated
  std::optional<double> worstVswr;    // over the band's points; none without points
};

// Why a form, or a variant of it, gives no network for the load.
struct FormNote {
  MatchForm form = MatchForm::LSection;
  std::string text;
};

struct SynthesisResult {
  std::vector<MatchSolution> solutions;  // form by form, in the order of request.forms
  std::vector<FormNote> notes;
};

// Every network of the requested forms that matches request.load to the design's source
// impedance at request.frequencyHz, with the components in the design's units. Each is evaluated
// by the program (the design's settings with the network in place of the strip's) at the match
// frequency and kept only when its |gamma| is below kMatchTolerance and every value is positive
// and finite, then judged at the band's points (the weights aside). A frequency that is not
// positive gives a note and nothing else; so does a load or a Q that a form cannot use.
SynthesisResult SynthesiseMatches(const Design& design, const MatchRequest& request,
                                  const BandPoints& band);

// "series L 38.8 nH", "shunt C 0.921 pF", "line 39.75 deg Zo 50 ohm" in the design's units.
std::string ComponentSummary(const Design& design, const Component& component);

}  // namespace kestrand
