// Test data as bytes: string literals that hold NULs, and text as a UTF-16 file holds it.
#pragma once

#include <cstddef>
#include <string>

// A literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

// The bytes of a UTF-16 file with its byte-order mark, in the given byte order, holding the
// 16-bit code units from begin to end.
template <class Unit>
std::string Utf16FileBytesOf(const Unit* begin, const Unit* end, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const Unit* unit = begin; unit != end; ++unit) {
        char high = static_cast<char>(*unit >> 8), low = static_cast<char>(*unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

// text as a UTF-16 file holds it, with its byte-order mark.
inline std::string Utf16FileBytes(const std::u16string& text, bool bigEndian) {
    return Utf16FileBytesOf(text.data(), text.data() + text.size(), bigEndian);
}

// The same for wide text where wchar_t is 16 bits (Windows).
inline std::string Utf16FileBytes(const std::wstring& text, bool bigEndian) {
    return Utf16FileBytesOf(text.data(), text.data() + text.size(), bigEndian);
}
