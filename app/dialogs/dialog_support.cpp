// app/dialogs/dialog_support.cpp: loading, binding and opening of the dialogs.
#include "app/dialogs/dialog_support.h"

#include <QDialog>
#include <algorithm>
#include <QGuiApplication>
#include <QScreen>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "app/dialogs/help_window.h"
#include "app/main_window/chart_window.h"
#include "app/main_window/main_window.h"
#include "app/shell/messages.h"
#include "app/shell/ui_loader.h"

namespace kestrand {

QDialog* LoadDialog(MainWindow& main, const QString& definition, int helpContext) {
  LoadedWindow loaded = LoadWindowDefinition(definition, &main);
  auto* dialog = qobject_cast<QDialog*>(loaded.window);
  QString error = loaded.error;
  if (loaded.window && !dialog) error = QStringLiteral("The window definition %1 is not a dialog.").arg(definition);
  if (dialog) error = BindUserFunctions(dialog, definition, main.userFunctions());
  if (!error.isEmpty()) {
    delete loaded.window;
    ShowMessage(&main, error, QStringLiteral("ERROR"), QMessageBox::Critical);
    return nullptr;
  }
  // Enter always means the default button (OK), whichever button has the focus.
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (!button->isDefault()) button->setAutoDefault(false);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), dialog);
  QWidget* owner = &main;
  QObject::connect(help, &QShortcut::activated, dialog, [helpContext, owner] { DisplayHelp(helpContext, owner); });
  return dialog;
}

namespace {

void ShowInFront(QDialog* dialog, QWidget* focus) {
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  if (focus) focus->setFocus(Qt::OtherFocusReason);
}

QRect SizedFrame(QDialog* dialog) {
  dialog->adjustSize();
  dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
  return QRect(QPoint(0, 0), dialog->size());
}

}  // namespace

void OpenCentred(QDialog* dialog, QWidget* main, QWidget* focus) {
  QRect placed = SizedFrame(dialog);
  placed.moveCenter(main->frameGeometry().center());
  dialog->move(placed.topLeft());
  ShowInFront(dialog, focus);
}

void OpenBesideChart(QDialog* dialog, MainWindow& main, QWidget* focus) {
  QRect placed = SizedFrame(dialog);
  const QWidget* chart = main.chart();
  const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
  if (!chart || !screen) {
    OpenCentred(dialog, &main, focus);
    return;
  }
  const QRect available = screen->availableGeometry();
  const QRect chartArea(chart->mapToGlobal(QPoint(0, 0)), chart->size());
  placed.moveTopLeft(QPoint(chartArea.right() + 1, chartArea.top()));
  if (placed.right() > available.right()) placed.moveRight(available.right());
  if (placed.bottom() > available.bottom()) placed.moveBottom(available.bottom());
  placed.moveLeft(std::max(placed.left(), available.left()));
  placed.moveTop(std::max(placed.top(), available.top()));
  dialog->move(placed.topLeft());
  ShowInFront(dialog, focus);
}

}  // namespace kestrand
