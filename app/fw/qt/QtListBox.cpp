// QtListBox: a list view over the list box's model.
#include "QtListBox.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {
// Longer than a spin's longest step (its last pause is under 1.1 s), so a spin is reported once, at its end.
constexpr std::chrono::milliseconds kReportDelay(1500);
}  // namespace

// The items model is set first because setModel gives the view a new selection model, and the
// connection below must be made to that one.
QtListBox::QtListBox(bool sorted, int rowHeight, QWidget* parent)
    : QListView(parent), m_items(sorted, rowHeight), m_rowHeight(rowHeight) {
    setModel(&m_items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeUserSelection(); });
    m_reportTimer.setSingleShot(true);
    m_reportTimer.setInterval(kReportDelay);
    connect(&m_reportTimer, &QTimer::timeout, this, [this] { ReportSelection(); });
}

// Reached from every change of the view's selection, the program's included. While
// m_showingSelection is set the change came from the model, so copying it back could overwrite the
// model with a half-made state. It writes to m_items directly, so no catch-up event is posted for
// what the view already shows.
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
    // With Ctrl held, the base class answers a click on the selected row with Deselect; selecting
    // that row again leaves the selection unchanged.
    if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return flags;
}

// Runs through Apply, so selection changes the view makes by itself as rows shift are not taken
// for the user's.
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

// Only the first call before a catch-up records the drawn row and posts the event. With row 2
// drawn, calls for 3 and then 4 leave m_drawnSelection at 2 and one event pending, and CatchUp
// then marks rows 2 and 4; row 3 is never highlighted.
int QtListBox::SetCurSel(int index) {
    if (!m_catchUpPosted) {
        m_drawnSelection = Entries().GetCurSel();
        m_catchUpPosted = true;
        QCoreApplication::postEvent(this, new QEvent(CatchUpEvent()));
    }
    return m_items.SetCurSel(index);
}

// Registered once and shared by all list boxes, which lets CatchUpAll pick out their events by
// type.
QEvent::Type QtListBox::CatchUpEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// A null receiver means every object with such an event pending; posted events of other types stay
// queued.
void QtListBox::CatchUpAll() { QCoreApplication::sendPostedEvents(nullptr, CatchUpEvent()); }

bool QtListBox::event(QEvent* event) {
    if (event->type() != CatchUpEvent())
        return QListView::event(event);
    CatchUp();
    return true;
}

namespace {
bool MovesTheCaret(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}
}  // namespace

// The base class moves the caret first. With nothing selected and the caret on row 0, Home moves
// nothing and so selects nothing; row 0 is then selected here, and the selectionChanged connection
// passes it to the model.
void QtListBox::keyPressEvent(QKeyEvent* event) {
    QListView::keyPressEvent(event);
    const QModelIndex caret = currentIndex();
    if (!MovesTheCaret(event) || !caret.isValid() || selectionModel()->isSelected(caret))
        return;
    selectionModel()->select(caret, QItemSelectionModel::ClearAndSelect);
    if (QAccessible::isActive())
        Report(QAccessible::Focus, caret.row());  // Qt reports a moving caret only
}

void QtListBox::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // Put off to the event loop's next turn so that it follows Qt's own focus report; focus and
    // selection are checked again because either may have changed by then.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, [this] {
            if (hasFocus() && Entries().GetCurSel() >= 0)
                Report(QAccessible::Focus, Entries().GetCurSel());
        });
}

void QtListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!m_showingSelection) {
        QListView::currentChanged(current, previous);
        return;
    }
    QAbstractItemView::currentChanged(current, previous);  // all but the list view's report
    // Starting a running timer restarts it, so steps less than kReportDelay apart end in a single
    // report.
    if (QAccessible::isActive())
        m_reportTimer.start();
}

void QtListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (m_showingSelection) {
        QAbstractItemView::selectionChanged(selected, deselected);
        return;
    }
    QListView::selectionChanged(selected, deselected);
    m_reportTimer.stop();  // the user's selection is reported now, in place of the program's
    QModelIndexList rows = selectionModel()->selectedRows();
    m_reportedSelection = rows.isEmpty() ? -1 : rows.first().row();
}

// The events Qt's list view sends, for the row selected now in place of the one last reported.
void QtListBox::ReportSelection() {
    // If row 5 was last reported and row 2 is selected now, this sends a removal for 5, an
    // addition for 2 and, with the keyboard focus here, a focus event for 2. A reported row past
    // the model's end gets no removal, since entries may have been deleted meanwhile.
    int selected = Entries().GetCurSel();
    if (m_reportedSelection >= 0 && m_reportedSelection != selected && m_reportedSelection < model()->rowCount())
        Report(QAccessible::SelectionRemove, m_reportedSelection);
    if (selected >= 0 && selected != m_reportedSelection)
        Report(QAccessible::SelectionAdd, selected);
    if (selected >= 0 && hasFocus())
        Report(QAccessible::Focus, selected);
    m_reportedSelection = selected;
}

void QtListBox::Report(QAccessible::Event type, int row) {
    QAccessibleEvent event(this, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void QtListBox::CatchUp() {
    // Cleared first, so a SetCurSel made from here on posts a new event.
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

// The flag makes the handlers this triggers treat the change as the program's. Clearing the
// selection leaves the caret where it was, so a current row may be unselected.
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
    // For -1 the index is invalid and its rectangle empty, so it adds nothing to the region.
    viewport()->update(QRegion(visualRect(m_items.index(first))) | visualRect(m_items.index(second)));
}

void QtListBox::verticalScrollbarValueChanged(int value) {
    if (!m_scrollingToSelection)
        QListView::verticalScrollbarValueChanged(value);
}

// With a height of 100, a frame width of 1 and rows of 13, 98 / 13 gives 7 rows and a fixed height
// of 93. When not even one row fits, the height is left alone.
void QtListBox::FitIntegralHeight(int height) {
    int frame = 2 * frameWidth();
    int rows = m_rowHeight > 0 ? (height - frame) / m_rowHeight : 0;
    if (rows > 0)
        setFixedHeight(frame + rows * m_rowHeight);
}
