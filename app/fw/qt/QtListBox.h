// QtListBox: the Qt binding's list box, a list view showing a CListBoxModel. The model holds
// the entries as bytes and the selection; the view only draws them and reports clicks.
#pragma once

#include "QtListBoxItems.h"

#include <QListView>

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
    // LB_SETCURSEL: the new selection is scrolled into view and on the screen on return.
    int SetCurSel(int index);

    // Shows the model's selection in the view; with bDrawNow, scrolls it into view and has it
    // on the screen before returning.
    void ShowSelection(bool bDrawNow);
    // Makes the box as tall as a whole number of entries, no taller than height.
    void FitIntegralHeight(int height);

private:
    void TakeUserSelection();
    // Runs one change of the model with the view's own selection reports ignored.
    template <class Change>
    int Apply(Change change, bool bDrawNow = false) {
        m_showingSelection = true;
        int result = change();
        m_showingSelection = false;
        ShowSelection(bDrawNow);
        return result;
    }

    QtListBoxItems m_items;
    int m_rowHeight;
    bool m_showingSelection = false;
};
