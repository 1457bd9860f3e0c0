// CListBox on Qt: the QtListBox view and the list-box model it shows.
#include "CListBox.h"

#include "QtListBox.h"
#include "WindowStyles.h"

#include <QFontMetrics>

#include <cstring>

namespace {
// Forwards each list-box call to the QtListBox whose widget pointer m_hWnd holds. Create makes
// that view and stores the handle, so it comes before every other call. Plain queries read the
// model through Entries(), while changes and SelectString go through the view's own methods.
QtListBox* ListOf(HWND hWnd) { return QtListBox::FromWidget(reinterpret_cast<QWidget*>(hWnd)); }
}  // namespace

BOOL CListBox::Create(DWORD dwStyle) {
    if (m_hWnd != nullptr)
        return FALSE;
    auto* list = new QtListBox((dwStyle & LBS_SORT) != 0, QFontMetrics(QFont()).height());
    // The upcast comes first because ListOf reads the handle back as a QWidget*; the stored
    // address must be that of the QWidget part.
    m_hWnd = reinterpret_cast<HWND>(static_cast<QWidget*>(list));
    return TRUE;
}

int CListBox::GetCount() const { return ListOf(m_hWnd)->Entries().GetCount(); }

int CListBox::GetCurSel() const { return ListOf(m_hWnd)->Entries().GetCurSel(); }

int CListBox::SetCurSel(int nSelect) { return ListOf(m_hWnd)->SetCurSel(nSelect); }

int CListBox::AddString(LPCSTR text) { return ListOf(m_hWnd)->AddString(text ? text : ""); }

int CListBox::InsertString(int nIndex, LPCSTR text) { return ListOf(m_hWnd)->InsertString(nIndex, text ? text : ""); }

int CListBox::DeleteString(UINT nIndex) { return ListOf(m_hWnd)->DeleteString(static_cast<int>(nIndex)); }

int CListBox::GetTextLen(int nIndex) const { return ListOf(m_hWnd)->Entries().GetTextLen(nIndex); }

int CListBox::GetText(int nIndex, LPSTR buffer) const {
    const CListBoxModel& entries = ListOf(m_hWnd)->Entries();
    if (nIndex < 0 || nIndex >= entries.GetCount())
        return LB_ERR;
    const std::string& text = entries.GetText(nIndex);
    // The terminating zero is copied but not counted: "abc" writes 4 bytes and returns 3, so the
    // buffer needs one byte more than the text's length.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

void CListBox::GetText(int nIndex, CString& text) const {
    const CListBoxModel& entries = ListOf(m_hWnd)->Entries();
    if (nIndex < 0 || nIndex >= entries.GetCount())
        text.Empty();
    else
        text = CString(entries.GetText(nIndex));
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) {
    return ListOf(m_hWnd)->SelectString(nStartAfter, prefix ? prefix : "");
}
