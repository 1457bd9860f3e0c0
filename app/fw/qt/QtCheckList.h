// QtCheckList: the Qt binding's check list, a list widget of checkable entries. What assistive
// technology sees of it is its own: Qt 6.4 tells an entry's box only once it is checked (never
// as checkable, so Orca never reads "not checked") and reports no change of it. Here each entry
// is a check box of the list, checked or not, a toggle reports the new state, and the list, when
// it takes the focus, gives it to its current entry (the first, when none is), so that a screen
// reader reads the entry with the list.
#pragma once

#include <QListWidget>

class QtCheckList : public QListWidget {
public:
    explicit QtCheckList(QWidget* parent = nullptr);

    static QtCheckList* FromWidget(QWidget* widget) { return dynamic_cast<QtCheckList*>(widget); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void ReportChecked(QListWidgetItem* item);
    void ReportFocus(int row);
};
