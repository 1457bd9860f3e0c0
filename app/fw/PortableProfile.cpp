// The INI section reader under its Windows name, for bindings on systems without one.
#include "Profile.h"

#include "IniSection.h"
#include "ProfileSaveLock.h"

DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    // The list as its last save left it, also when that save's process died half-way.
    AfxFinishInterruptedSave(lpFileName);
    return ini::GetSection(lpAppName, lpReturnedString, nSize, lpFileName);
}
