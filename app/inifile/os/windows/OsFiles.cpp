// The INI store's file calls on Windows, through the system's own wide file functions: every
// path is UTF-8 up to here and UTF-16 at the call (WidePath.h).
#include "os/OsFiles.h"

#include "PathNames.h"
#include "WidePath.h"
#include "WindowsError.h"


#include <windows.h>
#include <shlobj.h>
#include <winioctl.h>

#include <algorithm>

namespace os {
namespace {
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

// The user's local application data as the shell keeps it for the user (a REG_EXPAND_SZ value,
// expanded here), read with advapi32, which every process has loaded already; else through the
// shell's query, whose DLL (shell32, and what it loads) a start would otherwise pay for.
HRESULT LocalAppData(int flags, wchar_t* path) {
    DWORD size = MAX_PATH * sizeof(wchar_t);
    if (::RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                       L"Local AppData", RRF_RT_REG_SZ, nullptr, path, &size) == ERROR_SUCCESS &&
        path[0] != L'\0' && path[1] == L':')
        return S_OK;
    static auto query = [] {
        HMODULE shell = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        auto generic = reinterpret_cast<void (*)()>(shell ? ::GetProcAddress(shell, "SHGetFolderPathW") : nullptr);
        return reinterpret_cast<decltype(::SHGetFolderPathW)*>(generic);
    }();
    return query != nullptr ? query(nullptr, flags, nullptr, SHGFP_TYPE_CURRENT, path) : E_NOTIMPL;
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
    // No birth time: Wine (8.0) reports as the creation time one that every write moves.
    info.id.birthKnown = false;
    info.size = Join(from.nFileSizeHigh, from.nFileSizeLow);
    info.links = from.nNumberOfLinks;
    info.mode = (from.dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? 0400 : 0600;
    info.modifiedSeconds = UnixSeconds(from.ftLastWriteTime);
}

DWORD LinkFlag(Links links) { return links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0; }

// CreateFileW on the program's path; INVALID_HANDLE_VALUE, with the last error set, when it fails.
HANDLE OpenAt(const std::string& path, DWORD rights, DWORD disposition, DWORD flags, ini::Status& status,
              DWORD share = kShareAll) {
    std::wstring wide;
    status = SystemPath(path, wide);
    if (!status)
        return INVALID_HANDLE_VALUE;
    HANDLE opened = ::CreateFileW(wide.c_str(), rights, share, nullptr, disposition, flags, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        status = Failure();
    return opened;
}

// The attributes a list keeps through a replacement; none is FILE_ATTRIBUTE_NORMAL.
DWORD KeptAttributes(DWORD attributes) {
    attributes &= FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    return attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
}

ini::Status SetAttributes(File file, DWORD attributes) {
    FILE_BASIC_INFO basic{};  // times of 0: unchanged
    basic.FileAttributes = attributes;
    return ::SetFileInformationByHandle(Handle(file), FileBasicInfo, &basic, sizeof basic) ? ini::Status() : Failure();
}
}  // namespace

namespace {
// A file marked read-only refuses every write, whoever asks: the reason says so (ReadOnlyRefusal).
ini::Status NoteReadOnly(const std::string& path, ini::Status refused) {
    std::wstring wide;
    if (refused.SystemError() != ERROR_ACCESS_DENIED || !SystemPath(path, wide))
        return refused;
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) ||
        !(attributes & FILE_ATTRIBUTE_READONLY))
        return refused;
    return ReadOnlyRefusal();
}
}  // namespace

ini::Status ReadOnlyRefusal() {
    return ini::Status::Failed(EACCES,
                               MessageOf(ERROR_ACCESS_DENIED) +
                                   ". The file is marked read-only: clear Read-only in the file's Properties",
                               ERROR_ACCESS_DENIED);
}

ini::Status Open(const std::string& path, Access access, Links links, File& file) {
    DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    ini::Status status;
    HANDLE opened = OpenAt(path, rights, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | LinkFlag(links), status);
    if (opened != INVALID_HANDLE_VALUE)
        file = reinterpret_cast<File>(opened);
    return access == Access::Read ? status : NoteReadOnly(path, status);
}

// Sharing its deletion alone, so that the caller may remove it while it holds it.
ini::Status OpenAlone(const std::string& path, File& file) {
    ini::Status status;
    HANDLE opened = OpenAt(path, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | LinkFlag(Links::DoNotFollow), status, FILE_SHARE_DELETE);
    if (opened != INVALID_HANDLE_VALUE)
        file = reinterpret_cast<File>(opened);
    return status;
}

