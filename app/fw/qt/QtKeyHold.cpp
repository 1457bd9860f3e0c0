// QtKeyHold: the keys between a menu's end and its command's start.
#include "QtKeyHold.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

QtKeyHold::QtKeyHold(const QWidget& menu) : m_menu(menu) { QCoreApplication::instance()->installEventFilter(this); }

QtKeyHold::~QtKeyHold() {
    Release();
    Deliver();
}

void QtKeyHold::Release() {
    if (!m_holding)
        return;
    m_holding = false;
    QCoreApplication::instance()->removeEventFilter(this);
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void QtKeyHold::customEvent(QEvent*) { Deliver(); }

namespace {
bool TakesKeys(const QWindow* window) { return window != nullptr && window->isVisible() && window->type() != Qt::Popup; }
}  // namespace

// As Windows hands queued keys to the window that has the focus when they are read: the focus
// window, unless it is the closed menu's, which may still be reported for a moment; else the
// window the key came to, or the menu's owner. A window that does not have the focus yet (the
// About box with no window manager) takes them from the one that does through its QtTypeAhead.
QWindow* QtKeyHold::Receiver(QWindow* cameTo) const {
    if (TakesKeys(QGuiApplication::focusWindow()))
        return QGuiApplication::focusWindow();
    if (TakesKeys(cameTo))
        return cameTo;
    const QWidget* owner = m_menu.parentWidget();
    return owner != nullptr ? owner->window()->windowHandle() : nullptr;
}

void QtKeyHold::Deliver() {
    std::vector<std::pair<QPointer<QWindow>, std::unique_ptr<QKeyEvent>>> held = std::move(m_held);
    m_held.clear();
    for (auto& [window, key] : held)
        if (QWindow* receiver = Receiver(window.data()))
            QCoreApplication::sendEvent(receiver, key.get());
}

// Keys reach a window before its widgets: held there, no widget sees them. Those that come to
// the menu's own window once it is hidden are held too: the keyboard was the menu's when they were
// typed.
bool QtKeyHold::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr || m_menu.isVisible())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    m_held.emplace_back(window, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(),
                                                            key->nativeScanCode(), key->nativeVirtualKey(),
                                                            key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                                                            static_cast<quint16>(key->count())));
    return true;
}
