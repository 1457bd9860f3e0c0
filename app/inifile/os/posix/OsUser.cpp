// The user and the process on POSIX systems, and the folder for the user's journals.
#include "os/OsFiles.h"

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {
// Why path cannot be a folder for journals, one that this user alone owns and may enter
// (made when make is true); success when it can.
ini::Status PrivateFolder(const std::string& path, bool make) {
    if (make && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return ini::Status::Failed(errno);
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return ini::Status::Failed(errno);
    if (!S_ISDIR(status.st_mode))
        return ini::Status::Failed(ENOTDIR, "it is not a folder");
    if (status.st_uid != geteuid())
        return ini::Status::Failed(EACCES, "it belongs to another user");
    if ((status.st_mode & 077) != 0)
        return ini::Status::Failed(EACCES, "others may enter it");
    return {};
}

// <home>/.local/state/tablespin for a user whose home is a folder of their own.
ini::Status StateFolder(const std::string& home, bool make, std::string& folder) {
    struct stat status {};
    if (home.empty() || stat(home.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return ini::Status::Failed(ENOENT, "no home folder of this user's own");
    std::string local = home + "/.local";
    folder = local + "/state/tablespin";
    if (make && mkdir(local.c_str(), 0700) != 0 && errno != EEXIST)
        return ini::Status::Failed(errno);
    if (make && mkdir((local + "/state").c_str(), 0700) != 0 && errno != EEXIST)
        return ini::Status::Failed(errno);
    return PrivateFolder(folder, make);
}
}  // namespace

ini::Result<std::string> JournalFolder(bool make) {
    const passwd* user = getpwuid(geteuid());
    std::string folder;
    if (StateFolder(user && user->pw_dir ? user->pw_dir : "", make, folder))
        return folder;
    folder = "/var/tmp/tablespin-" + std::to_string(geteuid());
    ini::Status usable = PrivateFolder(folder, make);
    if (!usable)
        return ini::Status::Failed(usable.Error(), "the folder for journals, " + folder + ", cannot be used: " + usable.Reason());
    return folder;
}

std::uint32_t CurrentUser() { return static_cast<std::uint32_t>(geteuid()); }

long ProcessId() { return static_cast<long>(getpid()); }

const char* NewFileLineEnd() { return "\n"; }

}  // namespace os
