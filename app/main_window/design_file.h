// app/main_window/design_file.h: which file the design in the main window came from, whether saving
// it would write something else, and the designs opened last.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

#include "design/design.h"
#include "files/design_identity.h"

namespace kestrand {

// The design's origin: a named file, or none ("Untitled": a new design, the default settings, the
// sample). The design counts as modified while saving it would write other than the text last
// read or written, in either direction: going back to that text clears the mark again. Both texts
// are taken after the sweep's repairs, which are no change of the design.
class DesignFile {
 public:
  // The design now stands for the file at path (empty: Untitled), as it is.
  void Adopt(const Design& design, const QString& path);

  bool IsModified(const Design& design) const { return SettledSettingsText(design) != baseline_; }
  bool named() const { return !path_.isEmpty(); }
  const QString& path() const { return path_; }
  // The file's name without its folder, or "Untitled".
  QString DisplayName() const;

 private:
  QString path_;
  std::string baseline_;
};

// The last designs opened or saved, most recent first, at most eight, kept in the program's own
// settings (kestrand.ini beside the default settings file), not in any design.
class RecentDesigns {
 public:
  static constexpr int kMaxCount = 8;

  QStringList Paths() const;
  // Puts path first, taking it out further down.
  void Add(const QString& path);
  void Remove(const QString& path);
  void Clear();

 private:
  void Store(const QStringList& paths);
};

}  // namespace kestrand
