// files/part_settings.cpp: writing and reading the part-option entries.
#include "files/part_settings.h"

#include <array>
#include <cmath>
#include <string>

namespace kestrand {
namespace {

constexpr char kPrefix[] = "parts.";
constexpr char kReal[] = "parts.real";
constexpr char kDrive[] = "parts.drive";
constexpr char kSamples[] = "parts.samples";
constexpr char kSlot[] = "slot";

constexpr std::array<std::string_view, kPartFamilyCount> kFamilyNames = {"inductor", "capacitor",
                                                                        "resistor"};
// The fields after "parts.<family>." or "parts.slot<n>.<family>.".
constexpr std::string_view kSeries = "series", kQ = "q", kQFrequency = "q-frequency", kQLaw = "q-law",
                           kSelfResonance = "srf", kTolerance = "tolerance",
                           kVoltageRating = "voltage-rating", kCurrentRating = "current-rating";
constexpr std::string_view kConstantLaw = "constant", kSquareRootLaw = "sqrt";

std::string_view LawName(QLaw law) { return law == QLaw::SquareRoot ? kSquareRootLaw : kConstantLaw; }

void Add(ExtensionEntries& entries, const std::string& key, std::string value) {
  entries.push_back({key, std::move(value)});
}

void WriteModel(const std::string& prefix, const PartModel& model, const PartModel* defaults,
                ExtensionEntries& entries) {
  if (!defaults || model.q != defaults->q) Add(entries, prefix + std::string(kQ), ExactNumberText(model.q));
  if (!defaults || model.qFrequencyHz != defaults->qFrequencyHz)
    Add(entries, prefix + std::string(kQFrequency), ExactNumberText(model.qFrequencyHz));
  if (!defaults || model.law != defaults->law)
    Add(entries, prefix + std::string(kQLaw), std::string(LawName(model.law)));
  if (!defaults || model.selfResonanceHz != defaults->selfResonanceHz)
    Add(entries, prefix + std::string(kSelfResonance), ExactNumberText(model.selfResonanceHz));
}

void Write(const Design& design, ExtensionEntries& entries) {
  const PartOptions& options = design.parts;
  const PartOptions defaults;
  if (options.realParts) Add(entries, kReal, "1");
  for (int f = 0; f < kPartFamilyCount; ++f) {
    const auto index = static_cast<std::size_t>(f);
    const FamilyOptions& family = options.families[index];
    const FamilyOptions& standard = defaults.families[index];
    const std::string prefix = std::string(kPrefix) + std::string(kFamilyNames[index]) + ".";
    if (family.series != standard.series)
      Add(entries, prefix + std::string(kSeries), std::string(StandardSeriesName(family.series)));
    if (static_cast<PartFamily>(f) != PartFamily::Resistor)
      WriteModel(prefix, family.model, &standard.model, entries);
    if (family.tolerancePercent != standard.tolerancePercent)
      Add(entries, prefix + std::string(kTolerance), ExactNumberText(family.tolerancePercent));
    if (family.voltageRating != standard.voltageRating)
      Add(entries, prefix + std::string(kVoltageRating), ExactNumberText(family.voltageRating));
    if (family.currentRating != standard.currentRating)
      Add(entries, prefix + std::string(kCurrentRating), ExactNumberText(family.currentRating));
  }
  if (options.drivePower != defaults.drivePower) Add(entries, kDrive, ExactNumberText(options.drivePower));
  if (options.sampleCount != defaults.sampleCount)
    Add(entries, kSamples, std::to_string(options.sampleCount));
  for (std::size_t slot = 0; slot < design.components.size(); ++slot) {
    for (std::size_t f = 0; f < kFamilyNames.size(); ++f) {
      const PartOverrides& own = design.components[slot].parts[f];
      const std::string prefix = std::string(kPrefix) + kSlot + std::to_string(slot) + "." +
                                 std::string(kFamilyNames[f]) + ".";
      if (own.model) WriteModel(prefix, *own.model, nullptr, entries);
      if (own.tolerancePercent)
        Add(entries, prefix + std::string(kTolerance), ExactNumberText(*own.tolerancePercent));
      if (own.voltageRating)
        Add(entries, prefix + std::string(kVoltageRating), ExactNumberText(*own.voltageRating));
      if (own.currentRating)
        Add(entries, prefix + std::string(kCurrentRating), ExactNumberText(*own.currentRating));
    }
  }
}

void Clear(Design& design) {
  design.parts = PartOptions{};
  for (Component& component : design.components) component.parts = ComponentParts{};
}

// Takes the family name off the front of key ("inductor.q" leaves "q").
std::optional<PartFamily> TakeFamily(std::string_view& key) {
  for (std::size_t f = 0; f < kFamilyNames.size(); ++f) {
    const std::string_view name = kFamilyNames[f];
    if (key.starts_with(name) && key.size() > name.size() && key[name.size()] == '.') {
      key.remove_prefix(name.size() + 1);
      return static_cast<PartFamily>(f);
    }
  }
  return std::nullopt;
}

// Reads value into *target when there is one: false for a field that has none (not this feature's),
// true otherwise; a value that is not a number leaves the field as it was.
bool ReadNumberInto(double* target, const std::string& value) {
  if (!target) return false;
  if (const std::optional<double> number = ReadExactNumber(value)) *target = *number;
  return true;
}

// Sets a model field; a value that cannot be used leaves it.
bool ReadModelField(std::string_view field, const std::string& value, PartModel& model) {
  if (field == kQLaw) {
    if (value == kConstantLaw) model.law = QLaw::Constant;
    if (value == kSquareRootLaw) model.law = QLaw::SquareRoot;
    return true;
  }
  double* target = field == kQ ? &model.q
                   : field == kQFrequency ? &model.qFrequencyHz
                   : field == kSelfResonance ? &model.selfResonanceHz
                                             : nullptr;
  return ReadNumberInto(target, value);
}

bool IsModelField(std::string_view field) {
  return field == kQ || field == kQFrequency || field == kQLaw || field == kSelfResonance;
}

bool ReadFamily(PartFamily family, std::string_view field, const std::string& value, Design& design) {
  FamilyOptions& options = FamilyOf(design.parts, family);
  if (field == kSeries) {
    if (const std::optional<StandardSeries> series = StandardSeriesNamed(value)) options.series = *series;
    return true;
  }
  if (IsModelField(field)) return ReadModelField(field, value, options.model);
  double* target = field == kTolerance ? &options.tolerancePercent
                   : field == kVoltageRating ? &options.voltageRating
                   : field == kCurrentRating ? &options.currentRating
                                             : nullptr;
  return ReadNumberInto(target, value);
}

bool ReadSlot(int slot, PartFamily family, std::string_view field, const std::string& value,
              Design& design) {
  PartOverrides& own = design.components[static_cast<std::size_t>(slot)].parts[static_cast<std::size_t>(family)];
  if (IsModelField(field)) {
    // An override's fields not in the file are those of its family as read so far.
    PartModel model = own.model ? *own.model : FamilyOf(design.parts, family).model;
    ReadModelField(field, value, model);
    own.model = model;
    return true;
  }
  std::optional<double>* target = field == kTolerance ? &own.tolerancePercent
                                  : field == kVoltageRating ? &own.voltageRating
                                  : field == kCurrentRating ? &own.currentRating
                                                            : nullptr;
  if (!target) return false;
  if (const std::optional<double> number = ReadExactNumber(value)) *target = *number;
  return true;
}

bool Read(const ExtensionEntry& entry, Design& design) {
  std::string_view key = entry.key;
  if (!key.starts_with(kPrefix)) return false;
  if (key == kReal) {
    if (entry.value == "1" || entry.value == "0") design.parts.realParts = entry.value == "1";
    return true;
  }
  if (key == kDrive) {
    if (const std::optional<double> watts = ReadExactNumber(entry.value)) design.parts.drivePower = *watts;
    return true;
  }
  if (key == kSamples) {
    const std::optional<double> count = ReadExactNumber(entry.value);
    if (count && IsUsableSampleCount(*count))
      design.parts.sampleCount = static_cast<int>(*count);
    return true;
  }
  key.remove_prefix(std::string_view(kPrefix).size());
  if (key.starts_with(kSlot) && key.size() > 6 && key[4] >= '0' && key[4] <= '9' && key[5] == '.') {
    const int slot = key[4] - '0';
    key.remove_prefix(6);
    const std::optional<PartFamily> family = TakeFamily(key);
    return family && ReadSlot(slot, *family, key, entry.value, design);
  }
  const std::optional<PartFamily> family = TakeFamily(key);
  return family && ReadFamily(*family, key, entry.value, design);
}

}  // namespace

SettingsExtension PartSettingsExtension() { return {Write, Clear, Read}; }

}  // namespace kestrand
