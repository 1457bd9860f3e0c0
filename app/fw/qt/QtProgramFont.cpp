// The fonts of the program's windows.
#include "QtProgramFont.h"

#include <QApplication>
#include <QFont>

namespace {
bool g_adopted = false;
}  // namespace

const QFont& QtDesktopFont() {
    // Kept for the program's life and never destroyed: a font must not outlive the toolkit.
    static const QFont* desktop = new QFont(QApplication::font());
    return *desktop;
}

void QtAdoptDialogFont(const QFont& dialogFont) {
    if (g_adopted)
        return;
    QtDesktopFont();  // kept before it is replaced
    g_adopted = true;
    QApplication::setFont(dialogFont);
    // A message box sizes itself to its caption as measured in the font of this class of widget.
    QApplication::setFont(QtDesktopFont(), "QMdiSubWindowTitleBar");
}
