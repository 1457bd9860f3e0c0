// Window text as bytes on Qt widgets.
#include "QtWidgetText.h"

#include "QtNameText.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kBytesProperty = "tablespinTextBytes";

// The text the widget shows now.
QString ShownText(const QWidget* widget) {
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

void Show(QWidget* widget, const QString& text) {
    if (widget->isWindow())
        widget->setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
}
}  // namespace

QString QtTextFromBytes(const std::string& bytes) { return QtNameQString(bytes); }

void QtSetWidgetText(QWidget* widget, const std::string& bytes) {
    if (widget == nullptr)
        return;
    Show(widget, QtTextFromBytes(bytes));
    widget->setProperty(kBytesProperty, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string QtWidgetText(const QWidget* widget) {
    if (widget == nullptr)
        return {};
    QString shown = ShownText(widget);
    QVariant kept = widget->property(kBytesProperty);
    if (kept.isValid()) {
        QByteArray bytes = kept.toByteArray();
        // Still what the program set (the user has not typed since): the exact bytes.
        if (QtTextFromBytes(bytes.toStdString()) == shown)
            return bytes.toStdString();
    }
    return shown.toUtf8().toStdString();
}
