// NameEncoding: the list's names' encoding, as the list file shows it and as typing follows it.
#include "NameEncoding.h"

#include "Utf8Sequence.h"

#include <algorithm>

namespace {
// Judges names by their bytes and keeps one process-wide encoding; NameEncodingOf returns its
// verdict without storing it, so a caller must pass it to AfxSetNameEncoding.
NameEncoding g_nameEncoding = NameEncoding::Undetermined;

bool IsAscii(const std::string& bytes) {
    // Without the cast, a signed char holding 0xC3 would be negative and pass as ASCII.
    return std::all_of(bytes.begin(), bytes.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}
}  // namespace

bool IsUtf8Text(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t point = 0;
        std::size_t length = Utf8SequenceAt(bytes, i, point);
        // Stopping here also keeps the loop from standing still, as i would not advance.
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
        // Not final: a later name that is not UTF-8 still makes the answer Ansi.
        shown = NameEncoding::Utf8;
    }
    return shown;
}

void AfxSetNameEncoding(NameEncoding encoding) { g_nameEncoding = encoding; }

NameEncoding AfxGetNameEncoding() { return g_nameEncoding; }
