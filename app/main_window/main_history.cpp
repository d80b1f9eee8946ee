// app/main_window/main_history.cpp: the main window's part in undo and redo: the Edit menu's items
// and keys, and showing a design that was set back or forward.
#include <QAction>

#include "app/main_window/chart_window.h"
#include "app/main_window/design_history.h"
#include "app/main_window/main_window.h"
#include "app/main_window/value_area.h"

namespace kestrand {

void MainWindow::ConnectHistory() {
  history_->ShowIn(findChild<QAction*>(QStringLiteral("UNDO")), findChild<QAction*>(QStringLiteral("REDO")));
  history_->TakeUndoKeysFrom(this);
  connect(history_, &DesignHistory::Restored, this, [this] { ShowRestoredDesign(); });
}

void MainWindow::ShowRestoredDesign() {
  ShowDesignValues();
  SelectComponent(design_, design_.selectedSlot, hooks_);
  // Any slot may hold another component, not only the two the selection repaints.
  hooks_.stripChanged();
  BringControlsInLine();
  // The grid, the colours and the overlays may have changed as well as the network.
  RequestFullRedraw();
}

}  // namespace kestrand
