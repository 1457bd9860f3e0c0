// UTF-8 to and from UTF-16, once for the whole program: the store's UTF-16 lists and its
// Windows paths, and the Win32 binding's paths and help address all convert here. Headers only.
#pragma once

#include "Utf8Sequence.h"

#include <cstddef>
#include <string>

namespace text {

// The character a byte that is not part of valid UTF-8 stands for, in an 8-bit code page.
using ByteCharacter = char16_t (*)(unsigned char byte);

// Windows-1252's (the five bytes it leaves undefined stand for the C1 controls of their value).
inline char16_t FromWindows1252(unsigned char byte) {
    constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<char16_t>(byte);
}

constexpr bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

inline void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
        return;
    }
    const int trails = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    const unsigned lead = trails == 1 ? 0xC0 : trails == 2 ? 0xE0 : 0xF0;
    out.push_back(static_cast<char>(lead | (point >> (6 * trails))));
    for (int k = trails - 1; k >= 0; --k)
        out.push_back(static_cast<char>(0x80 | ((point >> (6 * k)) & 0x3F)));
}

inline void AppendUtf16(std::u16string& out, char32_t point) {
    if (point < 0x10000) {
        out.push_back(static_cast<char16_t>(point));
        return;
    }
    out.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
}

// UTF-8 as UTF-16. A byte that is not part of valid UTF-8 is read in an 8-bit code page
// (Windows-1252 unless told), as the names of a list written by the Windows program are shown;
// without otherByte (nullptr) such a byte makes the whole conversion fail (false), as a path's.
inline bool Utf8ToUtf16(const std::string& bytes, std::u16string& units, ByteCharacter otherByte) {
    units.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t point = 0;
        std::size_t length = Utf8SequenceAt(bytes, i, point);
        if (length == 0 && otherByte == nullptr)
            return false;
        if (length == 0)
            point = otherByte(static_cast<unsigned char>(bytes[i]));
        i += length == 0 ? 1 : length;
        AppendUtf16(units, point);
    }
    return true;
}
inline std::u16string Utf8ToUtf16(const std::string& bytes, ByteCharacter otherByte = FromWindows1252) {
    std::u16string units;
    Utf8ToUtf16(bytes, units, otherByte);
    return units;
}

// UTF-16 as UTF-8. A lone surrogate becomes U+FFFD, or (strict) makes the conversion fail.
inline bool Utf16ToUtf8(const char16_t* units, std::size_t count, std::string& out, bool strict) {
    out.clear();
    for (std::size_t i = 0; i < count; ++i) {
        char16_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < count && IsLowSurrogate(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            if (strict)
                return false;
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return true;
}
inline std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    Utf16ToUtf8(units.data(), units.size(), out, false);
    return out;
}

}  // namespace text
