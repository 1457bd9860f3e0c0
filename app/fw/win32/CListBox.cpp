// CListBox on Win32: the real list box, driven by LB_* messages.
#include "Win32Platform.h"

#include "CListBox.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
int Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(::SendMessageA(hWnd, message, wParam, lParam));
}

LPARAM TextParam(LPCSTR text) { return reinterpret_cast<LPARAM>(text); }

// An entry's text in the system's 8-bit code page. Fetched as UTF-16 and converted here, which
// is what the list box does for an 8-bit caller anyway: Wine's conversion of LB_GETTEXT goes
// through a fixed stack buffer that entries of 512 characters or more overrun (Wine 8.0, the one
// Debian 12 ships).
bool EntryText(HWND hWnd, int nIndex, std::string& text) {
    int wideLength = static_cast<int>(::SendMessageW(hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
    if (wideLength == LB_ERR)
        return false;
    std::vector<wchar_t> wide(static_cast<size_t>(wideLength) + 1, L'\0');
    int copied = static_cast<int>(
        ::SendMessageW(hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(wide.data())));
    if (copied == LB_ERR)
        return false;
    int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, nullptr, 0, nullptr, nullptr);
    text.assign(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), copied, text.data(), length, nullptr, nullptr);
    return true;
}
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
    std::string text;
    if (!EntryText(m_hWnd, nIndex, text))
        return LB_ERR;
    std::copy(text.begin(), text.end(), buffer);
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

void CListBox::GetText(int nIndex, CString& text) const {
    std::string bytes;
    EntryText(m_hWnd, nIndex, bytes);
    text = CString(bytes);
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) {
    return Send(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(prefix));
}
