// QtAccessibleField: output fields as assistive technology sees them.
#include "QtAccessibleField.h"

#include "QtAnnouncement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace {
// Presents marked QLabels to assistive technology as readable text and reports their changes. Mark
// sets a property on the label and gives it a QtAnnouncement child; the factory then supplies a
// QtAccessibleField for labels with that property. The interface keeps no copy of the text but
// reads the label on each query. Whoever changes a label calls NotifyTextChanged afterwards, which
// sends the update event and then announces or withdraws through the child.
constexpr const char* kFieldProperty = "tablespinAccessibleField";

bool IsField(const QObject* object) { return object != nullptr && object->property(kFieldProperty).toBool(); }

QtAnnouncement* AnnouncementOf(const QLabel* field) {
    for (QObject* child : field->children())
        if (auto* announcement = dynamic_cast<QtAnnouncement*>(child))
            return announcement;
    return nullptr;
}

QAccessibleInterface* FieldFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    // On nullptr Qt goes on to its other factories, so unmarked labels keep their standard
    // interface.
    return label != nullptr && IsField(label) ? new QtAccessibleField(label) : nullptr;
}
}  // namespace

void QtAccessibleField::Mark(QLabel* field) {
    // The static's initialiser installs the factory once, however many fields are marked; the
    // comma gives it a value, since installFactory returns none.
    static const bool installed = (QAccessible::installFactory(FieldFactory), true);
    (void)installed;
    field->setProperty(kFieldProperty, true);
    // NotifyTextChanged looks this object up among the field's children, so every marked field
    // needs it.
    new QtAnnouncement(field);
}

// A label with a buddy is the buddy's label for assistive technology; without a mnemonic in its
// text the buddy changes nothing for the keyboard. The field's name stays its own text.
void QtAccessibleField::SetLabel(QLabel* field, QLabel* label) { label->setBuddy(field); }

void QtAccessibleField::NotifyTextChanged(QLabel* label, const QString& before) {
    // The label must already hold its new text here: it is compared with before, and an unchanged
    // text sends neither event nor announcement.
    if (!IsField(label) || !QAccessible::isActive() || before == label->text())
        return;
    QAccessibleTextUpdateEvent event(label, 0, before, label->text());
    QAccessible::updateAccessibility(&event);
    // A blank (a spin starts with one) takes the last announcement back; a text is announced.
    QtAnnouncement* announcement = AnnouncementOf(label);
    if (label->text().trimmed().isEmpty())
        announcement->Withdraw();
    else
        announcement->Announce(label->text());
}

QtAccessibleField::QtAccessibleField(QLabel* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

QString QtAccessibleField::Shown() const { return static_cast<const QLabel*>(widget())->text(); }

QString QtAccessibleField::text(QAccessible::Text t) const {
    // The base class could otherwise name the field after the label whose buddy it is, and the
    // shown text would not be the name.
    if (t == QAccessible::Name)
        return Shown();
    return QAccessibleWidget::text(t);
}

void* QtAccessibleField::interface_cast(QAccessible::InterfaceType type) {
    // The caller casts the void* straight back to QAccessibleTextInterface*, so the pointer must
    // be converted to that base first.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void QtAccessibleField::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString QtAccessibleField::text(int startOffset, int endOffset) const {
    // endOffset is exclusive: 2 and 5 give the characters 2, 3 and 4.
    return Shown().mid(startOffset, endOffset - startOffset);
}

QString QtAccessibleField::Piece(int start, int end, int* startOffset, int* endOffset) const {
    // Catches the steps off either end: in a three-character text, the character before offset 0
    // starts at -1 and the one after offset 2 starts at 3. Both give an empty string with offsets
    // of -1.
    if (start < 0 || start >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString QtAccessibleField::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::CharBoundary)
        return Piece(offset - 1, offset, startOffset, endOffset);
    return Piece(-1, -1, startOffset, endOffset);  // the whole text is the first piece
}

QString QtAccessibleField::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::CharBoundary)
        return Piece(offset + 1, offset + 2, startOffset, endOffset);
    return Piece(-1, -1, startOffset, endOffset);  // and the last
}

QString QtAccessibleField::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    if (boundaryType == QAccessible::CharBoundary)
        return Piece(offset, offset + 1, startOffset, endOffset);
    // An offset equal to the length is accepted, as it is the caret position behind the last
    // character. In an empty text, offset 0 thus gives the range 0 to 0.
    if (offset < 0 || offset > characterCount())
        return Piece(-1, -1, startOffset, endOffset);
    *startOffset = 0;
    *endOffset = characterCount();
    return Shown();
}

int QtAccessibleField::characterCount() const { return static_cast<int>(Shown().size()); }

// A character's box on the screen, within the line the label draws (one line, as its alignment puts it).
QRect QtAccessibleField::characterRect(int offset) const {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size())
        return {};
    const auto* field = static_cast<const QLabel*>(widget());
    QFontMetrics metrics(field->font());
    QRect line =
        field->style()->itemTextRect(metrics, field->contentsRect(), static_cast<int>(field->alignment()), true, shown);
    // The width of the text before the character gives its left edge: with digits 10 pixels wide,
    // offset 2 starts 20 pixels into the line.
    QRect box(line.left() + metrics.horizontalAdvance(shown.left(offset)), line.top(),
              metrics.horizontalAdvance(shown.at(offset)), line.height());
    return box.translated(field->mapToGlobal(QPoint(0, 0)));
}

int QtAccessibleField::offsetAtPoint(const QPoint& point) const {
    // The point is in screen coordinates, like the boxes it is tested against; outside all of them
    // the result is -1.
    for (int i = 0; i < characterCount(); ++i) {
        if (characterRect(i).contains(point))
            return i;
    }
    return -1;
}

QString QtAccessibleField::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = offset;
    *endOffset = offset;
    return {};
}
