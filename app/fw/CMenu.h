// CMenu: a window's system menu, to which the program appends its own entries.
#pragma once

#include "Afx.h"

class CMenu {
public:
    explicit CMenu(HMENU hMenu = nullptr) : m_hMenu(hMenu) {}
    HMENU m_hMenu;

    // MF_SEPARATOR, or MF_STRING with a command identifier and its text.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
};
