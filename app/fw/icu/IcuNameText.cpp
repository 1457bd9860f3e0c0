// IcuNameText: a name's bytes read as UTF-8 or, failing that, as Windows-1252 (ICU's converters).
#include "IcuNameText.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <memory>

namespace {
struct ConverterClose {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// Opened when the first name that is not UTF-8 is read: ICU's converter data is loaded then,
// a cost a list without such names never pays (docs/architecture.md, "What it costs").
UConverter* Windows1252() {
    static std::unique_ptr<UConverter, ConverterClose> converter = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UConverter, ConverterClose>(ucnv_open("windows-1252", &status));
    }();
    return converter.get();
}

bool FromUtf8(const std::string& bytes, std::u16string& text) {
    text.resize(bytes.size());  // UTF-8 never takes fewer bytes than UTF-16 takes units
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), static_cast<int32_t>(text.size()), &length, bytes.data(),
                  static_cast<int32_t>(bytes.size()), &status);
    text.resize(static_cast<std::size_t>(length));
    return U_SUCCESS(status);
}

// Every byte maps to one character (the five that Windows-1252 leaves undefined to the C1
// controls of the same value, as Windows maps them).
std::u16string FromWindows1252(const std::string& bytes) {
    std::u16string text(bytes.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = ucnv_toUChars(Windows1252(), text.data(), static_cast<int32_t>(text.size()), bytes.data(),
                                   static_cast<int32_t>(bytes.size()), &status);
    text.resize(U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
    return text;
}
}  // namespace

std::u16string IcuNameText(const std::string& bytes) {
    std::u16string text;
    if (FromUtf8(bytes, text))
        return text;
    return FromWindows1252(bytes);
}
