// Putting a new file in the list's place on Windows, one attempt a call: ReplaceFileW for a
// file that exists (it keeps the old file's attributes, security descriptor and streams; a new
// one is moved in by os::MoveNew). The retries and the backup's fate are the store's
// (app/inifile/Replacement.cpp).
#include "os/OsFiles.h"

#include "WidePath.h"
#include "WindowsError.h"

#include <string>

#include <windows.h>

namespace os {

ini::Status Replace(const std::string& temporary, const std::string& path, const std::string& backup) {
    std::wstring from, to, aside;
    ini::Status named = SystemPath(temporary, from);
    if (named)
        named = SystemPath(path, to);
    if (named)
        named = SystemPath(backup, aside);
    if (!named)
        return named;
    if (::ReplaceFileW(to.c_str(), from.c_str(), aside.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return {};
    DWORD error = ::GetLastError();
    // Held up by another process's open file: the same files again in a moment.
    bool busy = error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 ||
                error == ERROR_SHARING_VIOLATION;
    return busy ? ini::Status::Failed(EBUSY, FailureOf(error).Reason()) : FailureOf(error);
}

}  // namespace os
