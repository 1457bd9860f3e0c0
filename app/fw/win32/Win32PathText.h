// The program's paths (UTF-8 in CString and std::string on every system) from the UTF-16 of
// Windows' wide calls, for the binding's own calls.
#pragma once

#include "Win32Platform.h"

#include <string>

// UTF-8 of the system's UTF-16 (the base's conversion, Utf16.h); false for a lone surrogate,
// which no UTF-8 can hold.
bool Win32Utf8FromWide(const wchar_t* units, std::size_t count, std::string& utf8);
