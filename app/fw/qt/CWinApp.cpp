// CWinApp on Qt: the toolkit's start-up, the icons and the 3-D look (which Qt always has).
#include "CWinApp.h"

#include "QtBlockedKeys.h"
#include "QtIcons.h"
#include "QtWaylandBlockedKeys.h"

#include <QApplication>
#include <QIcon>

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
    QtBlockedKeys::Install();
    QtWaylandBlockedKeys::Install();
}

BOOL CWinApp::Enable3dControlsStatic() { return TRUE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return reinterpret_cast<HICON>(const_cast<QIcon*>(QtLoadIcon(nIDResource)));
}
