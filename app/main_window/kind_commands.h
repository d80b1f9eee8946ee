// app/main_window/kind_commands.h: the Add menu beside the kind buttons: its items show the kinds'
// symbols, and each button's tip names the shortcut of the item that puts in the same kind.
#pragma once

class QWidget;

namespace kestrand {

// For every menu item of window bound to ChangeCompType: the symbol of its kind as its icon, and
// its shortcut added to the tip of the kind button with the same kind code ("Series inductor
// (Ctrl+1)").
void DressKindMenuItems(QWidget& window);

}  // namespace kestrand
