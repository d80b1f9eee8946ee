// app/shell/windows_session.cpp: start-up and exit of the windows.
#include "app/shell/windows_session.h"

#include "app/main_window/design_file_commands.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "app/shell/termination.h"
#include "app/shell/ui_loader.h"
#include "files/settings_file.h"

#include <filesystem>
#include <iostream>

namespace kestrand {
namespace {

// Whether anything lies at path, even a link to nothing or a file that cannot be read: only
// nothing at all there is a first start.
bool AnythingAt(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

WindowsSession::WindowsSession(const std::string& designPath) {
  // Every definition is checked now, so that a broken one stops the start rather than a command.
  for (const QString& name : WindowDefinitionNames()) {
    if (name == QLatin1String("MAIN_WIN")) continue;
    LoadedWindow probe = LoadWindowDefinition(name);
    if (!probe.window) {
      error_ = probe.error;
      return;
    }
    delete probe.window;
  }
  LoadedWindow loaded = LoadWindowDefinition(
      QStringLiteral("MAIN_WIN"), nullptr, [this](const QString& className, QWidget* parent) -> QWidget* {
        if (className != QLatin1String("QMainWindow")) return nullptr;
        return new MainWindow(design_, sweep_, parent);
      });
  if (!loaded.window) {
    error_ = loaded.error;
    return;
  }
  std::unique_ptr<MainWindow> window(qobject_cast<MainWindow*>(loaded.window));
  if (!window) {
    delete loaded.window;
    error_ = QStringLiteral("The window definition MAIN_WIN is not a main window.");
    return;
  }
  if (QString error = window->Assemble(); !error.isEmpty()) {
    error_ = error;
    return;
  }
  window_ = std::move(window);
  MainWindow& w = *window_;
  w.ShowDesignValues();
  w.fields().impedanceGrid->setChecked(true);
  w.fields().admittanceGrid->setChecked(false);
  w.PlaceOnScreen();
  w.show();

  // A design named on the command line that cannot be read must not cost the user the default
  // settings, which the exit would overwrite with an empty design: they are read instead. No
  // default file at all is a first start, and no error: the new design is what the user wants.
  const bool named = !designPath.empty() && w.ReadSettingsFile(designPath, false);
  const bool read = named || (AnythingAt(DefaultSettingsPath()) && w.ReadSettingsFile(DefaultSettingsPath(), true));
  if (!read) {
    w.update();
    w.StartNewDesign();
  }
  w.ShowDesignValues();
  w.BringControlsInLine();
  w.FocusForStart();
  if (design_.aboutBoxSeen == 0 && !TerminationRequested()) {
    w.OpenAboutBox();
  } else {
    w.RequestFullRedraw();
  }
  w.designFile().Adopt(named ? QString::fromStdString(SettingsFileName(designPath, false, true)) : QString());
  w.SetCloseHandler([this] { WriteDefaultSettings(); });
}

WindowsSession::~WindowsSession() = default;

bool WindowsSession::WriteDefaultSettings() {
  if (written_) return writeSucceeded_;
  written_ = true;
  const FileResult result = WriteSettings(design_, DefaultSettingsPath(), true);
  writeSucceeded_ = result.ok;
  if (!result.ok) {
    std::cerr << "kestrand: " << result.message << "\n";
    ShowMessage(window_.get(), result.message, result.caption, QMessageBox::Warning);
  }
  return writeSucceeded_;
}

}  // namespace kestrand
