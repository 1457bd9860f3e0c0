// QtListBox: a list view over the list box's model.
#include "QtListBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>

QtListBox::QtListBox(bool sorted, int rowHeight, QWidget* parent)
    : QListView(parent), m_items(sorted, rowHeight), m_rowHeight(rowHeight) {
    setModel(&m_items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeUserSelection(); });
}

void QtListBox::TakeUserSelection() {
    if (m_showingSelection)
        return;
    QModelIndexList rows = selectionModel()->selectedRows();
    m_items.SetCurSel(rows.isEmpty() ? -1 : rows.first().row());
}

QItemSelectionModel::SelectionFlags QtListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, event);
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

int QtListBox::AddString(const std::string& text) {
    return Apply([&] { return m_items.AddString(text); });
}

int QtListBox::InsertString(int index, const std::string& text) {
    return Apply([&] { return m_items.InsertString(index, text); });
}

int QtListBox::DeleteString(int index) {
    return Apply([&] { return m_items.DeleteString(index); });
}

int QtListBox::SelectString(int startAfter, const std::string& prefix) {
    return Apply([&] { return m_items.SelectString(startAfter, prefix); });
}

int QtListBox::SetCurSel(int index) {
    if (!m_catchUpPosted) {
        m_drawnSelection = Entries().GetCurSel();
        m_catchUpPosted = true;
        QCoreApplication::postEvent(this, new QEvent(CatchUpEvent()));
    }
    return m_items.SetCurSel(index);
}

QEvent::Type QtListBox::CatchUpEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void QtListBox::CatchUpAll() { QCoreApplication::sendPostedEvents(nullptr, CatchUpEvent()); }

bool QtListBox::event(QEvent* event) {
    if (event->type() != CatchUpEvent())
        return QListView::event(event);
    CatchUp();
    return true;
}

void QtListBox::CatchUp() {
    m_catchUpPosted = false;
    ShowSelection();
    int selected = Entries().GetCurSel();
    if (selected >= 0) {
        m_scrollingToSelection = true;
        scrollTo(m_items.index(selected));  // nothing moves when the row is in view already
        m_scrollingToSelection = false;
    }
    MarkRowsForDrawing(m_drawnSelection, selected);
}

void QtListBox::ShowSelection() {
    m_showingSelection = true;
    int selected = Entries().GetCurSel();
    if (selected >= 0)
        selectionModel()->setCurrentIndex(m_items.index(selected), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
    m_showingSelection = false;
}

// Only the two rows whose highlight changed are drawn again; a scroll has already marked what
// it uncovered.
void QtListBox::MarkRowsForDrawing(int first, int second) {
    viewport()->update(QRegion(visualRect(m_items.index(first))) | visualRect(m_items.index(second)));
}

void QtListBox::verticalScrollbarValueChanged(int value) {
    if (!m_scrollingToSelection)
        QListView::verticalScrollbarValueChanged(value);
}

void QtListBox::FitIntegralHeight(int height) {
    int frame = 2 * frameWidth();
    int rows = m_rowHeight > 0 ? (height - frame) / m_rowHeight : 0;
    if (rows > 0)
        setFixedHeight(frame + rows * m_rowHeight);
}
