// UTF-16 text for list files: the byte-order mark, and UTF-8 to and from UTF-16.
#include "Utf16Text.h"

#include "Utf8Sequence.h"

#include <cstdint>

namespace text {
namespace {
// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves undefined map to
// the C1 controls of the same value.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The lead byte's high bits tell how many bytes follow, and each later byte carries six bits:
// U+20AC takes the third branch and becomes E2 82 AC. Nothing is checked here, so callers must not
// pass a surrogate or a value above 0x10FFFF.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }
}  // namespace

// Outside 0x80 to 0x9F the byte's value is already its Unicode code point (0xE9 gives U+00E9), so
// the table needs only 32 entries; 0x80 takes its first, U+20AC.
char16_t FromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : static_cast<char16_t>(byte);
}

}  // namespace text

namespace ini {
FileText FileTextOf(const char* bytes, std::size_t count) {
    // Each test checks count first, so a file shorter than a mark is never read past its end. The
    // bytes are compared as char literals, which works whether plain char is signed or not.
    if (count >= text::kUtf16MarkSize && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return FileText::Utf16LE;
    if (count >= text::kUtf16MarkSize && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        return FileText::Utf16BE;
    if (count >= 3 && bytes[0] == '\xEF' && bytes[1] == '\xBB' && bytes[2] == '\xBF')
        return FileText::Utf8Mark;
    return FileText::NoMark;
}
}  // namespace ini

namespace text {

std::u16string Utf8ToUtf16(const std::string& bytes, ByteCharacter otherByte) {
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t point = 0;
        std::size_t length = Utf8SequenceAt(bytes, i, point);
        if (length == 0) {
            // Only this one byte is used up, so decoding starts afresh at the next and a stray
            // byte cannot swallow valid text after it.
            units.push_back(otherByte(static_cast<unsigned char>(bytes[i++])));
            continue;
        }
        i += length;
        if (point < 0x10000) {
            units.push_back(static_cast<char16_t>(point));
        } else {
            // Past U+FFFF the point less 0x10000 has 20 bits, ten for each surrogate: U+1F600
            // leaves 0xF600, giving 0xD83D and then 0xDE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

// This does not undo the 8-bit fallback of Utf8ToUtf16: a lone byte E9 read there as U+00E9 comes
// out here as the two bytes C3 A9.
std::string Utf16ToUtf8(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        if (IsHigh(unit) && i + 1 < units.size() && IsLow(units[i + 1])) {
            // The increment takes the low surrogate along with the high one, so the loop does not
            // meet it again as a lone one. 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            AppendUtf8(out, IsHigh(unit) || IsLow(unit) ? 0xFFFD : unit);
        }
    }
    return out;
}

// A byte-order mark is not skipped: one left in bytes becomes the unit 0xFEFF. Any order but
// Utf16BE is read as little-endian, here and in BytesOf.
std::u16string UnitsOf(const char* bytes, std::size_t count, FileText order) {
    std::u16string units(count / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Through unsigned char, since a negative char would spread its sign bits over the other
        // half of the unit. The bytes 41 00 give 0x0041 little-endian and 0x4100 big-endian.
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = order == FileText::Utf16BE ? static_cast<char16_t>(first << 8 | second)
                                                     : static_cast<char16_t>(second << 8 | first);
    }
    return units;
}

// Writes the units alone; a mark appears only if units begins with 0xFEFF.
std::string BytesOf(const std::u16string& units, FileText order) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        char high = static_cast<char>(unit >> 8);
        char low = static_cast<char>(unit & 0xFF);
        bytes.push_back(order == FileText::Utf16BE ? high : low);
        bytes.push_back(order == FileText::Utf16BE ? low : high);
    }
    return bytes;
}

}  // namespace text
