// app/main_window/main_fields.h: the objects of the main window that the program works with, looked up once
// after the window definition has been loaded and checked.
#pragma once
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

namespace kestrand {

struct MainFields {
  QLineEdit* sourceTerm = nullptr;
  QLineEdit* loadTerm = nullptr;
  QLineEdit* loadReact = nullptr;
  QLineEdit* lowFreq = nullptr;
  QLineEdit* hiFreq = nullptr;
  QLineEdit* numPoints = nullptr;
  std::array<QLineEdit*, 4> real{};   // REAL_1..REAL_4
  QLineEdit* designFreq = nullptr;    // the design point's frequency
  std::array<QLabel*, 4> prompt{};    // PROMPT_1..PROMPT_4
  QLabel* lowerPrompt = nullptr;
  QLabel* upperPrompt = nullptr;
  QLabel* tunePrompt = nullptr;
  QLabel* helpPrompt = nullptr;
  QLabel* modePrompt = nullptr;  // what a kind button does now
  QLabel* z = nullptr;
  QLabel* y = nullptr;
  QLabel* s = nullptr;
  QLabel* g = nullptr;
  QLabel* v = nullptr;
  QLabel* f = nullptr;
  QLabel* fPrompt = nullptr;
  QLabel* loadNote = nullptr;  // which measured load the sweep uses
  QAction* insertMode = nullptr;
  QAction* impedanceGrid = nullptr;
  QAction* admittanceGrid = nullptr;
  QAction* showEndpoints = nullptr;
  QAction* useThickLines = nullptr;
  QAction* useComplexLoad = nullptr;
  QAction* showLoadLocus = nullptr;
  QAction* increasePercent = nullptr;
  QAction* decreasePercent = nullptr;
  QWidget* chartArea = nullptr;  // where the chart window goes
  QWidget* strip = nullptr;      // where the ten strip windows go
};

// Finds every object by its identifier; the definition has been checked, so all are there.
MainFields FindMainFields(QWidget* window);

}  // namespace kestrand
