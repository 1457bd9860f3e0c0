// The user, the process and the clock on POSIX systems, and the folder for the user's journals.
#include "os/OsFiles.h"

#include <cerrno>
#include <ctime>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {
// A folder for journals that this user alone owns and may enter, made when make is true.
bool PrivateFolder(const std::string& path, bool make) {
    if (make && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 077) == 0;
}

// <home>/.local/state/tablespin for a user whose home is a folder of their own.
bool StateFolder(const std::string& home, bool make, std::string& folder) {
    struct stat status {};
    if (home.empty() || stat(home.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    std::string local = home + "/.local";
    if (make && mkdir(local.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    if (make && mkdir((local + "/state").c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    folder = local + "/state/tablespin";
    return PrivateFolder(folder, make);
}
}  // namespace

std::string JournalFolder(bool make) {
    const passwd* user = getpwuid(geteuid());
    std::string folder;
    if (StateFolder(user && user->pw_dir ? user->pw_dir : "", make, folder))
        return folder;
    folder = "/var/tmp/tablespin-" + std::to_string(geteuid());
    return PrivateFolder(folder, make) ? folder : std::string();
}

std::uint32_t CurrentUser() { return static_cast<std::uint32_t>(geteuid()); }

long ProcessId() { return static_cast<long>(getpid()); }

std::int64_t NowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

const char* NewFileLineEnd() { return "\n"; }

}  // namespace os
