// fuzz/settings_reader_fuzz.cpp: feeds arbitrary bytes to the settings reader and checks that
// whatever it accepts is a design the program can work with, and reads back as written.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "design/units.h"
#include "files/settings_file.h"

namespace {

// One file per process, rewritten for every input.
const std::string& InputPath() {
  static const std::string path = [] {
    const char* base = std::getenv("TMPDIR");
    return std::string(base && *base ? base : "/tmp") + "/kestrand-settings-fuzz-" +
           std::to_string(getpid()) + ".KD$";
  }();
  return path;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void CheckDesign(const kestrand::Design& d) {
  Check(d.lastSlot >= 0 && d.lastSlot <= kestrand::kLastSlotMax);
  Check(d.selectedSlot == 0);
  for (int i = 0; i < kestrand::kSlotCount; ++i) {
    const kestrand::Component& c = d.components[static_cast<std::size_t>(i)];
    Check(c.slot == i);
    const int kind = static_cast<int>(c.kind);
    Check(kind >= 0 && kind <= 13);
    for (double v : {c.resistance, c.capacitance, c.inductance, c.lineLength, c.lineImpedance,
                     c.attenuationFrequency, c.attenuation, c.primaryTurns, c.secondaryTurns}) {
      Check(std::isfinite(v));
    }
  }
  Check(std::isfinite(d.pointCount) && d.pointCount <= kestrand::kMaxPointCount);
  Check(d.frequencyUnit >= 0 && d.frequencyUnit <= kestrand::kLastFrequencyUnit);
  Check(d.capacitanceUnit >= 0 && d.capacitanceUnit <= kestrand::kLastCapacitanceUnit);
  Check(d.inductanceUnit >= 0 && d.inductanceUnit <= kestrand::kLastInductanceUnit);
  for (double v : {d.sourceImpedance, d.lowFrequency, d.highFrequency, d.tunePercent,
                   d.loadReactance, d.loadResistance, d.vswrValue, d.qValue}) {
    Check(std::isfinite(v));
  }
  for (const kestrand::ComplexLoadRow& row : d.complexLoad) {
    Check(std::isfinite(row.frequencyMHz) && std::isfinite(row.resistance) &&
          std::isfinite(row.reactance));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  kestrand::Design design;
  if (!kestrand::ReadSettings(design, InputPath(), false).ok) return 0;
  CheckDesign(design);
  // What was accepted must survive a save: the text written reads back to the same text.
  const std::string text = kestrand::SettingsText(design);
  {
    std::ofstream out(InputPath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  kestrand::Design again;
  Check(kestrand::ReadSettings(again, InputPath(), false).ok);
  Check(kestrand::SettingsText(again) == text);
  return 0;
}
