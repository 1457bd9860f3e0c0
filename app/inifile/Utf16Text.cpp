// UTF-16 text for list files: the byte-order mark, and a file's code units.
#include "Utf16Text.h"

#include <cstdint>

namespace ini {
FileText FileTextOf(const char* bytes, std::size_t count) {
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

std::u16string UnitsOf(const char* bytes, std::size_t count, FileText order) {
    std::u16string units(count / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        auto first = static_cast<unsigned char>(bytes[2 * i]);
        auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = order == FileText::Utf16BE ? static_cast<char16_t>(first << 8 | second)
                                                     : static_cast<char16_t>(second << 8 | first);
    }
    return units;
}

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
