// The program's 8-bit text to and from UTF-16, in the system's code page: the ANSI code page on
// Windows (os/windows/OsText.cpp), UTF-8 elsewhere (os/posix/OsText.cpp). For list files in UTF-16.
#pragma once

#include <string>

namespace os {

std::u16string TextToUtf16(const std::string& text);
std::string Utf16ToText(const std::u16string& units);

}  // namespace os
