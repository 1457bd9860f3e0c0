// QtListBoxItems: the list box's entries as a Qt item model.
#include "QtListBoxItems.h"

#include "IcuNameOrder.h"
#include "QtWidgetText.h"

#include <QByteArray>
#include <QSize>

// Keeps the entries in a list model and answers the view's queries from it. Both ways of adding
// settle the position first and then share Insert, because Qt must be told the row before the list
// changes.
QtListBoxItems::QtListBoxItems(bool sorted, int rowHeight)
    : m_entries(sorted, IcuNameOrder::Instance()), m_sorted(sorted), m_rowHeight(rowHeight) {}

int QtListBoxItems::AddString(const std::string& text) {
    return Insert(m_sorted ? m_entries.SortedPlace(text) : m_entries.GetCount(), text);
}

// A negative index means the end, and so does one equal to the count: with 3 entries, -1 and 3
// both give row 3, while 4 is refused. The sorted place is not looked up here.
int QtListBoxItems::InsertString(int index, const std::string& text) {
    if (index > m_entries.GetCount())
        return LB_ERR;
    int place = index < 0 ? m_entries.GetCount() : index;
    return Insert(place, text);
}

int QtListBoxItems::Insert(int place, const std::string& text) {
    beginInsertRows(QModelIndex(), place, place);
    int index = m_entries.InsertString(place, text);
    endInsertRows();
    return index;
}

int QtListBoxItems::DeleteString(int index) {
    // Tested before beginRemoveRows, since each begin call must be matched by a real removal and
    // its end call.
    if (index < 0 || index >= m_entries.GetCount())
        return LB_ERR;
    beginRemoveRows(QModelIndex(), index, index);
    int left = m_entries.DeleteString(index);
    endRemoveRows();
    return left;
}

int QtListBoxItems::rowCount(const QModelIndex& parent) const {
    // A valid parent is an entry, and entries have no rows beneath them.
    return parent.isValid() ? 0 : m_entries.GetCount();
}

QVariant QtListBoxItems::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.GetCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return QtTextFromBytes(m_entries.GetText(index.row()));
    case kBytesRole: return QByteArray::fromStdString(m_entries.GetText(index.row()));
    case Qt::SizeHintRole: return QSize(1, m_rowHeight);
    default: return {};
    }
}
