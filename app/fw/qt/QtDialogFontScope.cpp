// QtDialogFontScope: the dialog's font as the application's while its controls are made.
#include "QtDialogFontScope.h"

#include <QGuiApplication>

QtDialogFontScope::QtDialogFontScope(const QFont& dialogFont) : m_applicationFont(QGuiApplication::font()) {
    QGuiApplication::setFont(dialogFont);
}

QtDialogFontScope::~QtDialogFontScope() { QGuiApplication::setFont(m_applicationFont); }
