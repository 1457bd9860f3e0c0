// Win32NameText: conversions between a name's bytes and the UTF-16 text of Windows' controls.
#include "Win32NameText.h"

#include "Utf16.h"

namespace {
// UTF-16 as Windows' wide text holds it (wchar_t and char16_t are the same units there).
std::wstring Wide(const std::u16string& units) { return std::wstring(units.begin(), units.end()); }

std::wstring DecodeAnsi(const std::string& bytes) {
    const UINT codePage = CP_ACP;
    int size = static_cast<int>(bytes.size());
    int length = ::MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

std::string EncodeAnsi(const std::wstring& text) {
    const UINT codePage = CP_ACP;
    int size = static_cast<int>(text.size());
    int length = ::WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
}  // namespace

std::wstring Win32NameText::Shown(const std::string& bytes) {
    return IsUtf8Text(bytes) ? Wide(text::Utf8ToUtf16(bytes)) : DecodeAnsi(bytes);
}

// The ANSI bytes are checked by showing them again: a character outside the code page comes
// back as "?" or a look-alike, and bytes that happen to form UTF-8 ("Ã©") would read as other
// letters.
std::string Win32NameText::Bytes(const std::wstring& text, NameEncoding encoding) {
    if (encoding != NameEncoding::Utf8) {
        std::string ansi = EncodeAnsi(text);
        if (Shown(ansi) == text)
            return ansi;
    }
    return text::Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}
