// app/shell/windows_session.h: one run of the windows: the design, the main window built from its
// definition, the start design read at start-up and the default settings written at exit.
#pragma once
#include <QString>
#include <memory>
#include <string>

#include "design/design.h"
#include "design/evaluation.h"

namespace kestrand {

class MainWindow;

class WindowsSession {
 public:
  // Loads and checks the window definitions, shows the main window, reads designPath or, when it
  // is empty or cannot be read (after the reader's message), the default settings file, and when
  // there is none (silently: a first start) or it cannot be read (after the message) makes a new
  // design; then opens the about box for a user who has not seen it. The title names designPath
  // when it was read, else "Untitled". After a termination signal it asks the user nothing more.
  explicit WindowsSession(const std::string& designPath = {});
  ~WindowsSession();
  WindowsSession(const WindowsSession&) = delete;
  WindowsSession& operator=(const WindowsSession&) = delete;

  // False when a window definition cannot be used; error() says why.
  bool ok() const { return window_ != nullptr; }
  const QString& error() const { return error_; }

  MainWindow* window() const { return window_.get(); }
  Design& design() { return design_; }
  SweepResult& sweep() { return sweep_; }

  // Writes the default settings file, once per run (closing the window, quitting and the end of
  // the desktop session all come here); a failure shows the writer's message (on standard error
  // too). Returns whether the file was written, also when asked again.
  bool WriteDefaultSettings();
  bool defaultSettingsWritten() const { return written_; }

 private:
  Design design_;
  SweepResult sweep_;
  std::unique_ptr<MainWindow> window_;
  QString error_;
  bool written_ = false;
  bool writeSucceeded_ = false;
};

}  // namespace kestrand
