// CListBox on Win32: the real list box, driven by LB_* messages.
#include "Win32Platform.h"

#include "CListBox.h"

#include <vector>

namespace {
int Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(::SendMessageA(hWnd, message, wParam, lParam));
}

LPARAM TextParam(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }
}  // namespace

BOOL CListBox::Create(DWORD dwStyle) {
    HWND hWnd = ::CreateWindowExA(0, "LISTBOX", "", WS_POPUP | (dwStyle & ~(WS_CHILD | WS_VISIBLE)), 0, 0, 200, 200, nullptr,
                                  nullptr, ::GetModuleHandleA(nullptr), nullptr);
    return Attach(hWnd);
}

int CListBox::GetCount() const { return Send(m_hWnd, LB_GETCOUNT); }

int CListBox::GetCurSel() const { return Send(m_hWnd, LB_GETCURSEL); }

// The spin handles no messages while it runs, so the new highlight is drawn here and now.
int CListBox::SetCurSel(int nSelect) {
    int result = Send(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(nSelect));
    ::UpdateWindow(m_hWnd);
    return result;
}

int CListBox::AddString(LPCSTR text) { return Send(m_hWnd, LB_ADDSTRING, 0, TextParam(text)); }

int CListBox::InsertString(int nIndex, LPCSTR text) {
    return Send(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(text));
}

int CListBox::DeleteString(UINT nIndex) { return Send(m_hWnd, LB_DELETESTRING, nIndex); }

int CListBox::GetTextLen(int nIndex) const { return Send(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)); }

int CListBox::GetText(int nIndex, LPSTR buffer) const {
    return Send(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(buffer));
}

void CListBox::GetText(int nIndex, CString& text) const {
    int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        text.Empty();
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    int copied = GetText(nIndex, buffer.data());
    text = CString(buffer.data(), copied == LB_ERR ? 0 : copied);
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) {
    return Send(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(prefix));
}
