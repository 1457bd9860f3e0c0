// CWinApp on Win32: icons from the executable's resources; the 3-D look is the system's own.
#include "Win32Platform.h"

#include "CWinApp.h"

// Windows 4.0 and later draw dialogs in 3-D themselves; Ctl3d does not exist there.
BOOL CWinApp::Enable3dControlsStatic() { return FALSE; }

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nIDResource));
}

// USER32's standard controls need no set-up of their own.
void AfxInitToolkit() {}
