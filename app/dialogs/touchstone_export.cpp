// app/dialogs/touchstone_export.cpp: the Touchstone export of the File menu.
#include "app/dialogs/touchstone_export.h"

#include <QFile>

#include "app/dialogs/file_dialogs.h"
#include "app/shell/messages.h"
#include "files/export_file.h"
#include "files/touchstone_writer.h"

namespace kestrand {

void ExportTouchstoneFile(QWidget* owner, const Design& design, const SweepResult& sweep,
                          const std::string& designPath) {
  const QString chosen = ChooseFile({owner, FileDialogMode::Save, QStringLiteral("Export Touchstone File"),
                                     QStringLiteral("Touchstone (*.s1p *.s2p)"), QStringLiteral("s1p"), {}});
  if (chosen.isEmpty()) return;
  const std::string path = QFile::encodeName(chosen).toStdString();
  if (!IsTouchstoneExportName(path)) {
    ShowMessage(owner, std::string("A Touchstone file's name must end in .s1p (the input reflection) or "
                                   ".s2p (the matching network)."),
                std::string("ERROR"), QMessageBox::Warning);
    return;
  }
  const TouchstoneHeader header{DesignNameForHeader(designPath), CurrentDateText()};
  const FileResult written =
      WriteExportFile(TouchstoneExportText(design, sweep, header, IsTwoPortName(path)), path);
  if (!written.ok) ShowMessage(owner, written.message, written.caption, QMessageBox::Warning);
}

}  // namespace kestrand
