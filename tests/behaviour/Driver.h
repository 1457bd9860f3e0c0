// The behaviour suite's view of a running dialog: what a user can do to it and see of it.
// Written once; each binding implements it (qt/QtDriver.cpp, win32/Win32Driver.cpp), so the same
// suite runs against the Qt binding offscreen and against the Win32 binding under Wine.
//
// Scripts run inside a dialog's modal loop. An action that opens a nested dialog (the About box)
// returns only when that dialog has closed, so the nested dialog's script is queued first with
// WhenDialogOpens. Message boxes do not open windows in the suite: RecordingMessageBoxes answers them.
#pragma once

#include "fw/CDialog.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Key codes are the Windows virtual-key codes; letters are their capitals ('A').
enum DriverKey : unsigned {
    KeyBackspace = 0x08,
    KeyTab = 0x09,
    KeyEnter = 0x0D,
    KeyEscape = 0x1B,
    KeySpace = 0x20,
    KeyPageUp = 0x21,
    KeyPageDown = 0x22,
    KeyEnd = 0x23,
    KeyHome = 0x24,
    KeyUp = 0x26,
    KeyDown = 0x28,
    KeyF1 = 0x70,
    KeyF4 = 0x73,
};
enum DriverModifier : unsigned { ModNone = 0, ModShift = 1, ModCtrl = 2, ModAlt = 4 };

class Driver {
public:
    using Script = std::function<void(Driver&)>;

    struct MenuItem {
        bool separator;
        UINT id;           // 0 for a separator
        std::string text;  // with its '&' mnemonic marker
    };

    virtual ~Driver() = default;

    // The driver of this binding.
    static Driver& Get();

    // Queues a script for the next dialog whose modal loop starts. When the script returns and
    // that dialog is still open, the driver ends it with EndDialog(IDCANCEL), bypassing OnCancel.
    void WhenDialogOpens(Script script) { m_scripts.push_back(std::move(script)); }
    // WhenDialogOpens(script), then dlg.DoModal(); returns DoModal's result.
    INT_PTR RunModal(CDialog& dlg, Script script);

    // The dialog the script acts on: the innermost running one.
    CDialog& Dialog() const { return *CDialog::GetActiveDialog(); }
    bool IsDialogOpen(UINT templateId) const;

    // Input, as a user gives it; each returns when the program has handled it.
    virtual void Click(int controlId) = 0;                      // mouse click on a control
    virtual void ClickListEntry(int controlId, int index) = 0;  // mouse click on a list entry's text
    virtual void PressKey(unsigned key, unsigned modifiers = ModNone) = 0;  // to the focused window
    virtual void Type(const std::string& text) = 0;             // characters (UTF-8) into the focused control
    virtual void ClickCloseBox() = 0;                           // the title bar's close button
    virtual void ChooseSystemMenuItem(UINT id) = 0;             // via the window's system menu
    virtual void SendSysCommand(UINT command) = 0;              // WM_SYSCOMMAND with this identifier

    // Input that arrives while the program is busy in a handler (a spin's pause): queued as the
    // platform queues a user's input, without waiting for the program to handle it.
    virtual void QueueKey(unsigned key) = 0;     // to the focused window; letters type themselves
    virtual void QueueClick(int controlId) = 0;  // mouse click on a control
    virtual void QueueCloseRequest() = 0;        // the close box, through the window manager

    // What the user sees: texts and entries as the program's bytes (what it would save), and
    // as the letters drawn (in UTF-8), which is what a list shared by both programs must match.
    virtual std::string Text(int controlId) const = 0;
    virtual std::string ShownText(int controlId) const = 0;
    virtual bool IsEnabled(int controlId) const = 0;
    virtual bool IsChecked(int controlId) const = 0;
    virtual int FocusedControl() const = 0;  // control identifier, or 0
    virtual std::vector<std::string> ListEntries(int controlId) const = 0;
    virtual std::vector<std::string> ShownListEntries(int controlId) const = 0;
    // A check list's entries' check boxes, in order.
    virtual std::vector<bool> ListChecks(int controlId) const = 0;
    virtual int ListSelection(int controlId) const = 0;  // LB_ERR when none
    virtual std::vector<MenuItem> SystemMenu() const = 0;
    virtual std::string WindowTitle() const = 0;

protected:
    Driver() { CDialog::SetShownHook(&Driver::OnShown); }

    // The binding's part of running a script: readies the dialog for input (it has just been shown),
    // handles every event waiting as the modal loop would, and tells whether a dialog is still up.
    virtual void PrepareForScript(CDialog&) {}
    virtual void Settle() = 0;
    virtual bool IsShowing(const CDialog& dialog) const = 0;

private:
    static void OnShown(CDialog* pDialog);
    void RunScript(CDialog& dialog);

    std::deque<Script> m_scripts;
    std::vector<CDialog*> m_scripted;  // dialogs whose scripts are running, outermost first
};
