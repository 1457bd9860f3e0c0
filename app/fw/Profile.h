// The INI section functions the list file is read and written with. On Windows these are the
// system's own; elsewhere the framework provides them with the same contract (IniSection.h).
#pragma once

#include "Afx.h"

#ifdef _WIN32
extern "C" {
__declspec(dllimport) DWORD __stdcall GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString,
                                                                DWORD nSize, LPCSTR lpFileName);
__declspec(dllimport) BOOL __stdcall WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString,
                                                                 LPCSTR lpFileName);
}
#else
DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName);
#endif
