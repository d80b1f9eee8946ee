// app/main_window/chart_view_commands.cpp: zoom, pan and label commands bound by name.
#include "app/main_window/chart_view_commands.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>

#include "app/main_window/chart_window.h"

namespace kestrand {
namespace {

bool Checked(QObject* control) {
  auto* action = qobject_cast<QAction*>(control);
  return action && action->isChecked();
}

}  // namespace

void AddChartViewCommands(UserFunctions& functions, ChartWindow& chart, Design& design) {
  auto add = [&functions](const char* name, std::function<void(QObject*)> action) {
    functions[QLatin1String(name)] = [action = std::move(action)](QObject* control, UserCode code) {
      if (code == UserCode::Select) action(control);
    };
  };
  add("ZoomIn", [&chart](QObject*) { chart.ZoomBy(kZoomStep); });
  add("ZoomOut", [&chart](QObject*) { chart.ZoomBy(1.0 / kZoomStep); });
  add("ResetZoom", [&chart](QObject*) { chart.ResetZoom(); });
  add("ToggleGridLabels", [&chart, &design](QObject* control) {
    design.showGridLabels = Checked(control) ? 1 : 0;
    chart.update();
  });
  add("ToggleFrequencyLabels", [&chart, &design](QObject* control) {
    design.showFrequencyLabels = Checked(control) ? 1 : 0;
    chart.update();
  });
}

void AddChartViewKeys(QWidget* window, ChartWindow& chart) {
  if (auto* zoomIn = window->findChild<QAction*>(QStringLiteral("ZOOM_IN"))) {
    QList<QKeySequence> keys = zoomIn->shortcuts();
    keys << QKeySequence(Qt::ControlModifier | Qt::Key_Plus);
    zoomIn->setShortcuts(keys);
  }
  struct PanKey {
    Qt::Key key;
    double dx, dy;
  };
  const PanKey keys[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
  for (const PanKey& pan : keys) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::AltModifier | pan.key), window);
    QObject::connect(shortcut, &QShortcut::activated, &chart, [&chart, pan] {
      const double step = kPanStep * chart.fittedFrame().radius;
      chart.PanView(pan.dx * step, pan.dy * step);
    });
  }
}

void ShowChartViewChecks(QWidget* window, const Design& design) {
  if (auto* grid = window->findChild<QAction*>(QStringLiteral("GRID_LABELS")))
    grid->setChecked(design.showGridLabels != 0);
  if (auto* frequency = window->findChild<QAction*>(QStringLiteral("FREQUENCY_LABELS")))
    frequency->setChecked(design.showFrequencyLabels != 0);
}

}  // namespace kestrand
