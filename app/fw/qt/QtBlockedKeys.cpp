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
    if (modal == nullptr || window->type() == Qt::Popup)
        return false;
    return window != modal && !modal->isAncestorOf(window, QWindow::IncludeTransients);
}

// Qt hands a key only to a window it still has (a closed menu's is gone at once), and drops it
// for a window a box blocks; a hidden window, which cannot have the focus, takes none either.
bool TakesKeys(const QWindow* window) { return window != nullptr && window->isVisible() && !IsBlocked(window); }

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

// A key that is held waits for every key before it: it comes back from the X server in the order
// it was sent, and a key sent again that no longer finds a window that takes it (a box has opened
// meanwhile) is held once more, before the keys that came after it.
bool QtBlockedKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (!IsKey(event))
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const bool takes = TakesKeys(WindowOf(key->event));
    if ((event->response_type & 0x80) != 0 && m_inFlight > 0) {
        --m_inFlight;
        if (m_heldAgain == 0 && takes) {
            SendHeldToFocus();
            return false;
        }
        Hold(key, m_held.begin() + m_heldAgain++);
    } else {
        if (m_held.empty() && m_inFlight == 0 && takes)
            return false;
        Hold(key, m_held.end());
    }
    SendHeldToFocus();
    return true;
}

void QtBlockedKeys::Hold(const xcb_key_press_event_t* key, std::vector<xcb_key_press_event_t>::iterator at) {
    qGuiApp->installEventFilter(this);
    m_held.insert(at, *key);
}

// Once all that was sent has come back, the held keys go, in order, to the window that has the
// focus, if it takes keys; the X server hands each back as a key sent by a client.
void QtBlockedKeys::SendHeldToFocus() {
    QWindow* focus = QGuiApplication::focusWindow();
    if (m_held.empty() || m_inFlight > 0 || !TakesKeys(focus))
        return;
    const auto target = static_cast<xcb_window_t>(focus->winId());
    for (xcb_key_press_event_t key : m_held) {
        key.response_type &= ~0x80;
        key.event = target;
        key.child = XCB_NONE;
        xcb_send_event(m_connection, false, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&key));
    }
    xcb_flush(m_connection);
    m_inFlight = static_cast<int>(m_held.size());
    m_heldAgain = 0;
    m_held.clear();
    qGuiApp->removeEventFilter(this);
}

bool QtBlockedKeys::eventFilter(QObject* watched, QEvent* event) {
    const bool changed = event->type() == QEvent::FocusIn || event->type() == QEvent::WindowUnblocked;
    if (changed && qobject_cast<QWindow*>(watched) != nullptr)
        SendHeldToFocus();
    return false;
}
