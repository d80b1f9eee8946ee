// matching/match_elements.h: a matching network as the closed forms give it, at the one frequency
// it matches: series reactances, shunt susceptances and lines of a given length in wavelengths, in
// the order of the strip (the first element at the source, the load after the last).
#pragma once
#include <complex>
#include <string>
#include <vector>

namespace kestrand {

enum class ElementKind { SeriesReactance, ShuntSusceptance, SeriesLine, OpenStub, ShortedStub };

struct MatchElement {
  ElementKind kind = ElementKind::SeriesReactance;
  // Ohms for a series reactance, siemens for a shunt susceptance, the length in wavelengths at
  // the match frequency for a line or a stub (d / lambda, as the textbooks state it).
  double value = 0.0;
  double zo = 0.0;  // characteristic impedance of a line or a stub, ohms
  friend bool operator==(const MatchElement&, const MatchElement&) = default;
};

using ElementNetwork = std::vector<MatchElement>;

// The networks of one form for one load, or why the form has none.
struct FormNetworks {
  std::vector<ElementNetwork> networks;
  std::vector<std::string> notes;  // why a variant of the form does not exist for the load
};

// A reactance or susceptance this small against the reference counts as none: the element is
// left out, since a wire in series or an open in shunt needs no component.
inline constexpr double kNegligibleShare = 1e-12;

// Whether a form can try to match load to the real source z0: z0 positive and finite, the load's
// resistance positive and finite, and the load not matched already (its reflection negligible).
// Otherwise false, with the note why added to form.
bool MatchableLoad(std::complex<double> load, double z0, FormNetworks& form);

}  // namespace kestrand
