// Rewriting a file on POSIX systems: replaced through a hidden temporary file and a rename
// where that keeps the file what it was (owner, group, mode, links, extended attributes),
// otherwise overwritten in place through a roll-forward journal (InPlaceJournal.h).
#include "FileRewrite.h"

#include "InPlaceJournal.h"
#include "OsFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace ini {
namespace {

enum class Outcome { Done, Failed, NotThisWay };

void Discard(int fd, const std::string& name) {
    KeepErrno keep;
    if (fd >= 0)
        close(fd);
    unlink(name.c_str());
}

// Copies every extended attribute of from to to (POSIX ACLs are among them); false when one
// cannot be given to it. A file system without attributes has none to copy.
bool CopyExtendedAttributes(int from, int to) {
    ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP;
    std::vector<char> names(static_cast<std::size_t>(size));
    size = flistxattr(from, names.data(), names.size());
    if (size < 0)
        return false;
    for (const char* name = names.data(); name < names.data() + size; name += std::string(name).size() + 1) {
        ssize_t length = fgetxattr(from, name, nullptr, 0);
        std::vector<char> value(length > 0 ? static_cast<std::size_t>(length) : 0);
        if (length < 0 || fgetxattr(from, name, value.data(), value.size()) != length)
            return false;
        std::vector<char> given(value.size());
        if (fgetxattr(to, name, given.data(), given.size()) == length && given == value)
            continue;  // set already, as a security label may be when the file is made
        if (fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

// Takes from the new file an access ACL that the old one lacks (inherited from the folder's
// default ACL when it was made), so that nobody gains access by a save.
bool DropAclTheOldLacks(int from, int to) {
    constexpr const char* kAccessAcl = "system.posix_acl_access";
    if (fgetxattr(from, kAccessAcl, nullptr, 0) >= 0 || fgetxattr(to, kAccessAcl, nullptr, 0) < 0)
        return true;
    return fremovexattr(to, kAccessAcl) == 0;
}

// Gives the new file the old one's owner, group, extended attributes (its access ACL exactly,
// or none) and mode, in that order (a change of owner clears set-id bits; an access ACL and
// the mode's group bits go together).
bool GiveIdentityOf(const struct stat& old, int oldFd, int fd) {
    struct stat made {};
    if (fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return CopyExtendedAttributes(oldFd, fd) && DropAclTheOldLacks(oldFd, fd) && fchmod(fd, old.st_mode & 07777) == 0;
}

// A new file's mode, as one made by open(0666) under the process's umask would have.
bool GiveNewFileMode(int fd) {
    mode_t mask = umask(0);
    umask(mask);
    return fchmod(fd, 0666 & ~mask) == 0;
}

// Writes the new text to a temporary file and renames it over path. NotThisWay when the file
// cannot be replaced without changing what it is, or its directory takes no new file.
Outcome Replace(const std::string& path, const struct stat* old, int oldFd, std::FILE* in, const NewText& text) {
    if (old && old->st_nlink != 1)
        return Outcome::NotThisWay;
    RemoveStaleTemporaries(path);
    std::string name;
    int fd = CreateTempBeside(path, name);
    if (fd < 0)
        return old ? Outcome::NotThisWay : Outcome::Failed;
    std::FILE* out = fdopen(fd, "wb");
    bool written = out && WriteNewText(in, text, out);
    if (written && !((old ? GiveIdentityOf(*old, oldFd, fd) : GiveNewFileMode(fd)) && fsync(fd) == 0)) {
        Discard(out ? -1 : fd, name);
        if (out)
            std::fclose(out);
        return old ? Outcome::NotThisWay : Outcome::Failed;
    }
    written = (out ? std::fclose(out) == 0 : close(fd) == 0) && written;
    if (!written) {
        Discard(-1, name);
        return Outcome::Failed;
    }
    ReachWritePoint("complete");
    if (std::rename(name.c_str(), path.c_str()) != 0) {
        Discard(-1, name);
        return old ? Outcome::NotThisWay : Outcome::Failed;
    }
    os::SyncDirectoryOf(path);
    ReachWritePoint("renamed");
    return Outcome::Done;
}

// Reserves the room the file grows by without changing its size, so that a full disk is found
// before any byte has changed; a file system that cannot reserve is written all the same (the
// journal then finishes a write that a full disk cut short, once there is room).
bool ReserveRoom(int fd, std::uint64_t oldSize, std::uint64_t newSize) {
    if (newSize <= oldSize ||
        fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(oldSize), static_cast<off_t>(newSize - oldSize)) == 0)
        return true;
    return errno == EOPNOTSUPP;
}

// Overwrites the file in place, crash-safely: the new bytes, from the first that changes to
// the new end, go to a journal in the user's own folder, synced, before the file is touched;
// then into the file, synced; then the journal goes. A process that dies before the journal
// is whole leaves the old file; one that dies after it, a write that the next start or save
// finishes (FinishInterruptedWrite).
bool Overwrite(int fd, const struct stat& status, std::FILE* in, const NewText& text) {
    std::uint64_t oldSize = static_cast<std::uint64_t>(status.st_size);
    std::uint64_t tailSize = oldSize > text.resumeAt ? oldSize - text.resumeAt : 0;
    std::uint64_t newSize = text.keepUpTo + text.insert.size() + tailSize;
    std::string journal = JournalPathFor(status, true);
    if (journal.empty() || !ReserveRoom(fd, oldSize, newSize) || !WriteJournal(journal, status, in, text, newSize))
        return false;
    ReachWritePoint("complete");
    if (!ApplyJournal(journal, fd))
        return false;  // the journal stays, and finishes the write later
    ReachWritePoint("overwritten");
    unlink(journal.c_str());
    return true;
}

// Opens the file a write may change: a regular file that someone may write.
int OpenForRewrite(const std::string& path, struct stat& status) {
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    int refusal = 0;
    if (fstat(fd, &status) != 0)
        refusal = errno;
    else if (!S_ISREG(status.st_mode))
        refusal = EINVAL;
    else if ((status.st_mode & 0222) == 0)
        refusal = EACCES;  // read-only, also for a user who may write anything
    if (refusal == 0)
        return fd;
    close(fd);
    errno = refusal;
    return -1;
}

bool RewriteExisting(const std::string& path, int fd, struct stat& status, const NewTextPlanner& plan) {
    // The list as its last write left it: a write in place that a process died in is finished first.
    if (!FinishInterruptedWrite(fd) || fstat(fd, &status) != 0)
        return false;
    std::FILE* in = fdopen(dup(fd), "rb");
    if (!in)
        return false;
    NewText text;
    Outcome outcome = plan(in, text) ? Replace(path, &status, fd, in, text) : Outcome::Failed;
    if (outcome == Outcome::NotThisWay)
        outcome = Overwrite(fd, status, in, text) ? Outcome::Done : Outcome::Failed;
    KeepErrno keep;
    std::fclose(in);
    return outcome == Outcome::Done;
}
}  // namespace

void FinishInterruptedReplace(const std::string&) {}

bool RewriteFile(const std::string& path, const NewTextPlanner& plan) {
    struct stat status {};
    int fd = OpenForRewrite(path, status);
    if (fd < 0) {
        if (errno != ENOENT)
            return false;
        NewText text;
        return plan(nullptr, text) && Replace(path, nullptr, -1, nullptr, text) == Outcome::Done;
    }
    bool done = RewriteExisting(path, fd, status, plan);
    KeepErrno keep;
    close(fd);
    return done;
}

}  // namespace ini
