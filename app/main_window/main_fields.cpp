// app/main_window/main_fields.cpp: the main window's objects by identifier.
#include "app/main_window/main_fields.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace kestrand {

// Fills a MainFields by searching the window's whole object tree, once per identifier, with the
// type as part of the match: a missing name or an object of another class gives a null pointer,
// not an error. MainWindow::Assemble calls it first and uses the pointers without testing them, so
// the definition must be loaded beforehand. The window's object tree keeps ownership.
MainFields FindMainFields(QWidget* window) {
  auto field = [window](const char* id) { return window->findChild<QLineEdit*>(QLatin1String(id)); };
  auto label = [window](const char* id) { return window->findChild<QLabel*>(QLatin1String(id)); };
  auto item = [window](const char* id) { return window->findChild<QAction*>(QLatin1String(id)); };
  MainFields m;
  m.sourceTerm = field("SOURCE_TERM");
  m.loadTerm = field("LOAD_TERM");
  m.loadReact = field("LOAD_REACT");
  m.lowFreq = field("LOW_FREQ");
  m.hiFreq = field("HI_FREQ");
  m.numPoints = field("NUM_POINTS");
  // Order matters: value field n sits at index n - 1, so a drag that ends on field 2 puts the
  // focus on real[1], REAL_2.
  m.real = {field("REAL_1"), field("REAL_2"), field("REAL_3"), field("REAL_4")};
  m.designFreq = field("DESIGN_FREQ");
  m.prompt = {label("PROMPT_1"), label("PROMPT_2"), label("PROMPT_3"), label("PROMPT_4")};
  m.lowerPrompt = label("LOWER_PROMPT");
  m.upperPrompt = label("UPPER_PROMPT");
  m.tunePrompt = label("TUNE_PROMPT");
  m.helpPrompt = label("HELP_PROMPT");
  m.modePrompt = label("MODE_PROMPT");
  m.z = label("Z");
  m.y = label("Y");
  m.s = label("S");
  m.g = label("G");
  m.v = label("V");
  m.f = label("F");
  m.fPrompt = label("F_PROMPT");
  m.loadNote = label("LOAD_NOTE");
  m.insertMode = item("INSERT_MODE");
  m.impedanceGrid = item("IMPEDANCE_GRID");
  m.admittanceGrid = item("ADMITTANCE_GRID");
  m.showEndpoints = item("SHOW_ENDPOINTS");
  m.useThickLines = item("USE_THICK_LINES");
  m.useComplexLoad = item("USE_COMPLEX_LOAD");
  m.showLoadLocus = item("SHOW_LOAD_LOCUS");
  m.increasePercent = item("INCREASE_PERCENT");
  m.decreasePercent = item("DECREASE_PERCENT");
  // Holds the place only until MainWindow::Assemble puts the ChartWindow there and points
  // chartArea at it.
  m.chartArea = window->findChild<QWidget*>(QLatin1String("CHART"));
  m.strip = window->findChild<QWidget*>(QLatin1String("SCHEMATIC_STRIP"));
  return m;
}

}  // namespace kestrand
