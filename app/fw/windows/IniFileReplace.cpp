// Rewriting a file on Windows: always through a hidden temporary file beside it, written and
// flushed to the disk, then put in the file's place: ReplaceFileW for a file that exists (it
// keeps the old file's attributes, security descriptor and streams), MoveFileExW with
// write-through for a new one. At every moment the old text or the new one is there whole.
#include "IniFileReplace.h"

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

// Flushes the file at path, its directory entry among its metadata, to the disk.
void FlushToDisk(const std::wstring& path) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    ::FlushFileBuffers(file);
    ::CloseHandle(file);
}

// Puts the temporary file name in path's place: the old file replaced, or a new one made.
bool PutInPlace(const std::string& name, const std::string& path, bool exists) {
    const std::wstring from = Wide(name), to = Wide(path);
    BOOL done = exists ? ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)
                       : ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!done) {
        errno = ErrnoOf(::GetLastError());
        return false;
    }
    if (exists)
        FlushToDisk(to);
    return true;
}
}  // namespace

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
