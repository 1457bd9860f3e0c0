// The fonts of the program's windows: dialogs in their template's font, which also becomes the
// application's; message boxes and menus in the desktop's.
#pragma once

class QFont;

// The first dialog's font becomes the application's. A control measures and lays out its text
// in the application's font before it takes its dialog's (a line edit does so as it is made), and
// a second face opened for that alone costs start-up about as much as building the whole dialog.
void QtAdoptDialogFont(const QFont& dialogFont);

// The desktop's font, as the toolkit chose it before any dialog's font was adopted; what message
// boxes and menus show, as they show the desktop's font on Windows.
const QFont& QtDesktopFont();
