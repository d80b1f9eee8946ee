// app/main_window/design_file_commands.h: the main window's file as a desktop program keeps it: the
// title bar with the file's name and the modified mark, Save, Open Recent, the sample design the
// program carries, and the question before unsaved changes to a named file would be lost.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/main_window/design_file.h"
#include "app/shell/ui_loader.h"
#include "design/design.h"

class QMenu;

namespace kestrand {

class MainWindow;

// What became of the design in force before another took its place.
enum class SetAside {
  Unchanged,  // nothing to lose: no named file, or one without unsaved changes
  Saved,      // the user had it saved
  Discarded,  // the user let the changes go
  Kept,       // the user cancelled, or the save failed: the design stays
};

// Belongs to the main window (a child object).
class DesignFileCommands : public QObject {
  Q_OBJECT

 public:
  DesignFileCommands(MainWindow& main, Design& design);

  // SaveFile (Save, Ctrl+S), OpenSampleDesign, ClearRecentDesigns; the Open Recent menu is built
  // here. Each acts on selection only.
  void AddFunctions(UserFunctions& functions);
  // Finds the Open Recent menu (OPEN_RECENT_MENU), when the definition has one, and fills it.
  void AttachRecentMenu();

  // The design in force now stands for the file at path (empty: Untitled) as it is: the title
  // follows, a named file goes first in the recent designs.
  void Adopt(const QString& path);
  // Before the design goes (closing, opening another, clearing): Save, Discard or Cancel when the
  // named file has unsaved changes; doing asks what. Once a termination signal has come nothing is
  // asked (the default settings keep the design).
  SetAside AskToSetAside(const QString& doing);
  bool MaySetAside(const QString& doing) { return AskToSetAside(doing) != SetAside::Kept; }

  // Reads the settings file at path in place of the design; a file that cannot be read shows the
  // reader's message and leaves the design and the title as they were.
  bool Open(const QString& path);
  // Open... : the question about unsaved changes, then the open dialog, then Open.
  void OpenChosen();
  // Writes the design to its file, or asks for a name when it has none; true when written.
  bool Save();
  // Asks for a name and writes the design there; true when written.
  bool SaveAs();

  // The title and the mark follow the design after the events waiting now; every change of the
  // design calls it (many at once fold into one look).
  void DesignMayHaveChanged();
  bool IsModified() const { return file_.IsModified(design_); }
  const DesignFile& file() const { return file_; }
  RecentDesigns& recent() { return recent_; }

 private:
  void ShowTitle();
  void OpenSampleDesign();
  void FillRecentMenu();
  bool WriteTo(const QString& path);

  MainWindow& main_;
  Design& design_;
  DesignFile file_;
  RecentDesigns recent_;
  QPointer<QMenu> recentMenu_;
  bool lookPending_ = false;
};

}  // namespace kestrand
