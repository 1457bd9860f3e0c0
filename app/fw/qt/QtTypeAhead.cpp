// QtTypeAhead: keys typed ahead of a box, given to the box.
#include "QtTypeAhead.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {
QtTypeAhead* g_innermost = nullptr;
}  // namespace

QtTypeAhead::QtTypeAhead(QWidget& box) : m_box(box), m_outer(g_innermost) {
    g_innermost = this;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

QtTypeAhead::~QtTypeAhead() {
    g_innermost = m_outer;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool QtTypeAhead::IsElsewhere(const QObject* watched) const {
    if (const auto* widget = qobject_cast<const QWidget*>(watched))
        return widget->window() != &m_box && widget->window()->windowType() != Qt::Popup;
    // Until the box has a native window, windowHandle() is null, so a QWindow that is no popup
    // counts as elsewhere.
    if (const auto* window = qobject_cast<const QWindow*>(watched))
        return window != m_box.windowHandle() && window->type() != Qt::Popup;
    return false;
}

void QtTypeAhead::Forward(const QKeyEvent& key) {
    QWindow* target = m_box.windowHandle();
    // The key is dropped here, since eventFilter consumes it either way.
    if (target == nullptr)
        return;
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                   key.nativeModifiers(), key.text(), key.isAutoRepeat(), static_cast<quint16>(key.count()));
    // This send passes through eventFilter again, but IsElsewhere is false for the box's own
    // window, so the key is not forwarded twice.
    QCoreApplication::sendEvent(target, &copy);
}

// Another window's keys are the box's until the box is first active, and for as long as the box
// blocks that window: the window system may still send it keys typed before the box had the
// keyboard, which the blocked window would drop.
bool QtTypeAhead::TakesKeysOf(const QObject* watched) const {
    if (!IsElsewhere(watched))
        return false;
    return !m_done || (m_box.windowHandle() != nullptr && QGuiApplication::modalWindow() == m_box.windowHandle());
}

bool QtTypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (g_innermost != this)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        m_done = m_done || watched == &m_box;
        return false;
    case QEvent::MouseButtonPress:
        m_done = m_done || IsElsewhere(watched);
        return false;
    case QEvent::ShortcutOverride:
        if (!TakesKeysOf(watched))
            return false;
        event->accept();  // no shortcut of the window behind: the key comes as a press, below
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!TakesKeysOf(watched))
            return false;
        Forward(*static_cast<QKeyEvent*>(event));
        return true;
    default:
        return false;
    }
}
