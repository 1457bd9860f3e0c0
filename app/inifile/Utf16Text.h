// UTF-16 text for list files saved as "Unicode": the byte-order mark that tells a file's
// encoding, and UTF-8 to and from UTF-16 for systems whose names are UTF-8.
#pragma once

#include "FileText.h"

#include <cstddef>
#include <string>

namespace text {

using ini::FileText;
constexpr std::size_t kUtf16MarkSize = 2;

// The character a byte that is not part of valid UTF-8 stands for, in an 8-bit code page.
using ByteCharacter = char16_t (*)(unsigned char byte);
// Windows-1252's (the five bytes it leaves undefined stand for the C1 controls of their value).
char16_t FromWindows1252(unsigned char byte);

// UTF-8 as UTF-16. A byte that is not part of valid UTF-8 is read in an 8-bit code page
// (Windows-1252 unless told), as the names of a list written by the Windows program are shown.
std::u16string Utf8ToUtf16(const std::string& bytes, ByteCharacter otherByte = FromWindows1252);
// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& units);

// The UTF-16 code units of bytes in a UTF-16 file's byte order (an odd last byte is left out),
// and back.
std::u16string UnitsOf(const char* bytes, std::size_t count, FileText order);
std::string BytesOf(const std::u16string& units, FileText order);

}  // namespace text
