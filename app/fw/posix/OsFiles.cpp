// The file-system calls of POSIX systems.
#include "OsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

// Thin wrappers over POSIX calls for paths, line ends, the process id and flushing to disk.
const char kPathSeparator = '/';

namespace os {

int SyncToDisk(std::FILE* file) { return fsync(fileno(file)); }

long ProcessId() { return static_cast<long>(getpid()); }

void SyncDirectoryOf(const std::string& path) {
    int dir = open(std::filesystem::path(path).parent_path().string().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir < 0)
        return;
    // A new or renamed entry survives a crash only once its directory is synced too.
    fsync(dir);
    close(dir);
}

const char* NewFileLineEnd() { return "\n"; }

}  // namespace os
