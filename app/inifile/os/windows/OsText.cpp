// The program's text on Windows, as its names are: UTF-8 where the bytes are UTF-8, each other
// byte in the ANSI code page. A UTF-16 list's text comes to the program as UTF-8, so that every
// letter of it survives a save, whatever the code page lacks.
#include "os/OsText.h"

#include "Utf16Text.h"

#include <windows.h>

namespace os {
namespace {
char16_t FromAnsiCodePage(unsigned char byte) {
    wchar_t unit = L'?';
    char single = static_cast<char>(byte);
    return ::MultiByteToWideChar(CP_ACP, 0, &single, 1, &unit, 1) == 1 ? static_cast<char16_t>(unit) : u'?';
}
}  // namespace

std::u16string TextToUtf16(const std::string& text) { return text::Utf8ToUtf16(text, FromAnsiCodePage); }

std::string Utf16ToText(const std::u16string& units) { return text::Utf16ToUtf8(units); }

}  // namespace os
