// The INI section functions the list file is read and written with, under their Windows names.
// The Win32 binding has the system's own; the Qt binding the portable ones (IniSection.h).
#pragma once

#include "Afx.h"

extern "C" {
AFX_SYSTEM_FUNCTION(DWORD) GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize,
                                                     LPCSTR lpFileName);
AFX_SYSTEM_FUNCTION(BOOL) WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName);
}
