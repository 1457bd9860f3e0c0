// The file-system calls of POSIX systems.
#include "OsFiles.h"

#include "FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

const char kPathSeparator = '/';

namespace os {

int SyncToDisk(std::FILE* file) { return fsync(fileno(file)); }

long ProcessId() { return static_cast<long>(getpid()); }

void SyncDirectoryOf(const std::string& path) {
    int dir = open(std::filesystem::path(path).parent_path().string().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir < 0)
        return;
    // Syncing a file does not make its name durable; a created or renamed entry needs its
    // directory synced too. Failure goes unreported.
    fsync(dir);
    close(dir);
}

const char* NewFileLineEnd() { return "\n"; }

int CreateFileInUse(const std::string& name) {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The lock marks the file as in use for RemoveIfUnused, until the returned descriptor is
    // closed.
    if (fd >= 0 && TryLockByte(fd) != 0) {
        // close and unlink can overwrite the errno that tells why the lock failed.
        int error = errno;
        close(fd);
        unlink(name.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

void RemoveIfUnused(const std::string& name) {
    // The write lock needs a descriptor open for writing; O_NONBLOCK keeps a pipe of that name
    // from stalling the open.
    int fd = open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat open {}, named {};
    // Unlocked, and still the file of that name: no live write holds it.
    if (TryLockByte(fd) == 0 && fstat(fd, &open) == 0 && S_ISREG(open.st_mode) && lstat(name.c_str(), &named) == 0 &&
        open.st_dev == named.st_dev && open.st_ino == named.st_ino)
        unlink(name.c_str());
    // Closing ends the lock, so the unlink comes first.
    close(fd);
}

}  // namespace os
