// CWnd: a window or control of the framework, reached through its native handle.
// Shared here: handle bookkeeping, message-map dispatch and message boxes (CWnd.cpp);
// each binding implements the window operations (qt/CWnd.cpp, win32/CWnd.cpp).
#pragma once

#include "CString.h"
#include "MessageMap.h"

class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    BOOL Attach(HWND hWnd);
    HWND Detach();
    HWND GetSafeHwnd() const { return m_hWnd; }

    void SetWindowText(LPCSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    // Gives this control the keyboard focus.
    void SetFocus();
    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;
    // WM_SETICON: the big (title bar, task switcher) or small icon of a top-level window.
    void SetIcon(HICON hIcon, BOOL bBigIcon);
    // WM_SETREDRAW: while off, changes to the window are not drawn.
    void SetRedraw(BOOL bRedraw = TRUE);
    // InvalidateRect with no rectangle: the whole window is repainted, its background erased if asked.
    void Invalidate(BOOL bErase = TRUE);
    // Draws pending changes at once and makes them reach the screen before returning.
    void UpdateWindow();
    // Sends a message to this window; only WM_ICONERASEBKGND is used by the program.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues a message for a dialog window, to be dispatched through its message maps by its
    // modal loop once what is waiting has been handled (the program posts only WM_COMMAND).
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The window's own copy of its system menu (bRevert FALSE), or nullptr when it has none.
    CMenu* GetSystemMenu(BOOL bRevert);
    // Destroys a window made with a control's Create.
    BOOL DestroyWindow();
    // The native handle of the child control with this identifier, or nullptr.
    HWND GetDlgItemHandle(int nID) const;

    // A modal message box owned by this window; returns the button chosen (IDOK, IDYES, IDNO).
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);

    // Dispatches a message through the message maps. TRUE when a handler took it;
    // *pResult then holds the handler's result.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND: BN_CLICKED and menu commands go to OnCmdMsg.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // The platform's default handling of the message being dispatched.
    LRESULT Default();

    DECLARE_MESSAGE_MAP()

protected:
    // The message being dispatched, for Default().
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_currentMsg;
};

// Packs a control identifier and notification code as WM_COMMAND's wParam does.
inline WPARAM MakeCommandWParam(UINT nID, UINT nCode) {
    return static_cast<WPARAM>((nID & 0xFFFF) | ((nCode & 0xFFFF) << 16));
}

// A modal Yes/No or OK box with no owner window: the owner is not disabled while it is open.
int AfxMessageBoxNoOwner(LPCSTR text, LPCSTR caption, UINT type);
