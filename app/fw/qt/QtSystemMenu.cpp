// QtSystemMenu: the system-menu stand-in, opened by the keyboard or the mouse.
#include "QtSystemMenu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
QAction* FirstEntry(const QMenu& menu) {
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            return action;
    return nullptr;
}
}  // namespace

QAction* QtRunSystemMenu(QMenu& menu, const QPoint& at, bool fromKeyboard) {
    // Highlighted once the menu is up: a screen reader hears of the highlight only in a menu it
    // has seen open, and the menu forgets a highlight given before it opens.
    if (fromKeyboard)
        QTimer::singleShot(0, &menu, [&menu] {
            if (menu.isVisible() && menu.activeAction() == nullptr)
                menu.setActiveAction(FirstEntry(menu));
        });
    return menu.exec(at);
}
