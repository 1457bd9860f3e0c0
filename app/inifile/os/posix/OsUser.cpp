// The user and the process on POSIX systems, and where the user's journals may be kept.
#include "os/OsFiles.h"

#include <pwd.h>
#include <unistd.h>

namespace os {

JournalFolders JournalFolderCandidates(bool) {
    JournalFolders folders;
    const passwd* user = getpwuid(geteuid());
    folders.userFolder = user && user->pw_dir ? user->pw_dir : "";
    folders.userFolderWords = "home folder";
    folders.underUserFolder = {".local", "state", "tablespin"};
    folders.shared = "/var/tmp/tablespin-" + std::to_string(geteuid());
    return folders;
}

std::uint32_t CurrentUser() { return static_cast<std::uint32_t>(geteuid()); }

long ProcessId() { return static_cast<long>(getpid()); }

const char* NewFileLineEnd() { return "\n"; }

}  // namespace os
