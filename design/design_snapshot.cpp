// design/design_snapshot.cpp: field-by-field comparison and restoring of designs.
#include "design/design_snapshot.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "design/measured_load.h"

namespace kestrand {

// A field added to Design is either compared in SameDesign (a change of it is a step of undo) or
// named among those left out in the header; this catches a new field that is neither yet.
static_assert(sizeof(Design) == 1488, "a new field of Design: compare it in SameDesign, or say why not");

namespace {

bool SameComponent(const Component& a, const Component& b) {
  return a.kind == b.kind && a.slot == b.slot && a.capacitorNumber == b.capacitorNumber &&
         a.inductorNumber == b.inductorNumber && a.transformerNumber == b.transformerNumber &&
         a.lineNumber == b.lineNumber && a.resistorNumber == b.resistorNumber &&
         SameBits(a.resistance, b.resistance) && SameBits(a.capacitance, b.capacitance) &&
         SameBits(a.inductance, b.inductance) && SameBits(a.lineLength, b.lineLength) &&
         SameBits(a.lineImpedance, b.lineImpedance) &&
         SameBits(a.attenuationFrequency, b.attenuationFrequency) &&
         SameBits(a.attenuation, b.attenuation) && SameBits(a.primaryTurns, b.primaryTurns) &&
         SameBits(a.secondaryTurns, b.secondaryTurns);
}

bool SameLoadTable(const ComplexLoadTable& a, const ComplexLoadTable& b) {
  return std::equal(a.begin(), a.end(), b.begin(), [](const ComplexLoadRow& x, const ComplexLoadRow& y) {
    return SameBits(x.frequencyMHz, y.frequencyMHz) && SameBits(x.resistance, y.resistance) &&
           SameBits(x.reactance, y.reactance);
  });
}

}  // namespace

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

bool SameTouchstoneLoad(const std::shared_ptr<const TouchstoneLoad>& a,
                        const std::shared_ptr<const TouchstoneLoad>& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->path == b->path && a->identity == b->identity && a->load == b->load;
}

bool SameBand(const std::optional<TargetBand>& a, const std::optional<TargetBand>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return SameBits(a->lowHz, b->lowHz) && SameBits(a->highHz, b->highHz);
}

bool SameLimit(const std::optional<MatchLimit>& a, const std::optional<MatchLimit>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return a->kind == b->kind && SameBits(a->value, b->value);
}

bool SameDesignFrequency(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return SameBits(*a, *b);
}

bool SameDesign(const Design& a, const Design& b) {
  return std::equal(a.components.begin(), a.components.end(), b.components.begin(), SameComponent) &&
         a.lastSlot == b.lastSlot && SameBits(a.sourceImpedance, b.sourceImpedance) &&
         SameBits(a.loadResistance, b.loadResistance) && SameBits(a.loadReactance, b.loadReactance) &&
         SameBits(a.lowFrequency, b.lowFrequency) && SameBits(a.highFrequency, b.highFrequency) &&
         SameBits(a.pointCount, b.pointCount) && a.frequencyUnit == b.frequencyUnit &&
         a.capacitanceUnit == b.capacitanceUnit && a.inductanceUnit == b.inductanceUnit &&
         a.thickLines == b.thickLines && a.endpointsOnly == b.endpointsOnly &&
         a.useComplexLoad == b.useComplexLoad && a.chartColorScheme == b.chartColorScheme &&
         a.showImpedanceGrid == b.showImpedanceGrid && a.showAdmittanceGrid == b.showAdmittanceGrid &&
         a.showVswrCircle == b.showVswrCircle && a.showQArcs == b.showQArcs &&
         SameBits(a.vswrValue, b.vswrValue) && SameBits(a.qValue, b.qValue) &&
         SameLoadTable(a.complexLoad, b.complexLoad) && a.showGridLabels == b.showGridLabels &&
         a.showFrequencyLabels == b.showFrequencyLabels &&
         SameTouchstoneLoad(a.touchstoneLoad, b.touchstoneLoad) && a.showLoadLocus == b.showLoadLocus &&
         SameBand(a.targetBand, b.targetBand) && SameLimit(a.matchLimit, b.matchLimit) &&
         a.showStripValues == b.showStripValues && a.smoothChart == b.smoothChart &&
         SameDesignFrequency(a.designFrequencyHz, b.designFrequencyHz) &&
         a.unknownExtensionLines == b.unknownExtensionLines;
}

void RestoreDesign(Design& design, const Design& snapshot) {
  const std::int16_t insertMode = design.insertMode;
  const double tunePercent = design.tunePercent;
  const std::int16_t aboutBoxSeen = design.aboutBoxSeen;
  design = snapshot;
  design.insertMode = insertMode;
  design.tunePercent = tunePercent;
  design.aboutBoxSeen = aboutBoxSeen;
  design.selectedSlot = static_cast<std::int16_t>(std::clamp<int>(design.selectedSlot, 0, LastSlot(design)));
}

}  // namespace kestrand
