// The INI section functions the list file is read and written with, under their Windows names.
// Reading: the Win32 binding has the system's own, the Qt binding the portable one
// (IniSection.h). Writing: both programs write through the framework's crash-safe writer (the
// portable function, ProfileWriting.cpp), not the system's, which rewrites the whole file in
// place, so that a kill leaves it empty or cut; it is declared apart from the system's, with
// C++ linkage, and reports its failures in errno (ProfileError.h).
#pragma once

#include "Afx.h"

extern "C" {
AFX_SYSTEM_FUNCTION(DWORD) GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize,
                                                     LPCSTR lpFileName);
}
BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName);
