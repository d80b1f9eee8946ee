// fuzz/touchstone_reader_fuzz.cpp: feeds arbitrary bytes to the Touchstone reader and checks that a
// file it refuses changes nothing and names its line, and that a load it accepts is one the sweep
// can use and reads back through the writer at the same frequencies.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/touchstone_reader.h"
#include "files/touchstone_writer.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's length, so that the sanitizer sees any read past its end.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  kestrand::TouchstoneContents contents;
  contents.warnings = {"before"};
  const kestrand::FileResult result = kestrand::ParseTouchstone(bytes, "dir/input.s1p", contents);
  if (!result.ok) {
    Check(result.message.starts_with("input.s1p, line ") && result.caption == "ERROR");
    Check(contents.load.frequencyHz.empty() && contents.warnings.size() == 1);
    return 0;
  }
  const kestrand::MeasuredLoad& load = contents.load;
  Check(!load.frequencyHz.empty() && load.frequencyHz.size() == load.impedance.size());
  for (std::size_t k = 0; k < load.frequencyHz.size(); ++k) {
    const double f = load.frequencyHz[k];
    Check(std::isfinite(f) && f >= 0.0 && (k == 0 || f > load.frequencyHz[k - 1]));
    Check(std::isfinite(load.impedance[k].real()) && std::isfinite(load.impedance[k].imag()));
  }
  for (const std::string& warning : contents.warnings) Check(warning.starts_with("input.s1p, line "));
  Check(contents.identity.size == size);

  // Through the writer and back (the impedances written as reflections, any finite numbers will
  // do): the same frequencies, bit for bit.
  const std::string text =
      kestrand::OnePortTouchstoneText({"fuzz", "now"}, 50.0, load.frequencyHz, load.impedance);
  kestrand::TouchstoneContents again;
  Check(kestrand::ParseTouchstone(text, "again.s1p", again).ok);
  Check(again.load.frequencyHz == load.frequencyHz && again.warnings.empty());
  return 0;
}
