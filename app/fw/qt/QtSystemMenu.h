// QtSystemMenu: how the system-menu stand-in of a dialog opens and closes.
#pragma once

#include <QPoint>

class QAction;
class QMenu;

// Runs `menu` at `at` (global coordinates) until it closes; returns the chosen entry, or nullptr.
// Opened from the keyboard, the menu highlights its first entry, as Windows' menus do, so that a
// screen reader reads it and Enter chooses it; opened by the mouse, nothing is highlighted.
QAction* QtRunSystemMenu(QMenu& menu, const QPoint& at, bool fromKeyboard);
