// NameEncoding: the list's names' encoding, as the list file shows it and as typing follows it.
#include "NameEncoding.h"

#include <algorithm>

namespace {
NameEncoding g_nameEncoding = NameEncoding::Undetermined;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed sequence starting at bytes[i], or 0 when there is none.
std::size_t SequenceLength(const std::string& bytes, std::size_t i) {
    auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80)
        return 1;
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + length > bytes.size())
        return 0;
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(bytes[i + k])))
            return 0;
    return length;
}

bool IsAscii(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}
}  // namespace

bool IsUtf8Text(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t length = SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

NameEncoding NameEncodingOf(const std::vector<CString>& names, bool markedUtf8) {
    if (markedUtf8)
        return NameEncoding::Utf8;
    NameEncoding shown = NameEncoding::Undetermined;
    for (const CString& name : names) {
        if (IsAscii(name.Bytes()))
            continue;
        if (!IsUtf8Text(name.Bytes()))
            return NameEncoding::Ansi;
        shown = NameEncoding::Utf8;
    }
    return shown;
}

void AfxSetNameEncoding(NameEncoding encoding) { g_nameEncoding = encoding; }

NameEncoding AfxGetNameEncoding() { return g_nameEncoding; }
