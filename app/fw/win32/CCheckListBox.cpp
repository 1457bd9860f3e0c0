// CCheckListBox on Win32: the list-view messages of Win32CheckList, with UTF-16 entries.
#include "Win32Platform.h"

#include "CCheckListBox.h"
#include "Win32NameText.h"

#include <commctrl.h>

#include <string>

namespace {
LRESULT Send(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return ::SendMessageW(hWnd, message, wParam, lParam);
}
}  // namespace

int CCheckListBox::GetCount() const { return static_cast<int>(Send(m_hWnd, LVM_GETITEMCOUNT)); }

int CCheckListBox::AddString(LPCSTR text) {
    std::wstring shown = Win32NameText::Shown(text != nullptr ? text : "");
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = GetCount();
    item.pszText = shown.data();
    // The first entry has the focus within the list, so that the list, once it has the keyboard's,
    // shows which entry Space checks and a screen reader reads it (as the Qt binding's list does).
    if (item.iItem == 0) {
        item.mask |= LVIF_STATE;
        item.state = item.stateMask = LVIS_FOCUSED;
    }
    return static_cast<int>(Send(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

// The list view keeps an entry's check box as its state image: 1 unchecked, 2 checked.
int CCheckListBox::GetCheck(int nIndex) const {
    auto image = static_cast<UINT>(Send(m_hWnd, LVM_GETITEMSTATE, static_cast<WPARAM>(nIndex), LVIS_STATEIMAGEMASK));
    return (image >> 12) == 2 ? BST_CHECKED : BST_UNCHECKED;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck) {
    LVITEMW item = {};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(nCheck == BST_CHECKED ? 2 : 1);
    Send(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&item));
}
