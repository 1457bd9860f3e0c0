// The window state of the program's fixed-size windows.
#include "QtWindowState.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

void QtWindowStateChanged(QWidget& window) {
    // Into full screen and back the title bar comes and goes, and the window gets a new buffer,
    // in which Qt draws only what it thinks changed: the whole window is drawn again.
    QTimer::singleShot(0, &window, [&window] {
        for (QWidget* widget : window.findChildren<QWidget*>())
            widget->update();
    });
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
