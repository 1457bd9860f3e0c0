// QtMenuRefusal: a menu closed unseen by the window system stays open.
#include "QtMenuRefusal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWindow>

// Only a Wayland compositor refuses a menu; elsewhere the menu runs as Qt has it.
QtMenuRefusal::QtMenuRefusal(QMenu& menu) : m_menu(menu) {
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        QCoreApplication::instance()->installEventFilter(this);
}

QtMenuRefusal::~QtMenuRefusal() { QCoreApplication::instance()->removeEventFilter(this); }

namespace {
bool IsInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}
}  // namespace

// The menu is on the screen once its window is shown (exposed) by the window system. It closes
// itself (Esc, a choice, a click elsewhere) only while it handles a key or the mouse: each of
// those is handed to it here, to know when. Any other close of its window is the window
// system's.
bool QtMenuRefusal::eventFilter(QObject* watched, QEvent* event) {
    const QWindow* window = m_menu.windowHandle();
    if (watched == &m_menu && event->type() == QEvent::Paint && window != nullptr && window->isExposed())
        m_seen = true;
    if (watched == &m_menu && IsInput(event) && !m_handlingInput) {
        m_handlingInput = true;
        QCoreApplication::sendEvent(&m_menu, event);
        m_handlingInput = false;
        return true;
    }
    if (watched != window || window == nullptr || event->type() != QEvent::Close || m_handlingInput)
        return false;
    if (m_seen || window->isExposed())
        return false;
    event->ignore();
    return true;
}
