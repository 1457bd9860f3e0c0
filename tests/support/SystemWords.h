// The system's words for an error, as the list file's messages give them (no full stop): on
// Windows its own message for the Windows error (FormatMessageW), elsewhere the C library's.
#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>

inline std::string SystemWords(DWORD error) {
    wchar_t units[512] = {};
    DWORD count = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                                       FORMAT_MESSAGE_MAX_WIDTH_MASK, nullptr, error, 0, units, 512, nullptr);
    while (count > 0 && (units[count - 1] == L' ' || units[count - 1] == L'.'))
        --count;
    std::string text(static_cast<size_t>(count) * 3, '\0');
    text.resize(static_cast<size_t>(::WideCharToMultiByte(CP_UTF8, 0, units, static_cast<int>(count), text.data(),
                                                          static_cast<int>(text.size()), nullptr, nullptr)));
    return text;
}
// A folder that is not there.
inline const std::string kNoFolderReason = SystemWords(ERROR_PATH_NOT_FOUND);
#else
inline const std::string kNoFolderReason = "No such file or directory";
#endif
