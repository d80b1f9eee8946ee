// files/touchstone_writer.cpp: the text of the Touchstone exports.
#include "files/touchstone_writer.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "design/c_format.h"
#include "design/floors.h"
#include "files/settings_extensions.h"

namespace kestrand {
namespace {

constexpr std::string_view kProgram = "Kestrand 2.0";

// A header value on one comment line: control characters (a line feed would end the comment and
// leave the rest as data) become '?'.
std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return line;
}

std::string Header(const TouchstoneHeader& header, std::string_view what, std::string_view ports,
                   double z0) {
  std::string text = "! " + std::string(kProgram) + ": " + std::string(what) + " of the design " +
                     OneLine(header.designName) + "\n";
  text += "! Written " + OneLine(header.date) + "\n";
  text += "! " + std::string(ports) + "\n";
  text += "# Hz S RI R " + ExactNumberText(z0) + "\n";
  return text;
}

void AppendComplex(std::string& text, Impedance value) {
  text += ' ';
  text += ExactNumberText(value.real());
  text += ' ';
  text += ExactNumberText(value.imag());
}

bool EndsWithInAnyCase(std::string_view path, std::string_view end) {
  if (path.size() < end.size()) return false;
  const std::string_view tail = path.substr(path.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(tail[i])) != end[i]) return false;
  }
  return true;
}

}  // namespace

std::string OnePortTouchstoneText(const TouchstoneHeader& header, double z0,
                                  const std::vector<double>& frequencyHz,
                                  const std::vector<Impedance>& gamma) {
  std::string text = Header(header, "input reflection", "Port 1: the source end of the network, with its load", z0);
  const std::size_t count = std::min(frequencyHz.size(), gamma.size());
  for (std::size_t k = 0; k < count; ++k) {
    text += ExactNumberText(frequencyHz[k]);
    AppendComplex(text, gamma[k]);
    text += '\n';
  }
  return text;
}

std::string TwoPortTouchstoneText(const TouchstoneHeader& header, double z0,
                                  const std::vector<double>& frequencyHz,
                                  const std::vector<ScatteringMatrix>& network) {
  std::string text = Header(header, "the matching network", 
                            "Port 1: the source end, port 2: the load end (the load left out); S11 S21 S12 S22", z0);
  const std::size_t count = std::min(frequencyHz.size(), network.size());
  for (std::size_t k = 0; k < count; ++k) {
    text += ExactNumberText(frequencyHz[k]);
    for (const Impedance value : {network[k].s11, network[k].s21, network[k].s12, network[k].s22}) {
      AppendComplex(text, value);
    }
    text += '\n';
  }
  return text;
}

std::string TouchstoneExportText(const Design& design, const SweepResult& sweep,
                                 const TouchstoneHeader& header, bool twoPort) {
  std::vector<double> frequencies;
  std::vector<Impedance> gammas;
  std::vector<ScatteringMatrix> network;
  const double z0 = FlooredReference(design.sourceImpedance);
  const PreparedNetwork prepared = PrepareNetwork(design);
  for (int k = 0; k < design.pointCount && k < sweep.pointCount; ++k) {
    const auto point = static_cast<std::size_t>(k);
    frequencies.push_back(sweep.frequencyHz[point]);
    if (twoPort) {
      network.push_back(NetworkScattering(prepared, LastSlot(design), z0, sweep.frequencyHz[point]));
    } else {
      gammas.push_back(sweep.gamma[point]);
    }
  }
  return twoPort ? TwoPortTouchstoneText(header, z0, frequencies, network)
                 : OnePortTouchstoneText(header, z0, frequencies, gammas);
}

bool IsTwoPortName(std::string_view path) { return EndsWithInAnyCase(path, ".s2p"); }

bool IsTouchstoneExportName(std::string_view path) {
  return EndsWithInAnyCase(path, ".s1p") || EndsWithInAnyCase(path, ".s2p");
}

std::string DesignNameForHeader(std::string_view settingsPath) {
  const std::size_t slash = settingsPath.find_last_of('/');
  const std::string_view leaf = slash == std::string_view::npos ? settingsPath : settingsPath.substr(slash + 1);
  return leaf.empty() ? std::string("(unsaved)") : std::string(leaf);
}

std::string CurrentDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return buffer;
}

}  // namespace kestrand
