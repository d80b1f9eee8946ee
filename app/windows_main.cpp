// app/windows_main.cpp: the entry of the windows: one instance per user, the application object,
// the run and the write of the default settings at its end.
#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QSessionManager>

#include "app/messages.h"
#include "app/shell.h"
#include "app/windows_session.h"
#include "files/settings_file.h"

namespace kestrand {

int RunWindows(int argc, char** argv, const CommandLine& line) {
  // The lock lives beside the default settings, which two instances would overwrite in turn.
  const QString directory = QString::fromStdString(DefaultSettingsDirectory());
  QDir().mkpath(directory);
  QLockFile lock(directory + QStringLiteral("/kestrand.lock"));
  lock.setStaleLockTime(0);  // a running instance holds it for ever; a dead one's lock is stale
  if (!lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) return 0;

  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kestrand"));
  QApplication::setApplicationVersion(QStringLiteral("2.0"));

  WindowsSession session(line.designPath);
  if (!session.ok()) {
    ShowMessage(nullptr, session.error(), QStringLiteral("ERROR"), QMessageBox::Critical);
    return 1;
  }
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &application,
                   [&session](QSessionManager&) { session.WriteDefaultSettings(); });
  QObject::connect(&application, &QCoreApplication::aboutToQuit, &application,
                   [&session] { session.WriteDefaultSettings(); });
  QApplication::exec();
  session.WriteDefaultSettings();
  return 0;
}

}  // namespace kestrand
