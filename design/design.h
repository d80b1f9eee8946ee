// design/design.h: the one design the user edits and a settings file saves, and the editing
// operations on its slots that need no window.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/band.h"
#include "design/component.h"
#include "design/constants.h"

namespace kestrand {

inline constexpr double kHertzPerMegahertz = 1e6;  // the complex-load table's frequency unit

struct ComplexLoadRow {
  double frequencyMHz = 0.0;  // always MHz, whatever the frequency unit
  double resistance = 0.0;    // ohms
  double reactance = 0.0;     // ohms
  friend bool operator==(const ComplexLoadRow&, const ComplexLoadRow&) = default;
};

using ComplexLoadTable = std::array<ComplexLoadRow, kComplexLoadRows>;

struct TouchstoneLoad;  // design/measured_load.h

// Working state of Renumber and ChangeKind; not saved.
struct NumberingCounters {
  std::int16_t resistorCount = 0;
  std::int16_t capacitorCount = 0;
  std::int16_t inductorCount = 0;
  std::int16_t lineCount = 0;
  std::int16_t transformerCount = 0;
};

// The values a design has when the program is loaded, before a settings file or NewDesign. Undo
// compares designs field by field (design_snapshot.cpp): a new field goes there too.
struct Design {
  Design();

  std::array<Component, kSlotCount> components;  // slot i keeps index i
  std::int16_t lastSlot = 0;      // the slot holding NetworkEnd
  std::int16_t selectedSlot = 0;  // 0..lastSlot
  double sourceImpedance = 50.0;  // Z0, ohms
  double loadResistance = 50.0;
  double loadReactance = 0.0;
  double lowFrequency = 1.0;   // current frequency unit
  double highFrequency = 2.0;  // current frequency unit
  double pointCount = 2.0;     // a whole number, 1..50 from the user interface
  std::int16_t frequencyUnit = 0;
  std::int16_t capacitanceUnit = 0;
  std::int16_t inductanceUnit = 0;
  std::int16_t thickLines = 0;
  std::int16_t endpointsOnly = 0;
  std::int16_t useComplexLoad = 0;
  std::int16_t insertMode = 0;
  std::int16_t chartColorScheme = 0;  // 0 white lines on black, 1 black lines on white
  std::int16_t showImpedanceGrid = 0;
  std::int16_t showAdmittanceGrid = 0;
  std::int16_t showVswrCircle = 0;
  std::int16_t showQArcs = 0;
  double vswrValue = 0.0;
  double qValue = 0.0;
  double tunePercent = 5.0;
  std::int16_t aboutBoxSeen = 0;
  ComplexLoadTable complexLoad{};
  // Chart options newer than the version 2.0 layout, kept in a settings file's extension section.
  std::int16_t showGridLabels = 0;       // value labels on the grid circles
  std::int16_t showFrequencyLabels = 0;  // frequencies beside the first, last and hovered points
  NumberingCounters counters;
  // The measured load imported from a Touchstone file, the other kind of complex load: in force
  // while useComplexLoad is set, in place of the table (which then holds it resampled, for where
  // the file is missing). None: the table is the complex load.
  std::shared_ptr<const TouchstoneLoad> touchstoneLoad;
  std::int16_t showLoadLocus = 0;  // draw the Touchstone load's own locus on the chart
  // The band the match must cover and the limit it must keep there, once the user has set them;
  // a design without them saves no trace of either.
  std::optional<TargetBand> targetBand;
  std::optional<MatchLimit> matchLimit;
  // Lines of a settings file's extension section that this program does not know, written back
  // as they were read.
  std::vector<std::string> unknownExtensionLines;

  // Display options and the design point, kept in the extension section only while they differ
  // from these defaults (files/view_extensions.h).
  bool showStripValues = true;  // every component's values under its label on the strip
  bool smoothChart = false;     // antialiased paths and grid, line widths that follow the screen
  std::optional<double> designFrequencyHz;  // the design point's frequency; unset: the sweep's centre
};

// Where the editing operations reach the windows. Each hook may be empty (batch mode, tests).
struct EditorHooks {
  // Stores what the user typed in the four value fields into the selected component.
  std::function<void(Design&)> storeValueFields;
  // Called after selectedSlot moved from oldSlot to the new one: redisplay both strip windows,
  // load the value fields, refresh the help line.
  std::function<void(Design&, int oldSlot)> selectionChanged;
  // The ten strip windows must redisplay (after Renumber).
  std::function<void()> stripChanged;
  // Set while value fields are being filled by the program, so that their change handler stays
  // quiet.
  std::function<void(bool)> fillingValueFields;
  // Shows the selected component in the value area again (prompts, fields, focus).
  std::function<void(Design&)> loadValueFields;
  // Rewrites the help line for the focused field.
  std::function<void(Design&)> updateHelpPrompt;
};

// lastSlot as every loop over the network takes it: within 0..9, whatever a file held.
int LastSlot(const Design& design);

// The component in slot selectedSlot (within 0..9, whatever a file held).
Component& SelectedComponent(Design& design);
const Component& SelectedComponent(const Design& design);

// Makes slot the selected one and lets the windows follow; stores nothing.
void SelectComponent(Design& design, int slot, const EditorHooks& hooks = {});

// Recounts the ordinals of slots 0..lastSlot-1 family by family; other ordinals stay.
void Renumber(Design& design, const EditorHooks& hooks = {});

// Gives a component a new kind keeping its values and the counters in step, then renumbers (unless
// the end slot is selected) and selects the component.
void ChangeKind(Design& design, Component& component, ComponentKind newKind,
                const EditorHooks& hooks = {});

// Empties the design: a single NetworkEnd in slot 0, selected; units MHz, pF, nH; impedance grid
// only; insert mode on; no overlays, VSWR 2 and Q 1; the design point at the sweep's centre.
// Terminations, sweep, tune step, endpointsOnly, useComplexLoad, the complex-load table, the strip
// and smoothing options and slots 1..9 stay.
void NewDesign(Design& design, const EditorHooks& hooks = {});

// The value of the selected component that value field n (1..4) edits, or nullptr.
double* ValueAddress(Design& design, int field);

// How many value fields a kind shows: 0, 1, 2 or 4.
int ValueFieldCount(ComponentKind kind);

}  // namespace kestrand