// The permission bits stand for nothing here: a new file takes its security from its folder.
ini::Status CreateNew(const std::string& path, std::uint32_t, Visibility visibility, File& file) {
    DWORD attributes = visibility == Visibility::Hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    ini::Status status;
    HANDLE made = OpenAt(path, GENERIC_READ | GENERIC_WRITE, CREATE_NEW, attributes, status);
    if (made != INVALID_HANDLE_VALUE)
        file = reinterpret_cast<File>(made);
    return status;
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

// Asks only of a file marked sparse: every other file is data from end to end.
std::uint64_t NextData(File file, std::uint64_t offset) {
    FILE_BASIC_INFO basic{};
    LARGE_INTEGER size{};
    if (!::GetFileInformationByHandleEx(Handle(file), FileBasicInfo, &basic, sizeof basic) ||
        !(basic.FileAttributes & FILE_ATTRIBUTE_SPARSE_FILE) || !::GetFileSizeEx(Handle(file), &size) ||
        offset >= static_cast<std::uint64_t>(size.QuadPart))
        return offset;
    FILE_ALLOCATED_RANGE_BUFFER query{}, range{};
    query.FileOffset.QuadPart = static_cast<LONGLONG>(offset);
    query.Length.QuadPart = size.QuadPart - query.FileOffset.QuadPart;
    DWORD got = 0;
    if (!::DeviceIoControl(Handle(file), FSCTL_QUERY_ALLOCATED_RANGES, &query, sizeof query, &range, sizeof range, &got,
                           nullptr) &&
        ::GetLastError() != ERROR_MORE_DATA)
        return offset;
    if (got < sizeof range)
        return static_cast<std::uint64_t>(size.QuadPart);  // nothing allocated: a hole to the end
    return std::max(offset, static_cast<std::uint64_t>(range.FileOffset.QuadPart));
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

std::string FileSystemOf(File file) {
    wchar_t system[MAX_PATH + 1] = {};
    std::string name;
    if (!::GetVolumeInformationByHandleW(Handle(file), nullptr, 0, nullptr, nullptr, nullptr, system, MAX_PATH + 1) ||
        !ProgramText(system, ::wcslen(system), name))
        return std::string();
    return name;
}

ini::Status InfoAt(const std::string& path, Links links, FileInfo& info) {
    info = FileInfo();
    ini::Status status;
    HANDLE opened = OpenAt(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | LinkFlag(links), status);
    if (opened == INVALID_HANDLE_VALUE)
        return status.Error() == ENOENT ? ini::Status() : status;
    BY_HANDLE_FILE_INFORMATION from{};
    bool known = ::GetFileInformationByHandle(opened, &from);
    DWORD type = ::GetFileType(opened);
    status = known ? ini::Status() : Failure();
    if (known)
        Describe(from, info);
    ::CloseHandle(opened);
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

ini::Status LinkTarget(const std::string&, std::string&) { return ini::Status::Failed(EINVAL); }

namespace {
// MoveFileExW on the program's paths, written through.
ini::Status Move(const std::string& from, const std::string& to, DWORD flags) {
    std::wstring wideFrom, wideTo;
    ini::Status named = SystemPath(from, wideFrom);
    if (named)
        named = SystemPath(to, wideTo);
    if (!named)
        return named;
    return ::MoveFileExW(wideFrom.c_str(), wideTo.c_str(), flags | MOVEFILE_WRITE_THROUGH) ? ini::Status() : Failure();
}
}  // namespace

ini::Status Rename(const std::string& from, const std::string& to) { return Move(from, to, MOVEFILE_REPLACE_EXISTING); }

ini::Status MoveNew(const std::string& from, const std::string& to) { return Move(from, to, 0); }

ini::Status Remove(const std::string& path) {
    std::wstring wide;
    ini::Status named = SystemPath(path, wide);
    if (!named)
        return named;
    return ::DeleteFileW(wide.c_str()) ? ini::Status() : Failure();
}

// Windows has no way to sync a folder: the rename is left to the file system.
void SyncFolderOf(const std::string&) {}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::wstring pattern;
    if (!SystemPath(ini::InFolder(folder.empty() ? "." : folder, "*"), pattern))
        return names;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name;
        // A name no UTF-8 can hold is no name the store made.
        if (ProgramText(found.cFileName, ::wcslen(found.cFileName), name) && name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

std::string StoredName(const std::string& path) {
    std::wstring wide;
    if (!SystemPath(path, wide))
        return path;
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(wide.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return path;
    ::FindClose(search);
    std::string name;
    if (!ProgramText(found.cFileName, ::wcslen(found.cFileName), name))
        return path;
    return path.substr(0, path.size() - ini::FileNameOf(path).size()) + name;
}

// The replacement takes the old file's attributes (its security and streams ReplaceFileW keeps).
ini::Status GiveIdentityOf(File old, File made) {
    BY_HANDLE_FILE_INFORMATION from{};
    if (!::GetFileInformationByHandle(Handle(old), &from))
        return Failure();
    return SetAttributes(made, KeptAttributes(from.dwFileAttributes));
}

// A new list is shown, as the system makes a file: its temporary was hidden.
ini::Status GiveNewFileMode(File made) { return SetAttributes(made, FILE_ATTRIBUTE_ARCHIVE); }

// <the user's local application data>\Tablespin\Journals, which Windows gives this user alone.
JournalFolders JournalFolderCandidates(bool make) {
    JournalFolders folders;
    wchar_t data[MAX_PATH] = {};
    if (FAILED(LocalAppData(CSIDL_LOCAL_APPDATA | (make ? CSIDL_FLAG_CREATE : 0), data)) ||
        !ProgramText(data, ::wcslen(data), folders.userFolder))
        folders.userFolder.clear();
    folders.userFolderWords = "local application data folder";
    folders.underUserFolder = {"Tablespin", "Journals"};
    return folders;
}

ini::Status MakeFolder(const std::string& path) {
    std::wstring wide;
    ini::Status named = SystemPath(path, wide);
    if (!named)
        return named;
    return ::CreateDirectoryW(wide.c_str(), nullptr) ? ini::Status() : Failure();
}

std::uint32_t CurrentUser() { return 0; }

long ProcessId() { return static_cast<long>(::GetCurrentProcessId()); }

const char* NewFileLineEnd() { return "\r\n"; }

}  // namespace os
