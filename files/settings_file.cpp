// files/settings_file.cpp: writing and reading the settings file, with the repairs that keep a
// damaged file from reaching the design.
#include "files/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "design/c_format.h"
#include "design/saturation.h"
#include "design/units.h"
#include "files/atomic_write.h"
#include "files/file_bytes.h"
#include "files/settings_extensions.h"
#include "files/touchstone_settings.h"

namespace kestrand {
namespace {

constexpr std::string_view kVersionTag = "VERSION=";
constexpr int kVersion = 200;
constexpr std::string_view kDefaultLeaf = "DEFAULT.KD$";
constexpr std::string_view kExtension = ".KD$";
constexpr int kLastKind = 13;
// A settings file is about a kilobyte; anything this large is not one, and is not read into memory.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

constexpr const char* kFileErrorCaption = "FILE ERROR";
constexpr const char* kErrorCaption = "ERROR";
constexpr const char* kNotValidMessage =
    "The selected file is either not valid or is\nnot a Kestrand version 2.0 settings file.";

FileResult NotValid() { return FileFailure(kNotValidMessage, kErrorCaption); }

// Reads the values of the file one after the other as formatted input does: at the first value
// that does not parse, reading stops and every later field keeps what it had.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text, std::size_t position = 0)
      : text_(text), position_(position) {}

  std::optional<int> NextInt() {
    if (stopped_) return std::nullopt;
    std::optional<int> value = ScanInt(text_, position_);
    if (!value) stopped_ = true;
    return value;
  }

  void Int(std::int16_t& field) {
    if (const std::optional<int> value = NextInt()) field = SaturateToInt16(*value);
  }

  // A field that indexes a table: a value outside 0..last makes the whole file invalid.
  void Index(std::int16_t& field, int last) {
    const std::optional<int> value = NextInt();
    if (!value) return;
    if (*value < 0 || *value > last) {
      invalid_ = true;
      stopped_ = true;
      return;
    }
    field = static_cast<std::int16_t>(*value);
  }

  // A NaN or an infinity would spread through every figure of the chart; the field keeps its
  // value instead.
  void Real(double& field) {
    if (stopped_) return;
    const std::optional<double> value = ScanDouble(text_, position_);
    if (!value) {
      stopped_ = true;
      return;
    }
    if (std::isfinite(*value)) field = *value;
  }

  bool invalid() const { return invalid_; }
  // Where reading stopped: after the last field read, or at the field that did not parse.
  std::size_t position() const { return position_; }

 private:
  std::string_view text_;
  std::size_t position_;
  bool stopped_ = false;
  bool invalid_ = false;
};

void ReadSlot(FieldReader& in, Component& c) {
  std::int16_t slotInFile = 0;  // read past; each record keeps its own slot number
  in.Int(slotInFile);
  std::int16_t kind = static_cast<std::int16_t>(c.kind);
  in.Index(kind, kLastKind);
  c.kind = static_cast<ComponentKind>(kind);
  in.Int(c.capacitorNumber);
  in.Int(c.inductorNumber);
  in.Int(c.transformerNumber);
  in.Int(c.lineNumber);
  in.Int(c.resistorNumber);
  for (double* value : {&c.resistance, &c.capacitance, &c.inductance, &c.lineLength,
                        &c.lineImpedance, &c.attenuationFrequency, &c.attenuation,
                        &c.primaryTurns, &c.secondaryTurns}) {
    in.Real(*value);
  }
}

// Everything after the slot count, in the order of the file.
void ReadBody(FieldReader& in, Design& d) {
  for (Component& component : d.components) ReadSlot(in, component);
  for (double* value : {&d.sourceImpedance, &d.lowFrequency, &d.highFrequency, &d.pointCount,
                        &d.tunePercent, &d.loadReactance, &d.loadResistance}) {
    in.Real(*value);
  }
  if (d.pointCount > kMaxPointCount) d.pointCount = kMaxPointCount;
  in.Index(d.frequencyUnit, kLastFrequencyUnit);
  in.Index(d.capacitanceUnit, kLastCapacitanceUnit);
  in.Index(d.inductanceUnit, kLastInductanceUnit);
  in.Int(d.thickLines);
  in.Int(d.endpointsOnly);
  in.Int(d.useComplexLoad);
  in.Int(d.insertMode);
  in.Int(d.chartColorScheme);  // any value but 1 draws white lines on black
  in.Int(d.showImpedanceGrid);
  in.Int(d.showAdmittanceGrid);
  in.Int(d.showVswrCircle);
  in.Int(d.showQArcs);
  in.Real(d.vswrValue);
  in.Real(d.qValue);
  for (ComplexLoadRow& row : d.complexLoad) {
    in.Real(row.frequencyMHz);
    in.Real(row.resistance);
    in.Real(row.reactance);
  }
  in.Int(d.aboutBoxSeen);
}

std::string ParentDirectory(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) return {};
  return name.substr(0, slash);
}

