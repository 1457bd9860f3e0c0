// QtMenuRefusal: a menu closed unseen by the window system stays open.
#include "QtMenuRefusal.h"

#include <QCloseEvent>
#include <QMenu>
#include <QWindow>

QtMenuRefusal::QtMenuRefusal(QMenu& menu) : m_menu(menu) { m_menu.installEventFilter(this); }

QtMenuRefusal::~QtMenuRefusal() { m_menu.removeEventFilter(this); }

// The menu is on the screen once it is painted in a window the window system shows; the window
// system closes it with a close event, where the user's Esc or choice only hides it.
bool QtMenuRefusal::eventFilter(QObject*, QEvent* event) {
    const QWindow* window = m_menu.windowHandle();
    if (event->type() == QEvent::Paint && window != nullptr && window->isExposed())
        m_seen = true;
    if (event->type() != QEvent::Close || m_seen)
        return false;
    event->ignore();
    return true;
}
