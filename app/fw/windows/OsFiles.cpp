// The file-system calls of Windows, through its C runtime.
#include "OsFiles.h"

#include <io.h>
#include <process.h>

const char kPathSeparator = '\\';

namespace os {

int SyncToDisk(std::FILE* file) { return _commit(_fileno(file)); }

long ProcessId() { return _getpid(); }

// Windows has no way to sync a directory: the rename is left to the file system.
void SyncDirectoryOf(const std::string&) {}

const char* NewFileLineEnd() { return "\r\n"; }

}  // namespace os
