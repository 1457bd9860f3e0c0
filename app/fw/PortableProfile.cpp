// The INI section reader under its Windows name, for bindings on systems without one, and
// what it found when it gave nothing.
#include "Profile.h"

#include "IniSection.h"
#include "ProfileReadError.h"
#include "ProfileSaveLock.h"

#include <cerrno>
#include <cstring>

DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    // The list as its last save left it, also when that save's process died half-way.
    AfxFinishInterruptedSave(lpFileName);
    return ini::GetSection(lpAppName, lpReturnedString, nSize, lpFileName);
}

// The portable reader leaves its reason in errno (IniSection.h).
void AfxClearProfileReadError() { errno = 0; }

bool AfxProfileSectionIsMissing() { return errno == 0 || errno == ENOENT || errno == ENOTDIR; }

bool AfxProfileSectionWasCutShort() { return errno == EFBIG; }

CString AfxGetProfileReadErrorText() { return CString(std::strerror(errno)); }
