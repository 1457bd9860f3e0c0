// CMenu on Qt: m_hMenu holds the QMenu of a dialog's system-menu stand-in.
#include "CMenu.h"

#include "QtWidgetText.h"

#include <QMenu>

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    auto* menu = reinterpret_cast<QMenu*>(m_hMenu);
    if (menu == nullptr)
        return FALSE;
    if (nFlags & MF_SEPARATOR)
        menu->addSeparator();
    else
        menu->addAction(QtTextFromBytes(lpszNewItem ? lpszNewItem : ""))->setData(static_cast<uint>(nIDNewItem));
    return TRUE;
}
