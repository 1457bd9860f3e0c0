// QtAccessibleNameBox: edit boxes as assistive technology sees them.
#include "QtAccessibleNameBox.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

namespace {
// Qt offers each object that needs an interface to the installed factories; null leaves it to the
// others and to Qt's own. The class name is ignored, so classes derived from QLineEdit are taken
// too.
QAccessibleInterface* NameBoxFactory(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit != nullptr ? new QtAccessibleNameBox(edit) : nullptr;
}
}  // namespace

void QtAccessibleNameBox::Install() {
    // The static's initializer runs once, so repeated calls install the factory a single time; the
    // comma expression gives the variable its value.
    static const bool installed = (QAccessible::installFactory(NameBoxFactory), true);
    (void)installed;
}

QtAccessibleNameBox::QtAccessibleNameBox(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* QtAccessibleNameBox::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString QtAccessibleNameBox::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Edit()->text();
    return QAccessibleWidget::text(t);
}

QAccessible::State QtAccessibleNameBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

// The result is an untyped pointer, and each base class sits at its own address within the object.
// The cast to the exact interface must therefore come before the conversion to void*.
void* QtAccessibleNameBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// An edit box has at most one selection, index 0; any other index, or no selection, reports the
// empty range 0, 0.
void QtAccessibleNameBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText())
        return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int QtAccessibleNameBox::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

// With a single selection to offer, adding one replaces the one before.
void QtAccessibleNameBox::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void QtAccessibleNameBox::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Edit()->deselect();
}

void QtAccessibleNameBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, the interface a start and an end: 2 to 5 becomes start
    // 2, length 3.
    if (selectionIndex == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

int QtAccessibleNameBox::cursorPosition() const { return Edit()->cursorPosition(); }

void QtAccessibleNameBox::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString QtAccessibleNameBox::text(int startOffset, int endOffset) const {
    // Without this test, offsets 4 and 3 would give mid a length of -1, which it takes as
    // everything up to the end.
    if (startOffset > endOffset)
        return {};
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

QString QtAccessibleNameBox::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    // The base class finds the boundaries in what text and characterCount return. The offset goes
    // through Caret first, here and in the two methods below.
    return QAccessibleTextInterface::textBeforeOffset(Caret(offset), boundaryType, startOffset, endOffset);
}

QString QtAccessibleNameBox::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return QAccessibleTextInterface::textAfterOffset(Caret(offset), boundaryType, startOffset, endOffset);
}

QString QtAccessibleNameBox::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const {
    return QAccessibleTextInterface::textAtOffset(Caret(offset), boundaryType, startOffset, endOffset);
}

int QtAccessibleNameBox::characterCount() const { return static_cast<int>(Edit()->text().size()); }

// Measured from the caret, which the box keeps in view however far its text is scrolled.
QRect QtAccessibleNameBox::characterRect(int offset) const {
    const QString text = Edit()->text();
    // The offset just past the last character is a caret position without a character, so it gets
    // an empty rectangle.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(Edit()->font());
    const int caret = Edit()->cursorPosition();
    const QRect caretRect = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caretRect.center().x();
    // With the caret at 5, character 7 starts the width of characters 5 and 6 to its right, and
    // character 3 the width of characters 3 and 4 to its left.
    const int x = offset >= caret ? caretX + metrics.horizontalAdvance(text.mid(caret, offset - caret))
                                  : caretX - metrics.horizontalAdvance(text.mid(offset, caret - offset));
    const QRect local(x, caretRect.top(), metrics.horizontalAdvance(text[offset]), metrics.height());
    // The interface works in screen coordinates, hence the mapping here and its reverse in
    // offsetAtPoint.
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int QtAccessibleNameBox::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

// Each caret move scrolls the box to show that position. The start comes last so that it stays in
// view when the range is wider than the box; the caret is left there.
void QtAccessibleNameBox::scrollToSubstring(int startIndex, int endIndex) {
    Edit()->setCursorPosition(endIndex);
    Edit()->setCursorPosition(startIndex);
}

// The whole text is reported as one run without attributes, whatever the offset.
QString QtAccessibleNameBox::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// The range is removed through the box's own selection, so a selection the user had is lost.
void QtAccessibleNameBox::deleteText(int startOffset, int endOffset) {
    Edit()->setSelection(startOffset, endOffset - startOffset);
    Edit()->del();
}

void QtAccessibleNameBox::insertText(int offset, const QString& text) {
    // Moving the caret within the text also drops the selection, which insert would otherwise
    // overwrite.
    Edit()->setCursorPosition(offset);
    Edit()->insert(text);
}

void QtAccessibleNameBox::replaceText(int startOffset, int endOffset, const QString& text) {
    Edit()->setSelection(startOffset, endOffset - startOffset);
    // insert puts the new text in place of the selected range in one step, and the box's validator
    // and maximum length still apply.
    Edit()->insert(text);
}
