// QtDialogWindow: the Qt window of one running CDialog. It holds the controls built from the
// dialog's template, turns the user's input into the framework's messages, and runs the modal
// loop of DoModal.
//
// What it covers:
//  [x] button clicks -> WM_COMMAND BN_CLICKED; paint -> WM_PAINT; close box, Alt+F4 -> WM_SYSCOMMAND SC_CLOSE
//  [x] the dialog manager's keys (Enter, Esc, F1, mnemonics, the system-menu keys): QtDialogKeys
//  [x] a system-menu stand-in ("&Close" plus what the program appends): Alt+Space, Shift+F10,
//      the Menu key, a right click on the background
//  [x] while a handler runs, what may run meanwhile: QtQueueRules (close requests, held-back
//      input and posted messages wait for the handler's end, in order)
//  [x] a press that an assistive tool makes during a wait (Qt's delayed click) waits too
//  [x] EndDialog hides the window at once, though its modal loop ends only when control returns to it
//  [x] the owner is blocked (and reports itself disabled) while an owned dialog or box runs
//  [x] never maximised: asked to (the title bar's button, the compositor's keys), it stays as it is
#pragma once

#include "Afx.h"
#include "QtDialogKeys.h"

#include <QDialog>
#include <QMenu>

#include <functional>
#include <utility>
#include <vector>

class CDialog;
class CWnd;
class QEventLoop;
class QPushButton;
struct DialogTemplate;

class QtDialogWindow : public QDialog {
public:
    // Builds the window and its controls from the template, hidden.
    QtDialogWindow(CDialog* pDialog, const DialogTemplate& dialogTemplate, QWidget* owner);
    ~QtDialogWindow() override;

    static QtDialogWindow* FromWidget(QWidget* widget);
    HWND Handle() { return reinterpret_cast<HWND>(static_cast<QWidget*>(this)); }

    // Controls, in template order.
    void AddControl(int nID, QWidget* control);
    QWidget* Control(int nID) const;
    // The control's identifier, or 0 when the widget is none of this window's controls.
    int ControlId(const QWidget* widget) const;
    void SetDefaultButton(QPushButton* button) { m_defaultButton = button; }
    QPushButton* DefaultButton() const { return m_defaultButton; }
    CDialog* Dialog() const { return m_pDialog; }
    // The keyboard focus to the first enabled tab stop (OnInitDialog returned TRUE).
    void FocusFirstTabStop();

    QMenu* SystemMenu() { return &m_systemMenu; }
    // Opens the system menu at globalPos (from the keyboard with its first entry highlighted) and
    // sends the command of the entry chosen.
    void OpenSystemMenu(const QPoint& globalPos, bool fromKeyboard);
    // The system menu as the platform gives it: its Close entry only.
    void ResetSystemMenu();

    // Sends a message through the dialog's message maps, then to the default processing.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues a message for Send in the modal loop. Until the window has first been drawn it
    // waits for that, so that what it starts (a message box) comes after the window appears,
    // as on Windows, where the dialog is on screen before its loop takes a posted message.
    void Post(UINT message, WPARAM wParam, LPARAM lParam);

    // Shows the window and runs its modal loop until EndModal; onShown runs inside the loop.
    int RunModal(const std::function<void()>& onShown);
    void EndModal(int nResult);
    bool IsRunning() const { return m_running && !m_ended; }

    // Owned dialogs and message boxes block their owner while they run.
    void BlockInput(bool bBlock);
    bool IsInputBlocked() const { return m_blockCount > 0; }

    // Set while a WM_PAINT is being handled: the paint context draws on the window then.
    bool IsPainting() const { return m_painting; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PostedMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    CDialog* m_pDialog;
    QtDialogWindow* m_owner = nullptr;
    std::vector<std::pair<int, QWidget*>> m_controls;
    QPushButton* m_defaultButton = nullptr;
    QMenu m_systemMenu;
    QtDialogKeys m_keys;
    QEventLoop* m_loop = nullptr;
    int m_result = IDCANCEL;
    bool m_running = false;
    bool m_ended = false;
    bool m_painting = false;
    bool m_drawn = false;
    std::vector<PostedMessage> m_waitingToBeDrawn;
    int m_blockCount = 0;
};

// The default processing of a window message (what the platform's dialog procedure does).
LRESULT QtDefWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
