// A null binding for the fuzz targets: the list box over the portable list-box model and the
// few framework pieces the list file's code reaches, with no user-interface toolkit at all.
// Message boxes are answered OK at once; the application name is fixed.
#include "Globals.h"
#include "fw/CListBox.h"
#include "fw/CListBoxModel.h"
#include "fw/MessageBoxService.h"
#include "fw/WindowStyles.h"

#include <cstring>

CString g_strIniPath;

LPCSTR AfxGetAppName() { return "tablespin"; }

int CMessageBoxService::Show(CWnd*, LPCSTR, LPCSTR, UINT) { return IDOK; }

namespace {
CListBoxModel& ModelOf(HWND hWnd) { return *reinterpret_cast<CListBoxModel*>(hWnd); }
}  // namespace

BOOL CListBox::Create(DWORD dwStyle) {
    return Attach(reinterpret_cast<HWND>(new CListBoxModel((dwStyle & LBS_SORT) != 0)));
}

BOOL CWnd::DestroyWindow() {
    delete &ModelOf(Detach());
    return TRUE;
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
    if (length != LB_ERR)
        std::memcpy(buffer, ModelOf(m_hWnd).GetText(nIndex).c_str(), static_cast<size_t>(length) + 1);
    return length;
}

void CListBox::GetText(int nIndex, CString& text) const {
    text = GetTextLen(nIndex) == LB_ERR ? CString() : CString(ModelOf(m_hWnd).GetText(nIndex));
}

int CListBox::SelectString(int nStartAfter, LPCSTR prefix) { return ModelOf(m_hWnd).SelectString(nStartAfter, prefix); }
