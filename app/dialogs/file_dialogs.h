// app/dialogs/file_dialogs.h: the open and save dialogs of the dialogs' file commands, behind one function
// that the window tests replace to pick a path without a dialog of the platform.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace kestrand {

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
  QWidget* owner = nullptr;
  FileDialogMode mode = FileDialogMode::Open;
  QString caption;
  QString filter;         // "Impedance Files (*.IMP)"
  QString defaultSuffix;  // added to a name typed without a suffix
  QString proposed;       // a path whose folder and name the dialog starts with; empty for none
};

// Returns the path the user chose, empty when the dialog was cancelled.
using FileDialogFunction = std::function<QString(const FileDialogRequest&)>;

// Asks through the function in force: QFileDialog unless a test has replaced it. An open dialog
// accepts only a file that exists; a save dialog asks before overwriting one.
QString ChooseFile(const FileDialogRequest& request);

// Puts function in force (an empty one brings QFileDialog back) and returns the one it replaces.
FileDialogFunction SetFileDialogFunction(FileDialogFunction function);

}  // namespace kestrand
