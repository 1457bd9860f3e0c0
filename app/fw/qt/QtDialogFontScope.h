// QtDialogFontScope: while a dialog's controls are made, the application's font is the dialog's.
#pragma once

#include <QFont>

// A control measures and lays out its text in the application's font before it takes its
// dialog's (a line edit does so as it is made), which would open a second face for that alone,
// on start-up's path (docs/architecture.md, "What it costs"). Every window, box, menu and
// title bar is drawn in the application's own font as before: it is back when the scope ends.
class QtDialogFontScope {
public:
    explicit QtDialogFontScope(const QFont& dialogFont);
    ~QtDialogFontScope();
    QtDialogFontScope(const QtDialogFontScope&) = delete;
    QtDialogFontScope& operator=(const QtDialogFontScope&) = delete;

private:
    QFont m_applicationFont;
};
