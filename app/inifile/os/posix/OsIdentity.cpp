// What a new file is given on POSIX systems to be the old one in all but its bytes: owner,
// group, extended attributes (POSIX ACLs among them) and mode.
#include "os/OsFiles.h"

#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace os {
namespace {
ini::Status Failure() { return ini::Status::Failed(errno); }

// Copies every extended attribute of from to to; a file system without attributes has none to copy.
ini::Status CopyExtendedAttributes(int from, int to) {
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? ini::Status() : Failure();
    std::vector<char> names(static_cast<std::size_t>(size));
    size = flistxattr(from, names.data(), names.size());
    if (size < 0)
        return Failure();
    for (const char* name = names.data(); name < names.data() + size; name += std::string(name).size() + 1) {
        ssize_t length = fgetxattr(from, name, nullptr, 0);
        std::vector<char> value(length > 0 ? static_cast<std::size_t>(length) : 0);
        if (length < 0 || fgetxattr(from, name, value.data(), value.size()) != length)
            return Failure();
        std::vector<char> given(value.size());
        if (fgetxattr(to, name, given.data(), given.size()) == length && given == value)
            continue;  // set already, as a security label may be when the file is made
        if (fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return Failure();
    }
    return {};
}

// Takes from the new file an access ACL that the old one lacks (inherited from the folder's
// default ACL when it was made), so that nobody gains access by a save.
ini::Status DropAclTheOldLacks(int from, int to) {
    constexpr const char* kAccessAcl = "system.posix_acl_access";
    if (fgetxattr(from, kAccessAcl, nullptr, 0) >= 0 || fgetxattr(to, kAccessAcl, nullptr, 0) < 0)
        return {};
    return fremovexattr(to, kAccessAcl) == 0 ? ini::Status() : Failure();
}
}  // namespace

// In this order: a change of owner clears set-id bits; an access ACL and the mode's group bits go together.
ini::Status GiveIdentityOf(File oldFile, File madeFile) {
    int old = static_cast<int>(oldFile), made = static_cast<int>(madeFile);
    struct stat was {}, now {};
    if (fstat(old, &was) != 0 || fstat(made, &now) != 0)
        return Failure();
    if ((now.st_uid != was.st_uid || now.st_gid != was.st_gid) && fchown(made, was.st_uid, was.st_gid) != 0)
        return Failure();
    ini::Status copied = CopyExtendedAttributes(old, made);
    if (copied)
        copied = DropAclTheOldLacks(old, made);
    if (copied && fchmod(made, was.st_mode & 07777) != 0)
        copied = Failure();
    return copied;
}

ini::Status GiveNewFileMode(File made) {
    mode_t mask = umask(0);
    umask(mask);
    return fchmod(static_cast<int>(made), 0666 & ~mask) == 0 ? ini::Status() : Failure();
}

}  // namespace os
