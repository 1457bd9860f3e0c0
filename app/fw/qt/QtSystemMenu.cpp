// QtSystemMenu: the system-menu stand-in, opened by the keyboard or the mouse.
#include "QtSystemMenu.h"

#include "QtMenuRefusal.h"

#include <QAction>
#include <QMenu>

namespace {
QAction* FirstEntry(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            return action;
    return nullptr;
}
}  // namespace

QAction* QtRunSystemMenu(QMenu& menu, const QPoint& at, bool fromKeyboard) {
    // The menu keeps the highlight it is given before it opens, and reports it once it is open.
    menu.setActiveAction(fromKeyboard ? FirstEntry(menu) : nullptr);
    // Keys typed at once after the one that opened it are the menu's, even where the window
    // system refuses it.
    QtMenuRefusal refusal(menu);
    return menu.exec(at);
}
