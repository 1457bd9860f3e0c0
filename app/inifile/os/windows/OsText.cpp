// The program's text on Windows is in the ANSI code page, as the system's "A" functions take it.
#include "os/OsText.h"

#include <windows.h>

namespace os {

std::u16string TextToUtf16(const std::string& text) {
    if (text.empty())
        return {};
    int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                          reinterpret_cast<LPWSTR>(units.data()), length);
    return units;
}

std::string Utf16ToText(const std::u16string& units) {
    if (units.empty())
        return {};
    auto wide = reinterpret_cast<LPCWSTR>(units.data());
    int length = ::WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(units.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide, static_cast<int>(units.size()), text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace os
