// The real program with a test seam: lines on its standard input act on its windows as a user
// or the compositor would, so that a script can drive it on a Wayland display it cannot reach
// with input devices. Commands, one a line:
//   about     choose "About Tablespin..." in the main window's system menu
//   box       click "Add New Restaurant" with the name box empty ("Nothing to add.")
//   maximise  ask the compositor to maximise the top window, as the title bar's button does
//   close     close the top window, as its close button does
#include "CWinApp.h"
#include "CWnd.h"
#include "app/fw/qt/QtDialogWindow.h"
#include "resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
QtDialogWindow* MainWindow() {
    CWnd* mainWnd = AfxGetApp()->m_pMainWnd;
    return mainWnd != nullptr ? QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(mainWnd->m_hWnd)) : nullptr;
}

// The window the user would be looking at: the innermost modal one, else the main window.
QWidget* TopWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : MainWindow();
}

void Run(const std::string& command) {
    QtDialogWindow* main = MainWindow();
    if (main == nullptr)
        return;
    if (command == "about")
        main->Send(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    else if (command == "box")
        qobject_cast<QAbstractButton*>(main->Control(IDC_ADD))->click();
    else if (command == "maximise")
        TopWindow()->windowHandle()->setWindowStates(Qt::WindowMaximized);
    else if (command == "close")
        TopWindow()->close();
    else
        std::fprintf(stderr, "probe: unknown command '%s'\n", command.c_str());
}

// Commands run from the event loop, one at a time, since about and box open nested loops.
// False at the end of the input.
bool ReadCommands() {
    static std::string pending;
    char buffer[256];
    ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (count <= 0)
        return false;
    pending.append(buffer, static_cast<size_t>(count));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        std::string command = pending.substr(0, end);
        QTimer::singleShot(0, [command] { Run(command); });
    }
    return true;
}
}  // namespace

int main() {
    AfxInitToolkit();
    auto* notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] { notifier->setEnabled(ReadCommands()); });
    return AfxWinMain();
}
