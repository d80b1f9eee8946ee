// app/dialogs/file_dialogs.cpp: QFileDialog for the dialogs' file commands, and the replaceable function.
#include "app/dialogs/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/shell/termination.h"

namespace kestrand {
namespace {

// The folder of the last file picked in this run, so that a table saved next to a load file is
// one step away.
QString& LastDirectory() {
  static QString directory;
  return directory;
}

QString StartDirectory() {
  if (!LastDirectory().isEmpty() && QDir(LastDirectory()).exists()) return LastDirectory();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

// An instance rather than the static functions: only it adds the default suffix before the
// overwrite question is asked.
QString AskWithQFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(request.owner, request.caption, StartDirectory(), request.filter);
  const bool save = request.mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.proposed.isEmpty()) dialog.selectFile(request.proposed);
  if (ExecUnlessEnding(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString path = dialog.selectedFiles().first();
  LastDirectory() = QFileInfo(path).absolutePath();
  return path;
}

FileDialogFunction& InForce() {
  static FileDialogFunction function = AskWithQFileDialog;
  return function;
}

}  // namespace

QString ChooseFile(const FileDialogRequest& request) { return InForce()(request); }

FileDialogFunction SetFileDialogFunction(FileDialogFunction function) {
  FileDialogFunction previous = std::move(InForce());
  InForce() = function ? std::move(function) : FileDialogFunction(AskWithQFileDialog);
  return previous;
}

}  // namespace kestrand
