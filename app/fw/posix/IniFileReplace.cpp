// Rewriting a file on POSIX systems: replaced through a hidden temporary file and a rename
// where that keeps the file what it was (owner, group, mode, links, extended attributes),
// otherwise overwritten in place.
#include "IniFileReplace.h"

#include "OsFiles.h"

#include <algorithm>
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

constexpr std::size_t kChunkSize = 64 * 1024;
// Tries at names already taken before a temporary file is given up.
constexpr unsigned kTempNameTries = 100;

enum class Outcome { Done, Failed, NotThisWay };

// Creates a temporary file beside path that no other call or process uses; -1 when the
// directory takes no new file.
int CreateTempBeside(const std::string& path, std::string& name) {
    static unsigned counter = 0;
    for (unsigned tries = 0; tries < kTempNameTries; ++tries) {
        name = TempName(path, counter++);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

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

// Gives the new file the old one's owner, group, extended attributes and mode, in that order
// (a change of owner clears set-id bits; an access ACL and the mode's group bits go together).
bool GiveIdentityOf(const struct stat& old, int oldFd, int fd) {
    struct stat made {};
    if (fstat(fd, &made) != 0)
        return false;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) && fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return CopyExtendedAttributes(oldFd, fd) && fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes the new text to a temporary file and renames it over path. NotThisWay when the file
// cannot be replaced without changing what it is, or its directory takes no new file.
Outcome Replace(const std::string& path, const struct stat* old, int oldFd, std::FILE* in, const NewText& text) {
    if (old && old->st_nlink != 1)
        return Outcome::NotThisWay;
    std::string name;
    int fd = CreateTempBeside(path, name);
    if (fd < 0)
        return old ? Outcome::NotThisWay : Outcome::Failed;
    if (old && !GiveIdentityOf(*old, oldFd, fd)) {
        Discard(fd, name);
        return Outcome::NotThisWay;
    }
    std::FILE* out = fdopen(fd, "wb");
    bool written = out && WriteNewText(in, text, out);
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

bool ReadAt(int fd, char* data, std::size_t size, std::uint64_t offset) {
    for (std::size_t done = 0; done < size;) {
        ssize_t got = pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (got <= 0) {
            errno = got == 0 ? EIO : errno;  // the file shrank under us
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset) {
    for (std::size_t done = 0; done < size;) {
        ssize_t put = pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (put < 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Moves size bytes of the file from one offset to another, as memmove does: from the end
// when they move towards the end, so that no byte is overwritten before it has been read.
bool MoveBytes(int fd, std::uint64_t from, std::uint64_t to, std::uint64_t size) {
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t done = 0; done < size;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - done));
        std::uint64_t at = to > from ? size - done - piece : done;
        if (!ReadAt(fd, chunk.data(), piece, from + at) || !WriteAt(fd, chunk.data(), piece, to + at))
            return false;
        done += piece;
    }
    return true;
}

// Overwrites the file in place: the part after the section moves to its new offset, then the
// section's new text goes in. The room a longer file needs is reserved first, so that a full
// disk is found before any byte has changed.
bool Overwrite(int fd, std::uint64_t oldSize, const NewText& text) {
    std::uint64_t tailSize = oldSize > text.resumeAt ? oldSize - text.resumeAt : 0;
    std::uint64_t tailTo = text.keepUpTo + text.insert.size();
    std::uint64_t newSize = tailTo + tailSize;
    if (newSize > oldSize) {
        int error = posix_fallocate(fd, static_cast<off_t>(oldSize), static_cast<off_t>(newSize - oldSize));
        if (error != 0) {
            // A reservation that failed part of the way may have grown the file.
            int ignored = ftruncate(fd, static_cast<off_t>(oldSize));
            (void)ignored;
            errno = error;
            return false;
        }
    }
    if (!MoveBytes(fd, text.resumeAt, tailTo, tailSize) ||
        !WriteAt(fd, text.insert.data(), text.insert.size(), text.keepUpTo))
        return false;
    if (newSize < oldSize && ftruncate(fd, static_cast<off_t>(newSize)) != 0)
        return false;
    return fsync(fd) == 0;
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

bool RewriteExisting(const std::string& path, int fd, const struct stat& status, const NewTextPlanner& plan) {
    std::FILE* in = fdopen(dup(fd), "rb");
    if (!in)
        return false;
    NewText text;
    Outcome outcome = plan(in, text) ? Replace(path, &status, fd, in, text) : Outcome::Failed;
    if (outcome == Outcome::NotThisWay)
        outcome = Overwrite(fd, static_cast<std::uint64_t>(status.st_size), text) ? Outcome::Done : Outcome::Failed;
    KeepErrno keep;
    std::fclose(in);
    return outcome == Outcome::Done;
}
}  // namespace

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
