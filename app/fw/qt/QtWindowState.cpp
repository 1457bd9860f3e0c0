// The window state of the program's fixed-size windows.
#include "QtWindowState.h"

#include <QPointer>
#include <QWidget>

void QtKeepNormalState(QWidget& window) {
    if (!(window.windowState() & Qt::WindowMaximized) || window.minimumSize() != window.maximumSize())
        return;
    QPointer<QWidget> focus = window.focusWidget();
    window.hide();
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.show();
    window.activateWindow();
    if (focus != nullptr)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}
