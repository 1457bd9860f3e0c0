// Putting a new file in the list's place on Windows: ReplaceFileW for a file that exists (it
// keeps the old file's attributes, security descriptor and streams), a move with write-through
// for a new one; and the list that a replacement dying half-way left under its backup name, or
// the old list it left there beside the new one.
#include "os/OsFiles.h"

#include "WidePath.h"
#include "WindowsError.h"

#include <string>

#include <windows.h>

namespace os {
namespace {
// Replaces to by from, the old file kept under backup until the new one is in place (without
// one, a replacement that fails half-way leaves no file at all). A replacement that another
// process's open handle holds up leaves both files as they were and is tried again for a
// while; one that failed after moving the old file away brings it back.
ini::Status ReplaceExisting(const std::wstring& from, const std::wstring& to, const std::wstring& backup) {
    constexpr int kTries = 200;
    constexpr DWORD kPauseMilliseconds = 5;
    DWORD error = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        if (::ReplaceFileW(to.c_str(), from.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            ::DeleteFileW(backup.c_str());
            return {};
        }
        error = ::GetLastError();
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && !::MoveFileExW(backup.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
            break;  // the old list stays under the backup name, for the user to find
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
            error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            break;
        ::Sleep(kPauseMilliseconds);
    }
    return FailureOf(error);
}
}  // namespace

ini::Status PutInPlace(const std::string& temporary, const std::string& path, const std::string& backup, bool replacing) {
    std::wstring from, to, aside;
    ini::Status named = SystemPath(temporary, from);
    if (named)
        named = SystemPath(path, to);
    if (named)
        named = SystemPath(backup, aside);
    if (!named)
        return named;
    if (replacing)
        return ReplaceExisting(from, to, aside);
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return {};
    return FailureOf(::GetLastError());
}

void FinishDeadReplacement(const std::string& path, const std::string& backup) {
    std::wstring to, aside;
    if (!SystemPath(path, to) || !SystemPath(backup, aside))
        return;
    // Without replacing anything: a file at path is the list.
    if (::MoveFileExW(aside.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return;
    DWORD error = ::GetLastError();
    DWORD attributes = ::GetFileAttributesW(aside.c_str());
    bool plainFile = attributes != INVALID_FILE_ATTRIBUTES &&
                     !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    // The list is whole: the replacement died after its swap, before it removed the old list.
    if ((error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) && plainFile)
        ::DeleteFileW(aside.c_str());
}

}  // namespace os
