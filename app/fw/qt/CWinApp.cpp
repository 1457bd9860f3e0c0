// CWinApp on Qt: the toolkit's start-up, the icons and the 3-D look (which Qt always has).
#include "CWinApp.h"

#include "QtIcons.h"
#include "resource.h"
#include "QtTonePlayer.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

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
    if (const QIcon* icon = QtLoadIcon(IDR_MAINFRAME))
        QApplication::setWindowIcon(*icon);
    // The sound server is sought once the first window is up, so that start-up does not wait on it.
    QTimer::singleShot(0, [] { QtTonePlayer::Instance().StartConnecting(); });
}

BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return reinterpret_cast<HICON>(const_cast<QIcon*>(QtLoadIcon(nIDResource)));
}
