// UTF-16 to UTF-8 for the binding's calls that give a path.
#include "Win32PathText.h"

#include <cstring>

bool Win32Utf8FromWide(const wchar_t* units, std::size_t count, std::string& utf8) {
    utf8.clear();
    // WideCharToMultiByte fails on a count of 0, which would pass for invalid text below, so empty
    // input succeeds here.
    if (count == 0)
        return true;
    int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, static_cast<int>(count), nullptr, 0,
                                       nullptr, nullptr);
    if (length <= 0)
        return false;
    utf8.resize(static_cast<std::size_t>(length));
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, static_cast<int>(count), utf8.data(), length, nullptr,
                          nullptr);
    return true;
}

DWORD Win32CopyOut(const std::string& text, LPSTR buffer, DWORD size) {
    // The NUL needs room too: "abc" gives 3 with 4 bytes, but 4 with 3 bytes. Given a buffer, a
    // result below size means the text was copied.
    if (buffer == nullptr || text.size() >= size)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}
