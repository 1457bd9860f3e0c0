// CWaitCursor on Qt: the application's override cursor, put on the screen before the wait.
#include "CWaitCursor.h"

#include "QtQueueRules.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The window system gets the cursor now, as a Sleep would hand it on: painting and the
    // system's questions are served, input and posted messages wait for the handler's end.
    QtQueueRules::Wait wait;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CWaitCursor::~CWaitCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::restoreOverrideCursor();
}
