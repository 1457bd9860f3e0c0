// The INI store's file calls on Windows, through the system's own file functions.
#include "os/OsFiles.h"

#include "WindowsError.h"

#include <ctime>

#include <windows.h>

namespace os {
namespace {
// The byte the POSIX program locks too, so that a share serving both maps one onto the other.
constexpr ULONGLONG kLockByte = ULONGLONG{1} << 40;
// Others may go on reading, writing and replacing a file this program has open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Handle(File file) { return reinterpret_cast<HANDLE>(file); }

ini::Status Failure() { return FailureOf(::GetLastError()); }

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return at;
}

std::uint64_t Join(DWORD high, DWORD low) { return (std::uint64_t{high} << 32) | low; }

// Seconds since 1970 of a FILETIME (100 ns ticks since 1601).
std::int64_t UnixSeconds(const FILETIME& time) {
    constexpr std::int64_t kTicksPerSecond = 10000000;
    constexpr std::int64_t kSecondsFrom1601To1970 = 11644473600LL;
    return static_cast<std::int64_t>(Join(time.dwHighDateTime, time.dwLowDateTime)) / kTicksPerSecond -
           kSecondsFrom1601To1970;
}

void Describe(const BY_HANDLE_FILE_INFORMATION& from, FileInfo& info) {
    bool link = (from.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    bool directory = (from.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    info.kind = link ? Kind::Link : directory ? Kind::Directory : Kind::Regular;
    info.id.device = from.dwVolumeSerialNumber;
    info.id.inode = Join(from.nFileIndexHigh, from.nFileIndexLow);
    info.id.birthKnown = true;
    info.id.birthSeconds = UnixSeconds(from.ftCreationTime);
    info.id.birthNanoseconds = static_cast<std::uint32_t>(Join(from.ftCreationTime.dwHighDateTime,
                                                              from.ftCreationTime.dwLowDateTime) % 10000000 * 100);
    info.size = Join(from.nFileSizeHigh, from.nFileSizeLow);
    info.links = from.nNumberOfLinks;
    info.mode = (from.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600;
    info.modifiedSeconds = UnixSeconds(from.ftLastWriteTime);
}

DWORD LinkFlag(Links links) { return links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0; }
}  // namespace

ini::Status Open(const std::string& path, Access access, Links links, File& file) {
    DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    HANDLE opened = ::CreateFileA(path.c_str(), rights, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | LinkFlag(links), nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return Failure();
    file = reinterpret_cast<File>(opened);
    return {};
}

ini::Status CreateNew(const std::string& path, std::uint32_t, File& file) {
    HANDLE made = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made == INVALID_HANDLE_VALUE)
        return Failure();
    file = reinterpret_cast<File>(made);
    return {};
}

void Close(File file) {
    if (file != kNoFile)
        ::CloseHandle(Handle(file));
}

ini::Status ReadAt(File file, std::uint64_t offset, void* bytes, std::size_t count, std::size_t& got) {
    for (got = 0; got < count;) {
        OVERLAPPED at = At(offset + got);
        DWORD read = 0;
        DWORD want = static_cast<DWORD>(count - got > 0x40000000 ? 0x40000000 : count - got);
        if (!::ReadFile(Handle(file), static_cast<char*>(bytes) + got, want, &read, &at))
            return ::GetLastError() == ERROR_HANDLE_EOF ? ini::Status() : Failure();
        if (read == 0)
            break;
        got += read;
    }
    return {};
}

ini::Status WriteAt(File file, std::uint64_t offset, const void* bytes, std::size_t count) {
    for (std::size_t put = 0; put < count;) {
        OVERLAPPED at = At(offset + put);
        DWORD wrote = 0;
        DWORD want = static_cast<DWORD>(count - put > 0x40000000 ? 0x40000000 : count - put);
        if (!::WriteFile(Handle(file), static_cast<const char*>(bytes) + put, want, &wrote, &at))
            return Failure();
        put += wrote;
    }
    return {};
}

ini::Status Flush(File file) { return ::FlushFileBuffers(Handle(file)) ? ini::Status() : Failure(); }

ini::Status SetSize(File file, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFileInformationByHandle(Handle(file), FileEndOfFileInfo, &end, sizeof end) ? ini::Status() : Failure();
}

ini::Status Reserve(File, std::uint64_t, std::uint64_t) { return ini::Status::Failed(ENOTSUP); }

ini::Status InfoOf(File file, FileInfo& info) {
    BY_HANDLE_FILE_INFORMATION from{};
    if (!::GetFileInformationByHandle(Handle(file), &from))
        return Failure();
    info = FileInfo();
    Describe(from, info);
    return {};
}

ini::Status InfoAt(const std::string& path, Links links, FileInfo& info) {
    info = FileInfo();
    HANDLE opened = ::CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS | LinkFlag(links), nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ini::Status() : FailureOf(error);
    }
    BY_HANDLE_FILE_INFORMATION from{};
    bool known = ::GetFileInformationByHandle(opened, &from);
    DWORD type = ::GetFileType(opened);
    ini::Status status = known ? ini::Status() : Failure();
    ::CloseHandle(opened);
    if (known)
        Describe(from, info);
    if (known && type != FILE_TYPE_DISK)
        info.kind = Kind::Other;
    return status;
}

ini::Status TryLock(File file) {
    OVERLAPPED at = At(kLockByte);
    if (::LockFileEx(Handle(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return {};
    DWORD error = ::GetLastError();
    return error == ERROR_LOCK_VIOLATION ? ini::Status::Failed(EAGAIN) : FailureOf(error);
}

ini::Status Rename(const std::string& from, const std::string& to) {
    return ::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? ini::Status()
                                                                                                    : Failure();
}

ini::Status Remove(const std::string& path) { return ::DeleteFileA(path.c_str()) ? ini::Status() : Failure(); }

// Windows has no way to sync a folder: the rename is left to the file system.
void SyncFolderOf(const std::string&) {}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA(((folder.empty() ? std::string(".") : folder) + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name(found.cFileName);
        if (name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// The replacement keeps the old file's attributes and security (PutInPlace).
ini::Status GiveIdentityOf(File, File) { return {}; }

ini::Status GiveNewFileMode(File) { return {}; }

// No journals on Windows yet: every save replaces the file.
std::string JournalFolder(bool) { return {}; }

std::uint32_t CurrentUser() { return 0; }

long ProcessId() { return static_cast<long>(::GetCurrentProcessId()); }

std::int64_t NowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

const char* NewFileLineEnd() { return "\r\n"; }

}  // namespace os
