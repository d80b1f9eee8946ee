// files/chart_label_settings.h: the chart's label options in a settings file's extension section,
// "chart.gridLabels=1" and "chart.frequencyLabels=1", written only while they are on.
#pragma once
#include "files/settings_extensions.h"

namespace kestrand {

const SettingsExtension& ChartLabelSettings();

}  // namespace kestrand
