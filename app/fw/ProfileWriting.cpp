// The list file's section writer under its Windows name, for both programs: the framework's
// crash-safe writer (a lock taken by the caller, then a replacement or a journalled overwrite).
#include "Profile.h"

#include "IniSection.h"

BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
    return ini::WriteSection(lpAppName, lpString, lpFileName);
}
