// Win32NameText: conversions between a name's bytes and the UTF-16 text of Windows' controls.
#include "Win32NameText.h"

namespace {
std::wstring Decode(const std::string& bytes, UINT codePage) {
    int size = static_cast<int>(bytes.size());
    int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

std::string Encode(const std::wstring& text, UINT codePage) {
    int size = static_cast<int>(text.size());
    int length = ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
}  // namespace

std::wstring Win32NameText::Shown(const std::string& bytes) {
    return Decode(bytes, IsUtf8Text(bytes) ? CP_UTF8 : CP_ACP);
}

// The ANSI bytes are checked by showing them again: a character outside the code page comes
// back as "?" or a look-alike, and bytes that happen to form UTF-8 ("Ã©") would read as other
// letters.
std::string Win32NameText::Bytes(const std::wstring& text, NameEncoding encoding) {
    if (encoding != NameEncoding::Utf8) {
        std::string ansi = Encode(text, CP_ACP);
        if (Shown(ansi) == text)
            return ansi;
    }
    return Encode(text, CP_UTF8);
}
