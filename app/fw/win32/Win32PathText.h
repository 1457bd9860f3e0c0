// The program's paths (UTF-8 in CString and std::string on every system) from the UTF-16 of
// Windows' wide calls, for the binding's own calls (the store has its own, at its calls).
#pragma once

#include "Win32Platform.h"

#include <string>

// UTF-8 of the system's UTF-16; false for a lone surrogate, which no UTF-8 can hold.
bool Win32Utf8FromWide(const wchar_t* units, std::size_t count, std::string& utf8);
// Copies text, with its NUL, into buffer of size bytes and returns its length; when it does not
// fit, copies nothing and returns the size it needs (its length and the NUL).
DWORD Win32CopyOut(const std::string& text, LPSTR buffer, DWORD size);
