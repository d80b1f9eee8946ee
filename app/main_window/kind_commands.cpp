// app/main_window/kind_commands.cpp: icons of the Add menu and shortcut tips of the kind buttons.
#include "app/main_window/kind_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStyle>
#include <QWidget>

#include "app/main_window/kind_icons.h"
#include "app/shell/ui_loader.h"

namespace kestrand {
namespace {

bool PutsInAKind(const QObject* control) {
  return control->property(kUserFunctionProperty).toString() == QLatin1String("ChangeCompType");
}

}  // namespace

void DressKindMenuItems(QWidget& window) {
  const int side = window.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &window);
  const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
  for (QAction* item : window.findChildren<QAction*>()) {
    if (!PutsInAKind(item)) continue;
    bool isNumber = false;
    const int code = item->property(kButtonValueProperty).toInt(&isNumber);
    if (!isNumber) continue;
    // The strip's symbols are taller than wide: two to three, as a slot.
    item->setIcon(KindIcon(static_cast<ComponentKind>(code), QSize(side * 2 / 3 + 1, side), window));
    const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
    if (shortcut.isEmpty()) continue;
    for (QAbstractButton* button : buttons) {
      if (!PutsInAKind(button) || button->property(kButtonValueProperty).toInt() != code) continue;
      button->setToolTip(QStringLiteral("%1 (%2)").arg(button->toolTip(), shortcut));
    }
  }
}

}  // namespace kestrand
