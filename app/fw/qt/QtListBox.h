// QtListBox: the Qt binding's list box, a list view showing a CListBoxModel. The model holds
// the entries as bytes and the selection; the view only draws them and reports clicks.
#pragma once

#include "QtListBoxItems.h"

#include <QAccessible>
#include <QEvent>
#include <QListView>
#include <QTimer>

class QtListBox : public QListView {
public:
    // rowHeight: the height of one entry in pixels (the dialog font's height).
    QtListBox(bool sorted, int rowHeight, QWidget* parent = nullptr);

    static QtListBox* FromWidget(QWidget* widget) { return dynamic_cast<QtListBox*>(widget); }

    const CListBoxModel& Entries() const { return m_items.Entries(); }

    // The list box messages; the view follows the model's selection after each.
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    int SelectString(int startAfter, const std::string& prefix);
    // LB_SETCURSEL: the model's selection changes at once; the view catches up (highlight,
    // scrolled into view) and has it on the screen before the thread next waits: Beep does it
    // while its tone plays, Sleep before its pause begins, the event loop when it next runs.
    // A spin step costs no drawing time of its own that way: the tone's wait absorbs it.
    int SetCurSel(int index);
    // Has every list box whose view lags behind its selection catch up, and marks what changed
    // for drawing (the caller then paints it).
    static void CatchUpAll();

    // Shows the model's selection in the view (drawn when the window next paints).
    void ShowSelection();
    // Makes the box as tall as a whole number of entries, no taller than height.
    void FitIntegralHeight(int height);

protected:
    bool event(QEvent* event) override;
    // As in Windows' list box, a key that moves the caret selects the entry it lands on, also when
    // the caret stays where it was (Home on the first entry while nothing is selected).
    void keyPressEvent(QKeyEvent* event) override;
    // Qt reports the view itself as focused, and a screen reader then reads the list without its
    // selected entry; the entry is reported as the focus just after.
    void focusInEvent(QFocusEvent* event) override;
    // As in Windows' single-selection list box, the user can move the selection but not clear
    // it: Ctrl with a click or Space, and a click below the entries, leave it as it is.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    // After a scroll the base class asks the display server where the pointer is (a round trip)
    // to update the row under it; a scroll that shows the selection leaves that to the pointer's
    // next move. The model has nothing more to fetch either way.
    void verticalScrollbarValueChanged(int value) override;
    // Assistive technology hears of a selection the program makes once it has rested for
    // kReportDelay, and then only of where it rests: a spin moves it at every step, and a screen
    // reader flooded with the steps' events drops the announcement of the winner that follows
    // them. What the user selects is reported at once, as Qt's list view does.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    // The event a list box posts itself when its view must catch up with a new selection.
    static QEvent::Type CatchUpEvent();
    void ReportSelection();
    // Tells assistive technology of a row's selection (added or removed) or focus.
    void Report(QAccessible::Event type, int row);
    void CatchUp();
    void TakeUserSelection();
    // Marks the rows first and second (-1: none) for drawing.
    void MarkRowsForDrawing(int first, int second);
    // Runs one change of the model with the view's own selection reports ignored.
    template <class Change>
    int Apply(Change change) {
        m_showingSelection = true;
        int result = change();
        m_showingSelection = false;
        ShowSelection();
        return result;
    }

    QtListBoxItems m_items;
    int m_rowHeight;
    bool m_showingSelection = false;
    bool m_scrollingToSelection = false;
    bool m_catchUpPosted = false;
    int m_drawnSelection = -1;  // the row the view showed selected before the pending change
    QTimer m_reportTimer;
    int m_reportedSelection = -1;  // the selected row as assistive technology last heard of it
};
