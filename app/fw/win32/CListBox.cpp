// CListBox on Win32: the real list box, holding UTF-16 text (W messages) and each entry's bytes.
#include "Win32Platform.h"

#include "CListBox.h"
#include "Win32EntryBytes.h"
#include "Win32NameText.h"

#include <cstring>
#include <string>

namespace {
int Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(::SendMessageW(hWnd, message, wParam, lParam));
}

LPARAM TextParam(const std::wstring& text) { return reinterpret_cast<LPARAM>(text.c_str()); }

// Puts bytes in as the text they show, through message, and keeps them as the new entry's own.
int Put(HWND hWnd, UINT message, WPARAM wParam, LPCSTR text) {
    std::string bytes = text != nullptr ? text : "";
    int index = Send(hWnd, message, wParam, TextParam(Win32NameText::Shown(bytes)));
    Win32EntryBytes::Keep(hWnd, index, bytes);
    return index;
}

// An entry's bytes: those kept for it, or, for an entry the list box was given otherwise, its
// text as the list's names are written (as typed text is).
bool EntryBytes(HWND hWnd, int nIndex, std::string& bytes) {
    int length = Send(hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex));
    if (length == LB_ERR)
        return false;
    if (const std::string* kept = Win32EntryBytes::Find(hWnd, nIndex)) {
        bytes = *kept;
        return true;
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    int copied = Send(hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    bytes = Win32NameText::Bytes(text, AfxGetNameEncoding());
    return true;
}
}  // namespace

BOOL CListBox::Create(DWORD dwStyle) {
    HWND hWnd = ::CreateWindowExW(0, L"LISTBOX", L"", WS_POPUP | (dwStyle & ~(WS_CHILD | WS_VISIBLE)), 0, 0, 200, 200,
                                  nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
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

int CListBox::AddString(LPCSTR text) { return Put(m_hWnd, LB_ADDSTRING, 0, text); }

int CListBox::InsertString(int nIndex, LPCSTR text) {
    return Put(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), text);
}

int CListBox::DeleteString(UINT nIndex) { return Send(m_hWnd, LB_DELETESTRING, nIndex); }

int CListBox::GetTextLen(int nIndex) const {
    std::string bytes;
    return EntryBytes(m_hWnd, nIndex, bytes) ? static_cast<int>(bytes.size()) : LB_ERR;
}

int CListBox::GetText(int nIndex, LPSTR buffer) const {
    std::string bytes;
    if (!EntryBytes(m_hWnd, nIndex, bytes))
        return LB_ERR;
    std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    return static_cast<int>(bytes.size());
}

void CListBox::GetText(int nIndex, CString& text) const {
    std::string bytes;
    EntryBytes(m_hWnd, nIndex, bytes);
    text = CString(bytes);
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) {
    std::wstring shown = Win32NameText::Shown(prefix != nullptr ? prefix : "");
    return Send(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(shown));
}
