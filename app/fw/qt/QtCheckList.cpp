// QtCheckList: the list widget, and the accessible interfaces of the list and its entries.
#include "QtCheckList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace {
// Accessible objects for the entries are made row by row, when child() is first asked for one, and
// kept by the list's interface. An entry holds just its list and its row number, and reads its
// name, state and place from the widget at each call. Changes go the other way: the widget's
// itemChanged signal and focusInEvent lead to events sent on the entry that the same child() call
// returns. The widget's constructor must have installed the factory before the list's interface is
// asked for, or Qt's own would be made.
class AccessibleEntry;

// The list: its children are its entries, nothing else (Qt's lists count their scroll bars too).
class AccessibleCheckList : public QAccessibleWidget {
public:
    explicit AccessibleCheckList(QtCheckList* list) : QAccessibleWidget(list, QAccessible::List) {}
    // Entries are registered with Qt under their ids and no QObject's end removes them, so they
    // are deleted here with their list.
    ~AccessibleCheckList() override {
        for (QAccessible::Id id : m_entries)
            QAccessible::deleteAccessibleInterface(id);
    }

    QtCheckList* List() const { return static_cast<QtCheckList*>(widget()); }
    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // The index is the row and 0 marks a row not asked for yet; mutable because the const child()
    // fills it.
    mutable std::vector<QAccessible::Id> m_entries;  // made as asked for, one a row
};

// An entry: a check box in the list, with its name, its state, selection and focus.
class AccessibleEntry : public QAccessibleInterface {
public:
    AccessibleEntry(QtCheckList* list, int row) : m_list(list), m_row(row) {}

    // An entry stands for a row, not an item: when the first of three items is removed, entry 0
    // tells of the former second item and entry 2 is no longer valid.
    bool isValid() const override { return m_list != nullptr && m_row < m_list->count(); }
    // An item is no QObject, so Qt can't find this interface by object; child() registers it by
    // hand.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? m_list->item(m_row)->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    // A check box, as screen readers then always say whether it is checked.
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;

private:
    // Becomes null when the list is destroyed, so an entry that outlives it can tell.
    QPointer<QtCheckList> m_list;
    int m_row;
};

QAccessibleInterface* AccessibleCheckList::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Asking for row 3 first makes four slots, the first three still 0. Growing may move the ids,
    // so the reference below is taken afterwards.
    if (m_entries.size() <= static_cast<size_t>(index))
        m_entries.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = m_entries[static_cast<size_t>(index)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new AccessibleEntry(List(), index));
    return QAccessible::accessibleInterface(id);
}

int AccessibleCheckList::indexOfChild(const QAccessibleInterface* child) const {
    // Entries not yet made are skipped rather than created, since no caller can be holding one.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i] != 0 && QAccessible::accessibleInterface(m_entries[i]) == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* AccessibleCheckList::childAt(int x, int y) const {
    QtCheckList* list = List();
    // The point comes in screen coordinates, while itemAt counts from the viewport's corner.
    QListWidgetItem* item = list->itemAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return item != nullptr ? child(list->row(item)) : nullptr;
}

QAccessibleInterface* AccessibleCheckList::focusChild() const {
    // With no current entry the row is -1, for which child() gives null.
    return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
}

QRect AccessibleEntry::rect() const {
    if (!isValid())
        return {};
    QRect place = m_list->visualItemRect(m_list->item(m_row));
    return QRect(m_list->viewport()->mapToGlobal(place.topLeft()), place.size());
}

QAccessible::State AccessibleEntry::state() const {
    QAccessible::State state;
    if (!isValid())
        return state;
    QListWidgetItem* item = m_list->item(m_row);
    state.selectable = state.focusable = state.checkable = true;
    state.checked = item->checkState() == Qt::Checked;
    state.selected = item->isSelected();
    state.focused = m_list->hasFocus() && m_list->currentRow() == m_row;
    // An entry scrolled wholly out of the viewport counts as invisible; one partly in view does
    // not.
    state.invisible = !m_list->viewport()->rect().intersects(m_list->visualItemRect(item));
    return state;
}

QAccessibleInterface* CheckListFactory(const QString&, QObject* object) {
    // Null for other objects leaves them to Qt's other factories.
    auto* list = qobject_cast<QListWidget*>(object);
    QtCheckList* checkList = list != nullptr ? QtCheckList::FromWidget(list) : nullptr;
    return checkList != nullptr ? new AccessibleCheckList(checkList) : nullptr;
}
}  // namespace

// While the list widget is made, before it is a QtCheckList, the view may ask for its interface
// (with assistive technology listening) and be given Qt's, which Qt keeps; that one goes.
QtCheckList::QtCheckList(QWidget* parent) : QListWidget(parent) {
    // A static's initialiser runs once, so the factory is installed once however many lists are
    // made.
    static const bool installed = (QAccessible::installFactory(CheckListFactory), true);
    (void)installed;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
    if (made != nullptr && dynamic_cast<AccessibleCheckList*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(this);
    }
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ReportChecked(item); });
}

// The entry's focus is reported just after the list's own, which a screen reader reads first.
void QtCheckList::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // NoUpdate makes the first entry current without selecting it.
    if (currentRow() < 0 && count() > 0)
        setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // Runs once control is back in the event loop; by then the focus may have moved on, so it is
    // checked again, and the current row is read afresh.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                ReportFocus(currentRow());
        });
}

void QtCheckList::ReportChecked(QListWidgetItem* item) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    if (!QAccessible::isActive() || list == nullptr || list->child(row(item)) == nullptr)
        return;
    // Set flags here say which states changed, not their new values; those are read from the
    // entry's state(), so unchecking sets checked too.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(list->child(row(item)), changed);
    QAccessible::updateAccessibility(&event);
}

void QtCheckList::ReportFocus(int row) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    // An empty list has current row -1, hence no child and no event.
    if (!QAccessible::isActive() || list == nullptr || list->child(row) == nullptr)
        return;
    QAccessibleEvent event(list->child(row), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
