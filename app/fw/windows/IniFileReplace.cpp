// Rewriting a file on Windows, where the program's own list goes through the system's profile
// functions and this serves the comparisons with them: always replaced through a temporary
// file beside it, which keeps the file's permissions, and renamed over it.
#include "IniFileReplace.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace ini {
namespace {
bool MayWrite(const std::string& path, bool& exists) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    exists = status.type() != fs::file_type::not_found;
    if (exists && status.type() == fs::file_type::directory)
        errno = EISDIR;
    else if (exists && status.type() != fs::file_type::regular)
        errno = EINVAL;
    else if (exists && (status.permissions() & fs::perms::owner_write) == fs::perms::none)
        errno = EACCES;
    else
        return true;
    return false;
}

bool WriteTemp(const std::string& path, std::FILE* old, const NewText& text, std::string& name) {
    RemoveStaleTemporaries(path);
    int fd = CreateTempBeside(path, name);
    std::FILE* out = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (!out)
        return false;
    bool written = WriteNewText(old, text, out);
    written = std::fclose(out) == 0 && written;
    std::error_code error;
    if (written && old)
        fs::permissions(name, fs::status(path, error).permissions(), error);
    if (written && !error)
        return true;
    KeepErrno keep;
    std::remove(name.c_str());
    return false;
}
}  // namespace

bool RewriteFile(const std::string& path, const NewTextPlanner& plan) {
    bool exists = false;
    if (!MayWrite(path, exists))
        return false;
    std::FILE* old = exists ? std::fopen(path.c_str(), "rb") : nullptr;
    if (exists && !old)
        return false;
    NewText text;
    std::string name;
    bool written = plan(old, text) && WriteTemp(path, old, text, name);
    // Windows renames nothing over a file that is still open.
    if (old)
        std::fclose(old);
    if (!written)
        return false;
    ReachWritePoint("complete");
    std::error_code error;
    fs::rename(name, path, error);
    if (error) {
        std::remove(name.c_str());
        errno = error.value();
        return false;
    }
    ReachWritePoint("renamed");
    return true;
}

}  // namespace ini
