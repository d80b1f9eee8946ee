// matching/match_elements.cpp: the loads that a closed form can match.
#include "matching/match_elements.h"

#include <cmath>

namespace kestrand {

bool MatchableLoad(std::complex<double> load, double z0, FormNetworks& form) {
  // The negated comparison also refuses a NaN z0, since NaN > 0.0 is false.
  if (!(z0 > 0.0) || !std::isfinite(z0)) {
    form.notes.push_back("The source impedance Z0 must be positive.");
    return false;
  }
  if (!(load.real() > 0.0) || !std::isfinite(load.real()) || !std::isfinite(load.imag())) {
    form.notes.push_back("The load has no positive resistance; no lossless network matches it.");
    return false;
  }
  // Both resistances are positive by now, so load + z0 cannot be zero. A load of 50 + 0j against
  // 50 ohms reflects nothing and stops here.
  if (std::abs((load - z0) / (load + z0)) <= kNegligibleShare) {
    form.notes.push_back("The load is already matched to Z0.");
    return false;
  }
  return true;
}

}  // namespace kestrand
