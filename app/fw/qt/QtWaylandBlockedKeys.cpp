// QtWaylandBlockedKeys: the keys the compositor sends to a blocked window, given to its box.
#include "QtWaylandBlockedKeys.h"

#include <QGuiApplication>
#include <QWindow>
#include <private/qguiapplication_p.h>

void QtWaylandBlockedKeys::Install() {
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    // Qt keeps it for the application's life, and handles the events it does not take itself.
    static QtWaylandBlockedKeys keys;
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&keys);
}

// A key for a window that a box blocks is the innermost box's, as Windows hands it to the window
// that has the focus when it is read; the box's own windows (its menu) and popups are not blocked.
bool QtWaylandBlockedKeys::sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) {
    if (event->type == QWindowSystemInterfacePrivate::Key) {
        auto* key = static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event);
        QWindow* box = QGuiApplication::modalWindow();
        if (key->window != nullptr && box != nullptr && QGuiApplicationPrivate::instance()->isWindowBlocked(key->window))
            key->window = box;
    }
    return QWindowSystemEventHandler::sendEvent(event);
}
