// CListBox on the null binding: the portable list-box model stands in for the window.
#include "CListBox.h"

#include "CListBoxModel.h"
#include "WindowStyles.h"

#include <cstring>

namespace {
// The handle is the address of the model itself, so this cast holds only from Create until
// DestroyWindow deletes the model.
CListBoxModel& ModelOf(HWND hWnd) { return *reinterpret_cast<CListBoxModel*>(hWnd); }
}  // namespace

const CNameOrder& AfxGetNameOrder() { return CNameOrder::Plain(); }

BOOL CListBox::Create(DWORD dwStyle) {
    // CWnd::DestroyWindow later deletes this model through the handle. Of the style bits, only
    // LBS_SORT has an effect here.
    return Attach(reinterpret_cast<HWND>(new CListBoxModel((dwStyle & LBS_SORT) != 0)));
}

int CListBox::GetCount() const { return ModelOf(m_hWnd).GetCount(); }

int CListBox::GetCurSel() const { return ModelOf(m_hWnd).GetCurSel(); }

int CListBox::SetCurSel(int nSelect) { return ModelOf(m_hWnd).SetCurSel(nSelect); }

int CListBox::AddString(LPCSTR text) { return ModelOf(m_hWnd).AddString(text); }

int CListBox::InsertString(int nIndex, LPCSTR text) { return ModelOf(m_hWnd).InsertString(nIndex, text); }

int CListBox::DeleteString(UINT nIndex) { return ModelOf(m_hWnd).DeleteString(static_cast<int>(nIndex)); }

int CListBox::GetTextLen(int nIndex) const { return ModelOf(m_hWnd).GetTextLen(nIndex); }

int CListBox::GetText(int nIndex, LPSTR buffer) const {
    int length = GetTextLen(nIndex);
    // The extra byte is the terminating null: "abc" has length 3 and copies 4 bytes, so the buffer
    // needs room for GetTextLen plus one. On LB_ERR the buffer stays untouched.
    if (length != LB_ERR)
        std::memcpy(buffer, ModelOf(m_hWnd).GetText(nIndex).c_str(), static_cast<size_t>(length) + 1);
    return length;
}

void CListBox::GetText(int nIndex, CString& text) const {
    // Unlike the buffer overload, LB_ERR here empties what text held before.
    text = GetTextLen(nIndex) == LB_ERR ? CString() : CString(ModelOf(m_hWnd).GetText(nIndex));
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) { return ModelOf(m_hWnd).SelectString(nStartAfter, prefix); }
