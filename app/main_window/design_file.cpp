// app/main_window/design_file.cpp: the design's file, its modified mark and the recent designs.
#include "app/main_window/design_file.h"

#include <QFileInfo>
#include <QSettings>

#include "files/settings_file.h"

namespace kestrand {
namespace {

constexpr char kRecentKey[] = "recentDesigns";

// The program's own settings file, beside the default settings.
QString ProgramSettingsPath() {
  return QString::fromStdString(DefaultSettingsDirectory()) + QStringLiteral("/kestrand.ini");
}

}  // namespace

void DesignFile::Adopt(const Design& design, const QString& path) {
  path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  baseline_ = SettledSettingsText(design);
}

QString DesignFile::DisplayName() const {
  return named() ? QFileInfo(path_).fileName() : QStringLiteral("Untitled");
}

QStringList RecentDesigns::Paths() const {
  const QSettings settings(ProgramSettingsPath(), QSettings::IniFormat);
  QStringList paths = settings.value(QLatin1String(kRecentKey)).toStringList();
  paths.removeAll(QString());
  return paths.mid(0, kMaxCount);
}

void RecentDesigns::Add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList paths = Paths();
  paths.removeAll(absolute);
  paths.prepend(absolute);
  Store(paths.mid(0, kMaxCount));
}

void RecentDesigns::Remove(const QString& path) {
  QStringList paths = Paths();
  paths.removeAll(QFileInfo(path).absoluteFilePath());
  Store(paths);
}

void RecentDesigns::Clear() { Store({}); }

void RecentDesigns::Store(const QStringList& paths) {
  QSettings settings(ProgramSettingsPath(), QSettings::IniFormat);
  settings.setValue(QLatin1String(kRecentKey), paths);
  settings.sync();
}

}  // namespace kestrand
