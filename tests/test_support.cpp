// tests/test_support.cpp: helpers shared by the tests.
#include "test_support.h"

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "design/measured_load.h"

namespace kestrand::testing {

// Sets up what tests need: file contents, scratch directories, a locale, designs and a measured
// load. The design builders stack: NewTestDesign gives the start state, AppendForTest grows it by
// one component, and WithParts and WithLine combine the two. Failures come back as an empty string
// or false, so callers have to check the result.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string MakeTempDirectory() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the X characters in place, so the pattern
  // must be a writable string.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kestrand-test-XXXXXX";
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}

std::string TestDataPath(const std::string& name) { return std::string(KESTRAND_TEST_DATA) + "/" + name; }

bool UseDecimalCommaLocale() {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                           "nl_NL.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"}) {
    if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') return true;
  }
  // A name tried above may have been accepted without giving a comma, so the locale has to be
  // reset here.
  std::setlocale(LC_ALL, "C");
  return false;
}

Design NewTestDesign() {
  Design design;
  NewDesign(design);
  return design;
}

void AppendForTest(Design& design, ComponentKind kind) {
  // The new component takes over the end marker's slot and the marker moves up one: with lastSlot
  // 0, the part lands in slot 0, NetworkEnd in slot 1, and lastSlot becomes 1.
  const int slot = design.lastSlot;
  Component& component = design.components[static_cast<std::size_t>(slot)];
  component.kind = kind;
  ResetValues(component);
  design.lastSlot = static_cast<std::int16_t>(slot + 1);
  design.components[static_cast<std::size_t>(slot + 1)].kind = ComponentKind::NetworkEnd;
  Renumber(design);
}

Design WithParts(std::initializer_list<ComponentKind> kinds) {
  Design design = NewTestDesign();
  for (const ComponentKind kind : kinds) AppendForTest(design, kind);
  Renumber(design);
  return design;
}

Design WithLine(ComponentKind kind, double lengthDegrees, double attenuationDb) {
  Design design = NewTestDesign();
  AppendForTest(design, kind);
  // Set these only after AppendForTest, whose ResetValues call comes first and could otherwise
  // overwrite them.
  Component& line = design.components[0];
  line.lineLength = lengthDegrees;
  line.lineImpedance = 50;
  line.attenuationFrequency = 1;
  line.attenuation = attenuationDb;
  return design;
}

std::shared_ptr<const TouchstoneLoad> TwoPointTouchstoneLoad(const std::string& path, double resistance) {
  // The path is only stored as a label; no file is read here.
  return std::make_shared<const TouchstoneLoad>(TouchstoneLoad{
      MeasuredLoad{{1e6, 2e6}, {{resistance, 0}, {resistance, 5}}}, path, FileIdentity{40, 7}});
}

}  // namespace kestrand::testing
