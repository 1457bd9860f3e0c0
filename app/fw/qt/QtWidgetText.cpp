// Window text as bytes on Qt widgets.
#include "QtWidgetText.h"

#include "IcuNameText.h"
#include "QtAccessibleField.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {
// Dynamic property that keeps the bytes behind a widget's text. QtSetWidgetText shows the text and
// stores the bytes; QtWidgetText reads both back and lets QtBytesOfShownText choose between them,
// so an edit needs no signal to be noticed.
constexpr const char* kBytesProperty = "tablespinTextBytes";

void Show(QWidget* widget, const QString& text) {
    // Tested before the casts, so a label or button that is itself top-level gets a title.
    if (widget->isWindow())
        widget->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Read before setText replaces it, because the notification takes the old text.
        const QString before = label->text();
        label->setText(text);
        QtAccessibleField::NotifyTextChanged(label, before);
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}
}  // namespace

QString QtShownText(const QWidget* widget) {
    if (widget == nullptr)
        return {};
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    return {};
}

QString QtTextFromBytes(const std::string& bytes) {
    std::u16string text = IcuNameText(bytes);
    // QString copies the characters, so the local text may end with this call.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

void QtSetWidgetText(QWidget* widget, const std::string& bytes) {
    if (widget == nullptr)
        return;
    Show(widget, QtTextFromBytes(bytes));
    widget->setProperty(kBytesProperty, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string QtWidgetText(const QWidget* widget) {
    if (widget == nullptr)
        return {};
    return QtBytesOfShownText(QtShownText(widget), widget->property(kBytesProperty).toByteArray());
}

// Compares texts rather than tracking edits: with the kept byte E9, drawn as "é", an unchanged "é"
// gives E9 again, while "éa" gives the UTF-8 bytes C3 A9 61. Where no bytes were ever set, kept is
// null and the result is UTF-8 too.
std::string QtBytesOfShownText(const QString& shown, const QByteArray& kept) {
    // Still what the program set (the user has not typed since): the exact bytes.
    if (!kept.isNull() && QtTextFromBytes(kept.toStdString()) == shown)
        return kept.toStdString();
    return shown.toUtf8().toStdString();
}
