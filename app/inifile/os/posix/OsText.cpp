// The program's text on POSIX systems is UTF-8 (bytes that are not are Windows-1252).
#include "os/OsText.h"

#include "Utf16Text.h"

namespace os {

std::u16string TextToUtf16(const std::string& text) { return text::Utf8ToUtf16(text); }

std::string Utf16ToText(const std::u16string& units) { return text::Utf16ToUtf8(units); }

}  // namespace os
