// matching/synthesis.cpp: the closed forms turned into components, checked and judged.
#include "matching/synthesis.h"

#include <algorithm>
#include <cmath>

#include "design/c_format.h"
#include "design/evaluation.h"
#include "design/point_figures.h"
#include "design/units.h"
#include "matching/element_components.h"
#include "matching/line_match.h"
#include "matching/lumped_match.h"
#include "matching/network_edit.h"

namespace kestrand {
namespace {

using Kind = ComponentKind;

FormNetworks NetworksOf(MatchForm form, const MatchRequest& request, double z0) {
  switch (form) {
    case MatchForm::LSection: return LSections(request.load, z0);
    case MatchForm::PiNetwork: return PiNetworks(request.load, z0, request.loadedQ);
    case MatchForm::TeeNetwork: return TeeNetworks(request.load, z0, request.loadedQ);
    case MatchForm::ShuntStub: return StubMatches(request.load, z0);
    case MatchForm::QuarterWave: return QuarterWaveMatches(request.load, z0);
  }
  return {};
}

std::string_view KindWords(Kind kind) {
  switch (kind) {
    case Kind::SeriesInductor: return "series L";
    case Kind::ShuntInductor: return "shunt L";
    case Kind::SeriesCapacitor: return "series C";
    case Kind::ShuntCapacitor: return "shunt C";
    case Kind::SeriesLine: return "line";
    case Kind::OpenStub: return "open stub";
    case Kind::ShortedStub: return "shorted stub";
    default: return "component";
  }
}

// "low-pass" when every series element is an inductor and every shunt one a capacitor,
// "high-pass" for the reverse; empty for lines and mixed networks.
std::string_view PassOf(const std::vector<Component>& components) {
  bool lowPass = true, highPass = true;
  for (const Component& c : components) {
    const Kind k = c.kind;
    if (k != Kind::SeriesInductor && k != Kind::ShuntCapacitor) lowPass = false;
    if (k != Kind::SeriesCapacitor && k != Kind::ShuntInductor) highPass = false;
  }
  return lowPass ? "low-pass" : highPass ? "high-pass" : "";
}

std::string NameOf(const std::vector<Component>& components) {
  std::string name;
  for (const Component& c : components) {
    if (!name.empty()) name += ", ";
    name += KindWords(c.kind);
  }
  if (const std::string_view pass = PassOf(components); !pass.empty())
    name += " (" + std::string(pass) + ")";
  return name;
}

// Every value the component's kind uses is positive and finite.
bool PhysicalValues(const Component& c) {
  const int fields = ValueFieldCount(c.kind);
  for (int field = 1; field <= fields; ++field) {
    const double value = *ComponentValue(c, field);
    const bool isAttenuation = field == 4;  // a lossless line states 0 dB
    if (!std::isfinite(value) || (isAttenuation ? value < 0.0 : !(value > 0.0))) return false;
  }
  return fields > 0;
}

double NodeQ(const SweepResult& result, int count) {
  double q = 0.0;
  for (int slot = 1; slot < count; ++slot) {
    const Impedance z = result.SourceSide(0, slot);
    q = std::max(q, std::abs(z.imag()) / z.real());
  }
  return q;
}

}  // namespace

std::string_view MatchFormName(MatchForm form) {
  switch (form) {
    case MatchForm::LSection: return "L section";
    case MatchForm::PiNetwork: return "Pi network";
    case MatchForm::TeeNetwork: return "T network";
    case MatchForm::ShuntStub: return "Shunt stub";
    case MatchForm::QuarterWave: return "Quarter-wave transformer";
  }
  return "";
}

std::string ComponentSummary(const Design& design, const Component& c) {
  const std::string words(KindWords(c.kind));
  switch (c.kind) {
    case Kind::SeriesInductor: case Kind::ShuntInductor:
      return words + CFormat(" %.4g ", c.inductance) + std::string(InductanceUnitName(design.inductanceUnit));
    case Kind::SeriesCapacitor: case Kind::ShuntCapacitor:
      return words + CFormat(" %.4g ", c.capacitance) +
             std::string(CapacitanceUnitName(design.capacitanceUnit));
    case Kind::SeriesLine: case Kind::OpenStub: case Kind::ShortedStub:
      return words + CFormat(" %.4g deg Zo %.4g ohm", c.lineLength, c.lineImpedance);
    default:
      return words;
  }
}

SynthesisResult SynthesiseMatches(const Design& design, const MatchRequest& request,
                                  const BandPoints& band) {
  SynthesisResult result;
  if (!(request.frequencyHz > 0.0) || !std::isfinite(request.frequencyHz)) {
    for (MatchForm form : request.forms)
      result.notes.push_back({form, "The match frequency must be above 0 Hz."});
    return result;
  }
  const double z0 = design.sourceImpedance;
  SweepResult evaluated;
  const double frequencies[] = {request.frequencyHz};
  const Impedance loads[] = {request.load};
  for (MatchForm form : request.forms) {
    FormNetworks networks = NetworksOf(form, request, z0);
    for (std::string& note : networks.notes) result.notes.push_back({form, std::move(note)});
    int unheld = 0;
    for (const ElementNetwork& elements : networks.networks) {
      MatchSolution solution;
      solution.form = form;
      solution.components = ElementComponents(design, elements, request.frequencyHz);
      if (!std::all_of(solution.components.begin(), solution.components.end(), PhysicalValues)) {
        ++unheld;
        continue;
      }
      const Design matched = WithNetwork(design, solution.components);
      EvaluateAt(matched, frequencies, loads, evaluated);
      solution.matchMagnitude = std::abs(evaluated.gamma[0]);
      // A value beyond what a component holds (a capacitor's susceptance below its floor) misses.
      if (!(solution.matchMagnitude < kMatchTolerance)) {
        ++unheld;
        continue;
      }
      solution.loadedQ = NodeQ(evaluated, static_cast<int>(solution.components.size()));
      if (band.size() > 0) {
        EvaluateAt(matched, band.frequencyHz, band.load, evaluated);
        solution.worstVswr = Vswr(WorstMagnitude(evaluated));
      }
      solution.name = NameOf(solution.components);
      result.solutions.push_back(std::move(solution));
    }
    if (unheld > 0) {
      result.notes.push_back(
          {form, CFormat("%d network%s of this form need%s values that the program's components "
                         "cannot hold at this frequency.",
                         unheld, unheld == 1 ? "" : "s", unheld == 1 ? "s" : "")});
    }
  }
  return result;
}

}  // namespace kestrand
