// QtBlockedKeys: the keys the X server sends to a blocked window, held and sent again to the focus.
#include "QtBlockedKeys.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {
// As Qt decides whether a window takes keys while a modal box is up: the box itself, the windows
// that are its own (its menu) and popups do; the others (the window behind it) do not.
bool IsBlocked(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal == nullptr || window == nullptr || window->type() == Qt::Popup)
        return false;
    return window != modal && !modal->isAncestorOf(window, QWindow::IncludeTransients);
}

QWindow* WindowOf(xcb_window_t id) {
    for (QWindow* window : QGuiApplication::allWindows())
        if (window->handle() != nullptr && window->winId() == id)
            return window;
    return nullptr;
}

bool IsKey(const xcb_generic_event_t* event) {
    const auto type = event->response_type & ~0x80;
    return type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE;
}
}  // namespace

void QtBlockedKeys::Install() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return;
    auto* keys = new QtBlockedKeys(qGuiApp);
    keys->m_connection = x11->connection();
    qGuiApp->installNativeEventFilter(keys);
}

// A key that comes back from being sent again goes its way: the focus was in a window that takes
// keys when it was sent. While keys are held or on their way back, the keys after them wait too.
bool QtBlockedKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (!IsKey(event))
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const bool cameBack = (event->response_type & 0x80) != 0 && m_inFlight > 0;
    if (cameBack) {
        --m_inFlight;
        return false;
    }
    if (m_held.empty() && m_inFlight == 0 && !IsBlocked(WindowOf(key->event)))
        return false;
    Hold(*key);
    SendHeldToFocus();
    return true;
}

void QtBlockedKeys::Hold(const xcb_key_press_event_t& key) {
    if (m_held.empty())
        qGuiApp->installEventFilter(this);
    m_held.push_back(key);
}

// The X server hands them back in the order they were sent, each as a key sent by a client,
// to the window that now has the focus.
void QtBlockedKeys::SendHeldToFocus() {
    QWindow* focus = QGuiApplication::focusWindow();
    if (m_held.empty() || focus == nullptr || IsBlocked(focus))
        return;
    const auto target = static_cast<xcb_window_t>(focus->winId());
    for (xcb_key_press_event_t key : m_held) {
        key.response_type &= ~0x80;
        key.event = target;
        key.child = XCB_NONE;
        xcb_send_event(m_connection, false, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
        ++m_inFlight;
    }
    xcb_flush(m_connection);
    m_held.clear();
    qGuiApp->removeEventFilter(this);
}

bool QtBlockedKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool changed = event->type() == QEvent::FocusIn || event->type() == QEvent::WindowUnblocked;
    if (changed && qobject_cast<QWindow*>(watched) != nullptr)
        SendHeldToFocus();
    return false;
}
