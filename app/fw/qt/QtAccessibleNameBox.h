// QtAccessibleNameBox: what assistive technology (AT-SPI, so Orca) sees of an edit box. Qt's own
// interface for a line edit (Qt 6.4.2) gives each character's text attributes as an empty run
// (offset to offset); Orca reads a line as the runs' union, so it spoke the box's text and its
// selection one letter short ("Sushi G selected." for "Sushi Go"). Here the box's text is one
// run, with no attributes, and the rest is what the line edit's own interface gives.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class QtAccessibleNameBox : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    // Every line edit made after this is seen through this interface.
    static void Install();

    explicit QtAccessibleNameBox(QLineEdit* edit);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: the box's text, its one selection and its caret.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    // -2 stands for the caret's offset, as AT-SPI has it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    // The whole text is one run without attributes.
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface: as typing would change the text.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Edit() const;
    int Caret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};
