// app/shell/windows_main.cpp: the entry of the windows: one instance per user, the application object,
// the run and the write of the default settings at its end.
#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <filesystem>
#include <iostream>

#include "app/shell/instance_lock.h"
#include "app/shell/messages.h"
#include "app/shell/shell.h"
#include "app/shell/termination.h"
#include "app/shell/windows_session.h"
#include "files/settings_file.h"

namespace kestrand {

int RunWindows(int argc, char** argv, const CommandLine& line) {
  // From the first moment, a termination signal ends the run in order: the design in force is
  // still written at exit.
  CatchTerminationSignals();

  // The lock lives beside the default settings, which two instances would overwrite in turn.
  const std::string directory = DefaultSettingsDirectory();
  std::error_code ignored;
  std::filesystem::create_directories(directory, ignored);
  const InstanceLock lock(directory + "/kestrand.lock");
  if (lock.state() == InstanceLock::State::HeldElsewhere) {
    std::cerr << AlreadyRunningMessage(lock.holder());
    return 0;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kestrand"));
  QApplication::setApplicationVersion(QString::fromStdString(ProgramVersion()));
  // The desktop entry and the icon that the installed program comes with.
  QGuiApplication::setDesktopFileName(QStringLiteral("kestrand"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrand.svg")));
  WatchTerminationSignals();

  WindowsSession session(line.designPath);
  if (!session.ok()) {
    ShowMessage(nullptr, session.error(), QStringLiteral("ERROR"), QMessageBox::Critical);
    return 1;
  }
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [&session](QSessionManager&) { session.WriteDefaultSettings(); });
  if (!TerminationRequested()) QApplication::exec();
  // A default file that could not be written is no clean exit.
  return session.WriteDefaultSettings() ? 0 : 1;
}

}  // namespace kestrand
