// app/main_window/design_file_commands.cpp: Save, Open Recent, the sample design, the title bar and
// the question before unsaved changes are lost.
#include "app/main_window/design_file_commands.h"

#include "app/main_window/design_history.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "app/dialogs/file_dialogs.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "app/shell/termination.h"
#include "files/settings_file.h"

namespace kestrand {
namespace {

constexpr char kSampleDesign[] = ":/sample.KD$";
constexpr char kSettingsFilter[] = "Kestrand Settings (*.KD$)";
constexpr char kSettingsSuffix[] = "KD$";

}  // namespace

DesignFileCommands::DesignFileCommands(MainWindow& main, Design& design)
    : QObject(&main), main_(main), design_(design) {
  setObjectName(QStringLiteral("DESIGN_FILE_COMMANDS"));
}

void DesignFileCommands::AddFunctions(UserFunctions& functions) {
  auto add = [&functions](const char* name, std::function<void()> action) {
    functions[QLatin1String(name)] = [action = std::move(action)](QObject*, UserCode code) {
      if (code == UserCode::Select) action();
    };
  };
  add("SaveFile", [this] { Save(); });
  add("OpenSampleDesign", [this] { OpenSampleDesign(); });
}

void DesignFileCommands::AttachRecentMenu() {
  recentMenu_ = main_.findChild<QMenu*>(QStringLiteral("OPEN_RECENT_MENU"));
  FillRecentMenu();
}

void DesignFileCommands::Adopt(const QString& path) {
  file_.Adopt(design_, path);
  if (file_.named()) recent_.Add(file_.path());
  FillRecentMenu();
  ShowTitle();
}

SetAside DesignFileCommands::AskToSetAside(const QString& doing) {
  if (TerminationRequested() || !file_.named() || !IsModified()) return SetAside::Unchanged;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("WARNING"),
                  QStringLiteral("Save the changes to %1 before %2?").arg(file_.DisplayName(), doing),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &main_);
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (ExecUnlessEnding(box)) {
    case QMessageBox::Save: return Save() ? SetAside::Saved : SetAside::Kept;
    case QMessageBox::Discard: return SetAside::Discarded;
    default: return SetAside::Kept;
  }
}

bool DesignFileCommands::Open(const QString& path) {
  if (!main_.ReadSettingsFile(path.toStdString(), false)) return false;
  // The name read is the one a name without a dot got its ".KD$" for.
  Adopt(QString::fromStdString(SettingsFileName(path.toStdString(), false, true)));
  main_.update();
  return true;
}

void DesignFileCommands::OpenChosen() {
  if (!MaySetAside(QStringLiteral("opening another design"))) return;
  const QString path = ChooseFile({&main_, FileDialogMode::Open, QStringLiteral("Open Settings File"),
                                   QLatin1String(kSettingsFilter), QLatin1String(kSettingsSuffix), {}});
  if (!path.isEmpty()) Open(path);
}

bool DesignFileCommands::Save() { return file_.named() ? WriteTo(file_.path()) : SaveAs(); }

bool DesignFileCommands::SaveAs() {
  const QString path = ChooseFile({&main_, FileDialogMode::Save, QStringLiteral("Save Settings File"),
                                   QLatin1String(kSettingsFilter), QLatin1String(kSettingsSuffix),
                                   file_.path()});
  return !path.isEmpty() && WriteTo(path);
}

bool DesignFileCommands::WriteTo(const QString& path) {
  const FileResult result = WriteSettings(design_, path.toStdString(), false);
  if (!result.ok) {
    ShowMessage(&main_, result.message, result.caption, QMessageBox::Warning);
    return false;
  }
  Adopt(path);
  return true;
}

void DesignFileCommands::DesignMayHaveChanged() {
  if (lookPending_) return;
  lookPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        lookPending_ = false;
        ShowTitle();
      },
      Qt::QueuedConnection);
}

void DesignFileCommands::ShowTitle() {
  main_.setWindowTitle(QStringLiteral("%1[*] - Kestrand").arg(file_.DisplayName()));
  main_.setWindowModified(IsModified());
}

void DesignFileCommands::OpenSampleDesign() {
  if (!MaySetAside(QStringLiteral("opening the sample design"))) return;
  // The sample opens as a new design: saving it asks for a name of the user's own.
  if (main_.ReadCarriedDesign(QLatin1String(kSampleDesign))) Adopt({});
}

void DesignFileCommands::FillRecentMenu() {
  if (!recentMenu_) return;
  recentMenu_->clear();
  const QStringList paths = recent_.Paths();
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    QString name = QFileInfo(path).fileName();
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    item->setObjectName(QStringLiteral("RECENT_DESIGN_%1").arg(i + 1));
    item->setToolTip(path);
    item->setStatusTip(path);
    connect(item, &QAction::triggered, this, [this, path] {
      if (!MaySetAside(QStringLiteral("opening another design"))) return;
      bool opened = false;
      main_.history().Record(ChangeVerb::None, [&] { opened = Open(path); }, QStringLiteral("Open File"));
      if (!opened) {
        // A design that is gone or broken leaves the list.
        recent_.Remove(path);
        FillRecentMenu();
      }
    });
  }
  recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction(QStringLiteral("&Clear Menu"));
  clear->setObjectName(QStringLiteral("CLEAR_RECENT_DESIGNS"));
  connect(clear, &QAction::triggered, this, [this] {
    recent_.Clear();
    FillRecentMenu();
  });
  recentMenu_->menuAction()->setEnabled(!paths.isEmpty());
}

}  // namespace kestrand
