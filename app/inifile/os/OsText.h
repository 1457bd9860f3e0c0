// The program's 8-bit text to and from UTF-16, for list files in UTF-16. To UTF-16: UTF-8 where
// the bytes are UTF-8, each other byte in the system's 8-bit code page (the ANSI code page on
// Windows, os/windows/OsText.cpp; Windows-1252 elsewhere, os/posix/OsText.cpp). From UTF-16: UTF-8.
#pragma once

#include <string>

namespace os {

std::u16string TextToUtf16(const std::string& text);
std::string Utf16ToText(const std::u16string& units);

}  // namespace os
