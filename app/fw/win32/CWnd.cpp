// CWnd on Win32: each window operation is the USER32 call of the same name on m_hWnd.
#include "Win32Platform.h"

#include "CMenu.h"
#include "CWnd.h"
#include "Win32NameText.h"
#include "Win32ProgramIcon.h"

#include <string>
#include <vector>

// Window text is UTF-16; a name's bytes are shown as the list box shows them, and text read
// back (what the user typed) becomes bytes in the list's encoding (Win32NameText).
void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextW(m_hWnd, Win32NameText::Shown(text != nullptr ? text : "").c_str());
}

void CWnd::GetWindowText(CString& text) const {
    int length = ::GetWindowTextLengthW(m_hWnd);
    std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
    int copied = ::GetWindowTextW(m_hWnd, wide.data(), length + 1);
    wide.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    text = CString(Win32NameText::Bytes(wide, AfxGetNameEncoding()));
}

int CWnd::GetWindowTextLength() const {
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

// In a dialog, through the dialog manager, which also moves the default button with the focus.
void CWnd::SetFocus() {
    HWND dialog = ::GetParent(m_hWnd);
    if (dialog != nullptr)
        ::SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWnd), TRUE);
    else
        ::SetFocus(m_hWnd);
}

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(CRect* rect) const {
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    *rect = {client.left, client.top, client.right, client.bottom};
}

namespace {
// The title bar's icon drawn from the resource's own small picture: LoadIcon gives the large
// one, which the system would scale down. The program's icon has its own (Win32ProgramIcon);
// another gets one copy per icon, kept for the process's life.
HICON SmallPictureOf(HICON hIcon) {
    if (hIcon == Win32ProgramIcon::Large() && Win32ProgramIcon::Small() != nullptr)
        return Win32ProgramIcon::Small();
    static HICON s_source = nullptr;
    static HICON s_small = nullptr;
    if (hIcon != s_source) {
        s_source = hIcon;
        s_small = static_cast<HICON>(::CopyImage(hIcon, IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                                 ::GetSystemMetrics(SM_CYSMICON), LR_COPYFROMRESOURCE));
    }
    return s_small != nullptr ? s_small : hIcon;
}
}  // namespace

// An icon the window has already (the program's, given as the window was made) is not set
// again: the system would only hand the same pictures to the screen once more.
void CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    HICON shown = bBigIcon || hIcon == nullptr ? hIcon : SmallPictureOf(hIcon);
    WPARAM size = bBigIcon ? ICON_BIG : ICON_SMALL;
    if (shown != nullptr && reinterpret_cast<HICON>(::SendMessageW(m_hWnd, WM_GETICON, size, 0)) == shown)
        return;
    ::SendMessageA(m_hWnd, WM_SETICON, size, reinterpret_cast<LPARAM>(shown));
}

void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0); }

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
    ::GdiFlush();
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// Like the framework's temporary objects, the returned menu is valid until the next call.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) {
    static CMenu systemMenu;
    systemMenu.m_hMenu = ::GetSystemMenu(m_hWnd, bRevert);
    return systemMenu.m_hMenu != nullptr ? &systemMenu : nullptr;
}

BOOL CWnd::DestroyWindow() {
    BOOL destroyed = ::DestroyWindow(m_hWnd);
    if (destroyed)
        m_hWnd = nullptr;
    return destroyed;
}

HWND CWnd::GetDlgItemHandle(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

// Dialog windows have DefDlgProc as their window procedure, which calls back into the dialog
// procedure; the default processing of a message from inside a handler is therefore the plain
// window's. SC_CLOSE there becomes WM_CLOSE, which DefDlgProc turns into IDCANCEL.
LRESULT CWnd::Default() {
    return ::DefWindowProcA(m_hWnd, m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}
