// The list file's section functions under the Windows names the program has always called them
// by: thin adapters over the store's reader and writer (IniSection.h, whose contract they keep)
// that give back what happened as a value. GetPrivateProfileSectionA's count is the read's
// `count`; WritePrivateProfileSectionA's success is the status's. They are the program's own on
// both systems, with C++ linkage and a path in the program's one form (UTF-8 on Windows too),
// never the system's functions of the same names.
#pragma once

#include "BaseTypes.h"
#include "IniSection.h"
#include "StoreStatus.h"

#include <string>

ini::SectionRead GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize,
                                           const std::string& fileName);
ini::Status WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, const std::string& fileName);
