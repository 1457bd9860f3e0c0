// The save lock of a list file on POSIX systems: an open-file-description lock on a byte far
// beyond its content, taken again when the file was replaced while this copy waited.
#include "ProfileSaveLock.h"

#include "FileLock.h"
#include "InPlaceJournal.h"
#include "FileRewrite.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::milliseconds(2);

// Opens the file for writing, creating it empty when it is missing; -1 with errno otherwise.
int OpenOrCreate(const std::string& path, bool& created) {
    for (;;) {
        int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0 || errno != ENOENT) {
            created = false;
            return fd;
        }
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            created = fd >= 0;
            return fd;
        }
    }
}

// Whether path still names the file open as fd (a save may have replaced it).
bool StillNames(int fd, const std::string& path) {
    struct stat open {}, named {};
    return fstat(fd, &open) == 0 && stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool IsRegular(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}
}  // namespace

CProfileSaveLock::CProfileSaveLock(LPCSTR path) : m_target(ini::WriteTarget(path)) { Acquire(); }

CProfileSaveLock::~CProfileSaveLock() { Release(); }

void CProfileSaveLock::Acquire() {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    for (;;) {
        int fd = OpenOrCreate(m_target, m_created);
        if (fd < 0) {
            m_reason = std::strerror(errno);
            return;
        }
        if (!IsRegular(fd)) {
            close(fd);
            m_reason = std::strerror(EINVAL);  // a device or a pipe: the writer refuses it too
            return;
        }
        int error = os::TryLockByte(fd);
        if (error == 0 && StillNames(fd, m_target)) {
            m_handle = fd;
            m_held = ini::FinishInterruptedWrite(fd);
            if (!m_held)
                m_reason = std::strerror(errno);
            return;
        }
        if (error != 0 && error != EAGAIN) {
            // A file system without locks: the save goes on as it would elsewhere.
            m_handle = fd;
            m_held = true;
            return;
        }
        close(fd);
        if (error == EAGAIN && Clock::now() >= deadline) {
            m_reason = TimeoutReason();
            return;
        }
        if (error == EAGAIN)
            std::this_thread::sleep_for(kRetryPause);
    }
}

void CProfileSaveLock::Release() {
    if (m_handle < 0)
        return;
    int fd = static_cast<int>(m_handle);
    struct stat status {};
    // A file made only to carry the lock goes again when nothing was saved into it.
    if (m_created && fstat(fd, &status) == 0 && status.st_size == 0 && StillNames(fd, m_target))
        unlink(m_target.c_str());
    close(fd);  // ends the lock
    m_handle = -1;
}

void AfxFinishInterruptedSave(LPCSTR path) {
    if (path == nullptr)
        return;
    const std::string target = ini::WriteTarget(path);
    struct stat file {};
    if (stat(target.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return;
    const std::string journal = ini::JournalPathFor(file, false);
    if (journal.empty() || access(journal.c_str(), F_OK) != 0)
        return;  // no save died half-way: the case of nearly every start
    int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return;
    if (IsRegular(fd) && os::TryLockByte(fd) == 0 && StillNames(fd, target))
        ini::FinishInterruptedWrite(fd);
    close(fd);  // ends the lock
}
