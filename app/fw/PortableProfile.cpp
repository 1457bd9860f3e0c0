// The INI section functions under their Windows names, for bindings on systems without them,
// and what their reader found when it gave nothing.
#include "Profile.h"

#include "IniSection.h"
#include "ProfileReadError.h"

#include <cerrno>
#include <cstring>

DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    return ini::GetSection(lpAppName, lpReturnedString, nSize, lpFileName);
}

BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
    return ini::WriteSection(lpAppName, lpString, lpFileName);
}

// The portable reader leaves its reason in errno (IniSection.h).
void AfxClearProfileReadError() { errno = 0; }

bool AfxProfileSectionIsMissing() { return errno == 0 || errno == ENOENT || errno == ENOTDIR; }

bool AfxProfileSectionWasCutShort() { return errno == EFBIG; }

CString AfxGetProfileReadErrorText() { return CString(std::strerror(errno)); }
