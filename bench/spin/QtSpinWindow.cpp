// Finding the Linux program's main window and its Spin button.
#include "QtSpinWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

// Both lookups compare the exact title or caption, ampersand included, and give nullptr when
// nothing matches; settling polls the event queue against a clock.
QWidget* QtMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == "Tablespin")
            return widget;
    return nullptr;
}

QAbstractButton* QtSpinButton(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->text() == "&Spin The Tablespin")
            return button;
    return nullptr;
}

void QtSettleOnDisplay() {
    QElapsedTimer settle;
    settle.start();
    // The 10 ms caps one pass, so a busy queue can't hold up the check of the 500 ms.
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
