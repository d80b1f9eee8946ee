// app/main_window/chart_view_commands.h: the Chart menu's view commands: zoom in, zoom out and
// reset (a view of the window, never part of the design), the pan keys, and the two label options
// (part of the design, saved with it).
#pragma once
#include "app/shell/ui_loader.h"
#include "design/design.h"

class QWidget;

namespace kestrand {

class ChartWindow;

// Each zoom step of the keys and the menu, a factor of the radius.
inline constexpr double kZoomStep = 1.4142135623730951;  // two steps double the chart
// Each pan key moves the view by this share of the fitted chart's radius.
inline constexpr double kPanStep = 0.125;

// Adds ZoomIn, ZoomOut and ResetZoom (about the window's middle) and ToggleGridLabels and
// ToggleFrequencyLabels (the option follows the menu item's check mark; the chart repaints).
void AddChartViewCommands(UserFunctions& functions, ChartWindow& chart, Design& design);

// The keys of the view in window: Ctrl++ besides Ctrl+= for ZOOM_IN, and Alt with the arrow keys
// to pan.
void AddChartViewKeys(QWidget* window, ChartWindow& chart);

// The check marks of GRID_LABELS and FREQUENCY_LABELS follow the design.
void ShowChartViewChecks(QWidget* window, const Design& design);

}  // namespace kestrand
