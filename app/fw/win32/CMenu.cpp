// CMenu on Win32.
#include "Win32Platform.h"

#include "CMenu.h"

// Appends to m_hMenu through the ANSI call, with the arguments unchanged.
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
