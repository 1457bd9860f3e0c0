// UTF-16 to UTF-8 for the binding's calls that give a path.
#include "Win32PathText.h"

#include "Utf16.h"

bool Win32Utf8FromWide(const wchar_t* units, std::size_t count, std::string& utf8) {
    std::u16string wide(units, units + count);
    return text::Utf16ToUtf8(wide.data(), wide.size(), utf8, true);  // a lone surrogate names no path
}
