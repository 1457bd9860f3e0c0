// The list file's reader on Windows: the system's own GetPrivateProfileSectionA, and what it
// found when it gave nothing, from GetLastError.
#include "IniSection.h"

#include <cerrno>
#include <string>

#include <windows.h>

namespace ini {
namespace {
// The system's sentence for the error, without the full stop and line end it ends in.
std::string SystemText(DWORD error) {
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    text, sizeof text, nullptr);
    std::string words(text, length);
    while (!words.empty() && (words.back() == '\r' || words.back() == '\n' || words.back() == ' '))
        words.pop_back();
    if (!words.empty() && words.back() == '.')
        words.pop_back();
    return words.empty() ? "Error " + std::to_string(error) : words;
}
}  // namespace

SectionRead ReadSection(LPCSTR section, LPSTR block, DWORD size, const std::string& path) {
    ::SetLastError(ERROR_SUCCESS);
    DWORD count = ::GetPrivateProfileSectionA(section, block, size, path.c_str());
    DWORD error = ::GetLastError();
    if (count > 0)
        return {ReadOutcome::Found, count, {}};
    if (error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
        return {ReadOutcome::Gone, 0, {}};
    return {ReadOutcome::Unreadable, 0, SystemText(error)};
}

}  // namespace ini
