// QtListBox: a list view over the list box's model.
#include "QtListBox.h"

#include <QCoreApplication>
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
    return Apply([&] { return m_items.SetCurSel(index); }, true);
}

void QtListBox::ShowSelection(bool bDrawNow) {
    m_showingSelection = true;
    int selected = Entries().GetCurSel();
    if (selected >= 0) {
        QModelIndex index = m_items.index(selected);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        if (bDrawNow)
            scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    m_showingSelection = false;
    if (bDrawNow && isVisible()) {
        viewport()->repaint();
        // Hand the drawing to the display now; user input waits for the handler to end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtListBox::FitIntegralHeight(int height) {
    int frame = 2 * frameWidth();
    int rows = m_rowHeight > 0 ? (height - frame) / m_rowHeight : 0;
    if (rows > 0)
        setFixedHeight(frame + rows * m_rowHeight);
}
