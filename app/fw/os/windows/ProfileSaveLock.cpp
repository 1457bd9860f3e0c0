// The save lock of a list file on Windows: LockFileEx on a byte far beyond its content, taken
// again when the file was replaced while this copy waited.
#include "ProfileSaveLock.h"

#include "FileRewrite.h"

#include <chrono>
#include <string>
#include <thread>

#include <windows.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::milliseconds(2);
// The byte the POSIX program locks too, so that a share serving both maps one onto the other.
constexpr ULONGLONG kLockByte = ULONGLONG{1} << 40;

// Opens the file; a missing one is made only at the first try (mayCreate): a file that goes
// missing while this copy waits is being replaced by the holder (ReplaceFileW moves the old
// file away before it moves the new one in), and one made in that moment would stand in the way.
HANDLE OpenOrCreate(const std::string& path, bool mayCreate, bool& created) {
    // Others may go on reading, writing, and replacing the file (the lock is advisory).
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    created = false;
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_NOT_FOUND || !mayCreate)
        return file;
    ini::FinishInterruptedReplace(path);  // the list a replacement that died left aside
    file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        return file;
    file = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
    created = file != INVALID_HANDLE_VALUE;
    return file;
}

bool TryLockByte(HANDLE file, DWORD& error) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kLockByte);
    at.OffsetHigh = static_cast<DWORD>(kLockByte >> 32);
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return true;
    error = ::GetLastError();
    return false;
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

// Whether path still names the file open as file (a save may have replaced it).
bool StillNames(HANDLE file, const std::string& path) {
    HANDLE named = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION open{}, now{};
    bool same = ::GetFileInformationByHandle(file, &open) && ::GetFileInformationByHandle(named, &now) &&
                SameFile(open, now);
    ::CloseHandle(named);
    return same;
}

CString SystemText(DWORD error) {
    char text[512] = {};
    DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                    text, sizeof text, nullptr);
    std::string words(text, length);
    while (!words.empty() && (words.back() == '\r' || words.back() == '\n' || words.back() == ' ' ||
                              words.back() == '.'))
        words.pop_back();
    return CString(words.empty() ? "Error " + std::to_string(error) : words);
}
}  // namespace

CProfileSaveLock::CProfileSaveLock(LPCSTR path) : m_target(ini::WriteTarget(path)) { Acquire(); }

CProfileSaveLock::~CProfileSaveLock() { Release(); }

void CProfileSaveLock::Acquire() {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    for (bool first = true;; first = false) {
        HANDLE file = OpenOrCreate(m_target, first, m_created);
        DWORD openError = file == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
        if (openError == ERROR_FILE_NOT_FOUND && !first && Clock::now() < deadline) {
            std::this_thread::sleep_for(kRetryPause);
            continue;  // being replaced: it is there again in a moment
        }
        if (file == INVALID_HANDLE_VALUE) {
            m_reason = SystemText(openError);
            return;
        }
        DWORD error = 0;
        bool locked = TryLockByte(file, error);
        if ((locked && StillNames(file, m_target)) || (!locked && error != ERROR_LOCK_VIOLATION)) {
            // Locked, or a file system without locks, where the save goes on unlocked.
            m_handle = reinterpret_cast<std::intptr_t>(file);
            m_held = true;
            return;
        }
        ::CloseHandle(file);
        if (!locked && Clock::now() >= deadline) {
            m_reason = TimeoutReason();
            return;
        }
        if (!locked)
            std::this_thread::sleep_for(kRetryPause);
    }
}

void CProfileSaveLock::Release() {
    if (m_handle == -1)
        return;
    HANDLE file = reinterpret_cast<HANDLE>(m_handle);
    LARGE_INTEGER size{};
    // A file made only to carry the lock goes again when nothing was saved into it.
    bool unused = m_created && ::GetFileSizeEx(file, &size) && size.QuadPart == 0 && StillNames(file, m_target);
    ::CloseHandle(file);  // ends the lock
    if (unused)
        ::DeleteFileA(m_target.c_str());
    m_handle = -1;
}

// Windows saves only by replacement, which no death leaves half done.
void AfxFinishInterruptedSave(LPCSTR) {}
