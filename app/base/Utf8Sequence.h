// Well-formed UTF-8, one sequence at a time: the rule that the store's UTF-16 conversion and
// the framework's names' encoding both follow.
#pragma once

#include <cstddef>
#include <string>

// The length of the well-formed UTF-8 sequence at bytes[i] (1 to 4), its code point in point;
// 0 when there is none there: a stray or missing continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF, or a sequence cut by the end of bytes.
inline std::size_t Utf8SequenceAt(const std::string& bytes, std::size_t i, char32_t& point) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                         : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > bytes.size())
        return 0;
    point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        unsigned char trail = static_cast<unsigned char>(bytes[i + k]);
        if ((trail & 0xC0) != 0x80)
            return 0;
        point = (point << 6) | (trail & 0x3F);
    }
    bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    bool invalid = point > 0x10FFFF || (point >= 0xD800 && point < 0xE000);
    return overlong || invalid ? 0 : length;
}
