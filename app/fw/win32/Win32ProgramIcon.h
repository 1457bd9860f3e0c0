// Win32ProgramIcon: the program's icon (AfxGetProgramIcon) at the system's two sizes, and given to
// a dialog window as it is made, so that the window shows it from its first frame (title bar,
// taskbar, Alt+Tab) without the dialog's own initialisation.
#pragma once

#include "Win32Platform.h"

namespace Win32ProgramIcon {
// At the system's large size, as CWinApp::LoadIcon gives it; nullptr when the program named none.
HICON Large();
// The resource's own picture at the system's small size, loaded once; nullptr as Large.
HICON Small();

// While it lives, the first dialog window that the thread makes gets the program's icons before
// it is on screen; active false: nothing.
class AtCreation {
public:
    explicit AtCreation(bool active);
    ~AtCreation();
    AtCreation(const AtCreation&) = delete;
    AtCreation& operator=(const AtCreation&) = delete;
};
}  // namespace Win32ProgramIcon
