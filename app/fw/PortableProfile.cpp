// The INI section functions under their Windows names, for bindings on systems without them.
#include "Profile.h"

#include "IniSection.h"

DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    return ini::GetSection(lpAppName, lpReturnedString, nSize, lpFileName);
}

BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
    return ini::WriteSection(lpAppName, lpString, lpFileName);
}
