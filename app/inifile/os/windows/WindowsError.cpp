// Windows' errors: their numbers for the store's contracts and their words from the system.
#include "WindowsError.h"

#include "WidePath.h"
#include "os/OsFiles.h"

#include <cerrno>
#include <cstring>
#include <cwctype>

namespace os {
namespace {
struct Equivalent {
    DWORD windows;
    int error;
};

// Each Windows error the store tells apart, and its error number; the first of a number is what
// Windows gives where the store finds that case itself (a folder in a file's place: opened as a
// file, it is refused with ERROR_ACCESS_DENIED).
constexpr Equivalent kEquivalents[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},        {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_FILE_EXISTS, EEXIST},           {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_ACCESS_DENIED, EACCES},         {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},        {ERROR_UNABLE_TO_REMOVE_REPLACED, EACCES},
    {ERROR_ACCESS_DENIED, EISDIR},         {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},      {ERROR_NOT_SUPPORTED, ENOTSUP},
    {ERROR_INVALID_FUNCTION, ENOTSUP},     {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
    {ERROR_INVALID_NAME, EINVAL},          {ERROR_NO_UNICODE_TRANSLATION, EILSEQ},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
};
}  // namespace

int ErrnoOf(DWORD error) {
    for (const Equivalent& equivalent : kEquivalents)
        if (equivalent.windows == error)
            return equivalent.error;
    return EIO;
}

std::uint32_t SystemErrorOf(int error) {
    for (const Equivalent& equivalent : kEquivalents)
        if (equivalent.error == error)
            return equivalent.windows;
    return 0;
}

std::string MessageOf(DWORD error) {
    wchar_t* units = nullptr;
    DWORD count = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&units), 0, nullptr);
    while (count > 0 && (std::iswspace(units[count - 1]) || units[count - 1] == L'.'))
        --count;
    std::string text;
    if (count == 0 || !ProgramText(units, count, text))
        text.clear();
    ::LocalFree(units);
    return text;
}

ini::Status FailureOf(DWORD error) {
    int number = ErrnoOf(error);
    std::string words = MessageOf(error);
    return ini::Status::Failed(number, words.empty() ? std::strerror(number) : words, error);
}

std::string ErrorText(int error) {
    DWORD windows = SystemErrorOf(error);
    std::string words = windows != 0 ? MessageOf(windows) : std::string();
    return words.empty() ? std::strerror(error) : words;
}

}  // namespace os
