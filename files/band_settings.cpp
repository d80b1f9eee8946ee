// files/band_settings.cpp: writing and reading the band and limit entries.
#include "files/band_settings.h"

#include <limits>

namespace kestrand {
namespace {

constexpr char kBandLow[] = "band.low";
constexpr char kBandHigh[] = "band.high";
constexpr char kLimitKind[] = "limit.kind";
constexpr char kLimitValue[] = "limit.value";
constexpr char kVswrText[] = "vswr";
constexpr char kReturnLossText[] = "return-loss";

constexpr double kUnread = std::numeric_limits<double>::quiet_NaN();

void Write(const Design& design, ExtensionEntries& entries) {
  if (design.targetBand && IsUsableBand(*design.targetBand)) {
    entries.push_back({kBandLow, ExactNumberText(design.targetBand->lowHz)});
    entries.push_back({kBandHigh, ExactNumberText(design.targetBand->highHz)});
  }
  if (design.matchLimit && IsUsableLimit(*design.matchLimit)) {
    entries.push_back(
        {kLimitKind, design.matchLimit->kind == LimitKind::Vswr ? kVswrText : kReturnLossText});
    entries.push_back({kLimitValue, ExactNumberText(design.matchLimit->value)});
  }
}

void Clear(Design& design) {
  design.targetBand.reset();
  design.matchLimit.reset();
}

bool Read(const ExtensionEntry& entry, Design& design) {
  if (entry.key == kBandLow || entry.key == kBandHigh) {
    if (const std::optional<double> hertz = ReadExactNumber(entry.value)) {
      if (!design.targetBand) design.targetBand = TargetBand{kUnread, kUnread};
      (entry.key == kBandLow ? design.targetBand->lowHz : design.targetBand->highHz) = *hertz;
    }
    return true;
  }
  if (entry.key == kLimitKind) {
    std::optional<LimitKind> kind;
    if (entry.value == kVswrText) kind = LimitKind::Vswr;
    if (entry.value == kReturnLossText) kind = LimitKind::ReturnLoss;
    if (kind) {
      if (!design.matchLimit) design.matchLimit = MatchLimit{*kind, kUnread};
      design.matchLimit->kind = *kind;
    }
    return true;
  }
  if (entry.key == kLimitValue) {
    const std::optional<double> value = ReadExactNumber(entry.value);
    if (value && design.matchLimit) design.matchLimit->value = *value;
    return true;
  }
  return false;
}

}  // namespace

SettingsExtension BandSettingsExtension() { return {Write, Clear, Read}; }

}  // namespace kestrand