std::string WithoutTrailingSlashes(std::string directory) {
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::string SettingsFileName(std::string_view path, bool defaultFile, bool forReading) {
  std::string name(path);
  if (defaultFile) {
    const std::size_t cut = name.find_last_of("/\\");
    name.resize(cut == std::string::npos ? 0 : cut);
    name += '/';
    name += kDefaultLeaf;
  } else if (forReading && name.find('.') == std::string::npos) {
    name += kExtension;
  }
  return name;
}

std::string DefaultSettingsDirectory() {
  if (const char* home = NonEmptyVariable("KESTRAND_HOME")) return WithoutTrailingSlashes(home);
  // A relative data directory is no data directory at all.
  if (const char* data = NonEmptyVariable("XDG_DATA_HOME"); data && data[0] == '/') {
    return WithoutTrailingSlashes(data) + "/Kestrand";
  }
  std::string home;
  if (const char* variable = NonEmptyVariable("HOME")) {
    home = variable;
  } else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
    home = entry->pw_dir;
  } else {
    home = ".";
  }
  return WithoutTrailingSlashes(home) + "/.local/share/Kestrand";
}

std::string DefaultSettingsPath() {
  return SettingsFileName(DefaultSettingsDirectory() + "/", true, true);
}

std::string SettingsText(const Design& d) {
  std::string text = "VERSION=200\n";
  text += CFormat("%d\n", d.lastSlot);
  for (const Component& c : d.components) {
    text += CFormat("%d %d %d %d %d %d %d %4.2f %lg %lg %lg %lg %lg %lg %lg %lg\n", c.slot,
                    static_cast<int>(c.kind), c.capacitorNumber, c.inductorNumber,
                    c.transformerNumber, c.lineNumber, c.resistorNumber, c.resistance,
                    c.capacitance, c.inductance, c.lineLength, c.lineImpedance,
                    c.attenuationFrequency, c.attenuation, c.primaryTurns, c.secondaryTurns);
  }
  text += CFormat("%lg %lg %lg %lg %lg %lg %lg\n", d.sourceImpedance, d.lowFrequency,
                  d.highFrequency, d.pointCount, d.tunePercent, d.loadReactance,
                  d.loadResistance);
  text += CFormat("%d %d %d %d %d %d %d %d %d %d\n", d.frequencyUnit, d.capacitanceUnit,
                  d.inductanceUnit, d.thickLines, d.endpointsOnly, d.useComplexLoad,
                  d.insertMode, d.chartColorScheme, d.showImpedanceGrid, d.showAdmittanceGrid);
  text += CFormat("%d %d %lg %lg\n", d.showVswrCircle, d.showQArcs, d.vswrValue, d.qValue);
  for (const ComplexLoadRow& row : d.complexLoad) {
    text += CFormat("%lg %lg %lg\n", row.frequencyMHz, row.resistance, row.reactance);
  }
  text += "1";
  text += ExtensionText(d);
  return text;
}

FileResult WriteSettings(const Design& design, std::string_view path, bool defaultFile) {
  const std::string name = SettingsFileName(path, defaultFile, false);
  if (defaultFile) {
    // The default file's directory may not exist before the first exit; a failure here shows as
    // a failure to write.
    const std::string directory = ParentDirectory(name);
    std::error_code ignored;
    if (!directory.empty()) std::filesystem::create_directories(directory, ignored);
  }
  if (!WriteFileAtomically(name, SettingsText(design))) {
    return FileFailure("Error Writing " + name + ".", kFileErrorCaption);
  }
  return {};
}

FileResult ReadSettings(Design& design, std::string_view path, bool defaultFile) {
  const std::string name = SettingsFileName(path, defaultFile, true);
  std::string bytes;
  switch (ReadFileBytes(name, kMaxSettingsBytes, bytes)) {
    case FileBytesResult::CannotRead: return FileFailure("Error Reading " + name + ".", kFileErrorCaption);
    case FileBytesResult::TooLarge: return NotValid();
    case FileBytesResult::Read: break;
  }
  const std::string_view text(bytes);
  if (!text.starts_with(kVersionTag)) return NotValid();
  FieldReader in(text, kVersionTag.size());
  const std::optional<int> version = in.NextInt();
  if (version != kVersion) return NotValid();
  // Without a slot count there is no design in the file.
  const std::optional<int> lastSlot = in.NextInt();
  if (!lastSlot || *lastSlot < 0 || *lastSlot > kLastSlotMax) return NotValid();

  Design read = design;
  read.lastSlot = static_cast<std::int16_t>(*lastSlot);
  ReadBody(in, read);
  if (in.invalid()) return NotValid();
  ReadExtensions(text.substr(in.position()), read);
  const FileResult reopened = ReopenTouchstoneLoad(read);
  read.selectedSlot = 0;
  design = std::move(read);
  return reopened;
}

}  // namespace kestrand
