// UTF-16 text for list files saved as "Unicode": a file's code units in its byte order (the
// conversions to and from UTF-8 are the base's, Utf16.h).
#pragma once

#include "FileText.h"
#include "Utf16.h"

#include <cstddef>
#include <string>

namespace text {

using ini::FileText;
constexpr std::size_t kUtf16MarkSize = 2;

// The UTF-16 code units of bytes in a UTF-16 file's byte order (an odd last byte is left out),
// and back.
std::u16string UnitsOf(const char* bytes, std::size_t count, FileText order);
std::string BytesOf(const std::u16string& units, FileText order);

}  // namespace text
