// app/dialogs/dialog_support.h: what every dialog of the main window shares: loading its definition with
// the program's user functions bound, the help key, and opening centred with the keyboard.
#pragma once
#include <QString>

class QDialog;
class QWidget;

namespace kestrand {

class MainWindow;

// Loads definition as a window-modal dialog of main, deleted once closed, its controls bound to
// main's user functions and F1 showing help topic helpContext. A definition that cannot be used is
// reported in a message box and gives null.
QDialog* LoadDialog(MainWindow& main, const QString& definition, int helpContext);

// Shows dialog centred over main, in front, with the keyboard focus on focus (when null, where
// the dialog's tab order starts).
void OpenCentred(QDialog* dialog, QWidget* main, QWidget* focus = nullptr);

// The same for a dialog whose effect the user watches on the chart: beside the chart when the
// screen has room there, else against the right edge of the screen, level with the chart's top,
// so that it hides as little of the chart as it can.
void OpenBesideChart(QDialog* dialog, MainWindow& main, QWidget* focus = nullptr);

}  // namespace kestrand
