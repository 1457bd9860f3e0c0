// CCheckListBox on Qt: a QListWidget of checkable items, each keeping the bytes it shows under
// the list box's role for them.
#include "CCheckListBox.h"

#include "QtListBoxItems.h"
#include "QtWidgetText.h"

#include <QListWidget>

namespace {
QListWidget* ListOf(HWND hWnd) { return qobject_cast<QListWidget*>(reinterpret_cast<QWidget*>(hWnd)); }

// QListWidget::item gives null for an index outside the list, so GetCheck reads such an item as
// unchecked and SetCheck ignores it.
QListWidgetItem* ItemOf(HWND hWnd, int nIndex) {
    QListWidget* list = ListOf(hWnd);
    return list != nullptr ? list->item(nIndex) : nullptr;
}
}  // namespace

int CCheckListBox::GetCount() const { return ListOf(m_hWnd)->count(); }

int CCheckListBox::AddString(LPCSTR text) {
    std::string bytes = text != nullptr ? text : "";
    auto* item = new QListWidgetItem(QtTextFromBytes(bytes));
    item->setData(QtListBoxItems::kBytesRole, QByteArray::fromStdString(bytes));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    // Qt shows a check box only for an item that has a check state; the user-checkable flag alone
    // draws none.
    item->setCheckState(Qt::Unchecked);
    QListWidget* list = ListOf(m_hWnd);
    list->addItem(item);
    // addItem appends and the list takes ownership, so the new item's index is the last one: the
    // third string added returns 2.
    return list->count() - 1;
}

int CCheckListBox::GetCheck(int nIndex) const {
    QListWidgetItem* item = ItemOf(m_hWnd, nIndex);
    return item != nullptr && item->checkState() == Qt::Checked ? BST_CHECKED : BST_UNCHECKED;
}

// Any value other than BST_CHECKED clears the check.
void CCheckListBox::SetCheck(int nIndex, int nCheck) {
    if (QListWidgetItem* item = ItemOf(m_hWnd, nIndex))
        item->setCheckState(nCheck == BST_CHECKED ? Qt::Checked : Qt::Unchecked);
}
