// Rewriting a file on Windows: always through a hidden temporary file beside it, written and
// flushed to the disk, then put in the file's place: ReplaceFileW for a file that exists (it
// keeps the old file's attributes, security descriptor and streams), MoveFileExW with
// write-through for a new one.
#include "FileRewrite.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <windows.h>

#include <io.h>

namespace fs = std::filesystem;

namespace ini {
namespace {

// The file's path as the system's wide functions take it (narrow paths are in the ANSI code page).
std::wstring Wide(const std::string& path) {
    int length = ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 1), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

// The errno that RewriteFile's contract gives for the system's error.
int ErrnoOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

bool MayWrite(const std::string& path, bool& exists) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    exists = status.type() != fs::file_type::not_found;
    if (exists && status.type() == fs::file_type::directory)
        errno = EISDIR;
    else if (exists && status.type() != fs::file_type::regular)
        errno = EINVAL;
    else if (exists && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        errno = EACCES;
    else
        return true;
    return false;
}

bool WriteTemp(const std::string& path, std::FILE* old, const NewText& text, std::string& name) {
    RemoveStaleTemporaries(path);
    int fd = CreateTempBeside(path, name);
    std::FILE* out = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (!out) {
        if (fd >= 0)
            _close(fd);
        return false;
    }
    bool written = WriteNewText(old, text, out);
    written = std::fclose(out) == 0 && written;
    if (written)
        return true;
    KeepErrno keep;
    std::remove(name.c_str());
    return false;
}

// The name the old file has while ReplaceFileW puts the new one in its place: hidden, and not
// a temporary file's, so that no clean-up removes an old list that a failed replacement left there.
std::string BackupName(const std::string& path) {
    fs::path file(path);
    std::string hidden(1, '.');
    hidden.append(file.filename().string()).append(".backup");
    return (file.parent_path() / hidden).string();
}

// Replaces path by the temporary file name with ReplaceFileW, which keeps the old file's
// attributes and security, the old file kept under a backup name until the new one is in place
// (without one, a replacement that fails half-way leaves no file at all). A replacement that
// another process's open handle holds up leaves both files as they were and is tried again for
// a while; one that failed after moving the old file away brings it back.
bool ReplaceExisting(const std::wstring& from, const std::wstring& to, const std::string& path) {
    constexpr int kTries = 200;
    constexpr DWORD kPauseMilliseconds = 5;
    const std::wstring backup = Wide(BackupName(path));
    DWORD error = 0;
    for (int tries = 0; tries < kTries; ++tries) {
        if (::ReplaceFileW(to.c_str(), from.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            ::DeleteFileW(backup.c_str());
            return true;
        }
        error = ::GetLastError();
        if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 && !::MoveFileExW(backup.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
            break;  // the old list stays under the backup name, for the user to find
        if (error != ERROR_UNABLE_TO_MOVE_REPLACEMENT && error != ERROR_UNABLE_TO_MOVE_REPLACEMENT_2 &&
            error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            break;
        ::Sleep(kPauseMilliseconds);
    }
    errno = ErrnoOf(error);
    return false;
}

// Puts the temporary file name in path's place: the old file replaced, or a new one made.
bool PutInPlace(const std::string& name, const std::string& path, bool exists) {
    const std::wstring from = Wide(name), to = Wide(path);
    if (exists)
        return ReplaceExisting(from, to, path);
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    errno = ErrnoOf(::GetLastError());
    return false;
}
}  // namespace

void FinishInterruptedReplace(const std::string& path) {
    // Without replacing anything: a file at path is the list.
    ::MoveFileExW(Wide(BackupName(path)).c_str(), Wide(path).c_str(), MOVEFILE_WRITE_THROUGH);
}

bool RewriteFile(const std::string& path, const NewTextPlanner& plan) {
    bool exists = false;
    if (!MayWrite(path, exists))
        return false;
    std::FILE* old = exists ? std::fopen(path.c_str(), "rb") : nullptr;
    if (exists && !old)
        return false;
    NewText text;
    std::string name;
    bool written = plan(old, text) && WriteTemp(path, old, text, name);
    // Windows replaces no file that this process still has open without shared deletion.
    if (old)
        std::fclose(old);
    if (!written)
        return false;
    ReachWritePoint("complete");
    if (!PutInPlace(name, path, exists)) {
        KeepErrno keep;
        std::remove(name.c_str());
        return false;
    }
    ReachWritePoint("renamed");
    return true;
}

}  // namespace ini
