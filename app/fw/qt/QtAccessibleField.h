// QtAccessibleField: what assistive technology (AT-SPI, so screen readers such as Orca) sees of a
// static control that shows the program's output, such as the winner field. Qt presents a plain
// QLabel with no readable text; a field here has its shown text as its name and as its text, the
// label above it as its label (a labelled-by relation), and reports every change of its text.
// Screen readers do not speak a change in a field without the keyboard focus, so each new text
// that is not blank is also announced (QtAnnouncement, a hidden child of the field).
#pragma once

#include <QAccessibleWidget>

class QLabel;
class QString;

class QtAccessibleField : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Makes a new label such a field, with its announcement; before its first text, as Qt keeps
    // the first interface it makes.
    static void Mark(QLabel* field);
    // Makes `label` the field's label.
    static void SetLabel(QLabel* field, QLabel* label);
    // Tells assistive technology that a field's text changed from `before`, and announces the new
    // text (nothing for other labels).
    static void NotifyTextChanged(QLabel* label, const QString& before);

    explicit QtAccessibleField(QLabel* field);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the shown text, read-only, with no selection and no caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    // A field reads as one piece: by characters, or whole at any other boundary (word, line, ...).
    // Qt's own versions (Qt 6.4.2) loop for ever on a text of blanks, such as the one a spin
    // starts with.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString Shown() const;
    // The piece [start, end) of the shown text, or none (-1, -1) when start is outside it.
    QString Piece(int start, int end, int* startOffset, int* endOffset) const;
};
