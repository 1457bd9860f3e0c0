// QtListBoxItems: a list box's entries (a CListBoxModel) as a Qt item model for the view.
// Every change goes through here, so the view hears of each inserted or removed row.
#pragma once

#include "CListBoxModel.h"

#include <QAbstractListModel>

class QtListBoxItems : public QAbstractListModel {
public:
    QtListBoxItems(bool sorted, int rowHeight);

    const CListBoxModel& Entries() const { return m_entries; }

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    int SetCurSel(int index) { return m_entries.SetCurSel(index); }
    int SelectString(int startAfter, const std::string& prefix) { return m_entries.SelectString(startAfter, prefix); }

    // Beside the text drawn (DisplayRole), each row gives the entry's bytes under this role.
    static constexpr int kBytesRole = Qt::UserRole;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Inserts text at place (the model's sorted place for an added entry), telling the view.
    int Insert(int place, const std::string& text);

    CListBoxModel m_entries;
    bool m_sorted;
    int m_rowHeight;
};
