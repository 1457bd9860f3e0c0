// CWinApp on Qt: the toolkit's start-up, the icons and the 3-D look (which Qt always has).
#include "CWinApp.h"

#include "QtIcons.h"
#include "resource.h"
#include "QtTonePlayer.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>

namespace {
// Starts the tone player's connection at the user's first key, click or pointer movement, and
// then steps aside. Start-up itself loads no sound library: that, the server's connection and
// their couple of megabytes come when someone is there to spin; a spin started by that very
// key waits for the connection a moment (QtTonePlayer::Play).
class QtConnectOnFirstInput : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            QtTonePlayer::Instance().StartConnecting();
            QCoreApplication::instance()->removeEventFilter(this);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void AfxInitToolkit() {
    if (QApplication::instance() != nullptr)
        return;
    // The program reads no command line: the toolkit gets a command line of its own.
    static int argc = 1;
    static char programName[] = "tablespin";
    static char* argv[] = {programName, nullptr};
    auto* app = new QApplication(argc, argv);
    // Every window is a modal dialog; closing one must not end the others' loops.
    app->setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("tablespin"));
    static QtConnectOnFirstInput connectOnFirstInput;
    app->installEventFilter(&connectOnFirstInput);
}

BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return reinterpret_cast<HICON>(const_cast<QIcon*>(QtLoadIcon(nIDResource)));
}
