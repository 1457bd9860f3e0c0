// QtDialogKeys: the dialog manager's keys for one QtDialogWindow.
//
// What it covers:
//  [x] Enter -> the focused push button, else the default one (nothing while it is disabled)
//  [x] Esc -> IDCANCEL; Alt+F4 -> WM_SYSCOMMAND SC_CLOSE
//  [x] F1 without Shift/Ctrl/Alt -> ID_HELP to the application's main window
//  [x] Alt+Space, Shift+F10 and the Menu key open the system-menu stand-in, its first entry highlighted
//  [x] mnemonics click their button at once (Qt 6.4's shortcut clicks it after its press
//      animation); while a button has the focus a plain letter is a mnemonic too
//  [x] the window's keys (F1, Alt+F4, the system-menu keys) come before the focused control's
#pragma once

class QEvent;
class QKeyEvent;
class QObject;
class QtDialogWindow;

class QtDialogKeys {
public:
    explicit QtDialogKeys(QtDialogWindow& window) : m_window(window) {}

    // A key that reached the window itself; false for keys the dialog manager leaves alone.
    bool Handle(const QKeyEvent* event);
    // An event on one of the window's controls; true when it was the dialog manager's.
    bool FilterControlEvent(QObject* watched, QEvent* event);

private:
    void PressDefaultButton();
    bool PressPlainMnemonic(const QKeyEvent* event);
    void RequestHelp();
    void OpenSystemMenu();

    QtDialogWindow& m_window;
};
