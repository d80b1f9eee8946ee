// files/view_extensions.h: the extension-section entries of the strip's values, the smoothed chart
// and the design point, each written only while the design departs from its default.
#pragma once
#include "files/settings_extensions.h"

namespace kestrand {

// "strip.values=0" while the strip hides the values under the labels.
SettingsExtension StripValuesExtension();

// "chart.smooth=1" while the chart is drawn antialiased.
SettingsExtension SmoothChartExtension();

// "designPoint.frequencyHz=146000000" while the user has set the design frequency (in hertz, so
// that it stays one frequency whatever the unit); a value that is not a positive number leaves
// the design point at the sweep's centre.
SettingsExtension DesignPointExtension();

}  // namespace kestrand
