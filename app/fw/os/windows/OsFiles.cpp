// The file-system calls of Windows, through its C runtime.
#include "OsFiles.h"

#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

#include <cstdio>

const char kPathSeparator = '\\';

namespace os {

int SyncToDisk(std::FILE* file) { return _commit(_fileno(file)); }

long ProcessId() { return _getpid(); }

// Windows has no way to sync a directory: the rename is left to the file system.
void SyncDirectoryOf(const std::string&) {}

const char* NewFileLineEnd() { return "\r\n"; }

// The C runtime opens files without sharing deletion: an open one cannot be removed.
int CreateFileInUse(const std::string& name) {
    return _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

void RemoveIfUnused(const std::string& name) { std::remove(name.c_str()); }

}  // namespace os
