// The INI store's file calls on POSIX systems.
#include "os/OsFiles.h"

#include "PathNames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {
// Reads errno, so it must come straight after the call that failed, before another call can change
// it.
ini::Status Failure() { return ini::Status::Failed(errno); }

int Fd(File file) { return static_cast<int>(file); }

Kind KindOf(mode_t mode) {
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Directory;
    if (S_ISLNK(mode))
        return Kind::Link;
    return Kind::Other;
}

// Fills everything but the birth time, which struct stat does not carry; DescribeBirth adds that.
// The callers reset info first.
void Describe(const struct stat& status, FileInfo& info) {
    info.kind = KindOf(status.st_mode);
    info.id.device = static_cast<std::uint64_t>(status.st_dev);
    info.id.inode = static_cast<std::uint64_t>(status.st_ino);
    info.size = static_cast<std::uint64_t>(status.st_size);
    info.links = static_cast<std::uint64_t>(status.st_nlink);
    info.owner = static_cast<std::uint32_t>(status.st_uid);
    info.mode = static_cast<std::uint32_t>(status.st_mode & 07777);
    info.modifiedSeconds = static_cast<std::int64_t>(status.st_mtim.tv_sec);
}

// The birth time, where the file system keeps one.
void DescribeBirth(int dirFd, const char* path, int flags, FileInfo& info) {
    struct statx status {};
    // statx can succeed without a birth time, so the returned mask must be checked too. Otherwise
    // birthKnown stays false and a zero time is not taken for a real one.
    if (statx(dirFd, path, flags, STATX_BTIME, &status) != 0 || (status.stx_mask & STATX_BTIME) == 0)
        return;
    info.id.birthKnown = true;
    info.id.birthSeconds = status.stx_btime.tv_sec;
    info.id.birthNanoseconds = status.stx_btime.tv_nsec;
}
}  // namespace

ini::Status Open(const std::string& path, Access access, Links links, File& file) {
    // O_CLOEXEC matters for the lock as well: a descriptor inherited by a started program would
    // share the open file, and keep TryLock's lock alive after Close here.
    int flags = (access == Access::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    // O_NOFOLLOW concerns the last part of the path only; links among its folders are still
    // followed.
    if (links == Links::DoNotFollow)
        flags |= O_NOFOLLOW;
    int fd = open(path.c_str(), flags);
    if (fd < 0)
        return Failure();
    file = fd;
    return {};
}

ini::Status CreateNew(const std::string& path, std::uint32_t mode, Visibility, File& file) {
    // O_CREAT with O_EXCL also fails with EEXIST on a symbolic link at path, even one that points
    // to nothing, so the file is never created elsewhere through a link.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, static_cast<mode_t>(mode));
    if (fd < 0)
        return Failure();
    file = fd;
    return {};
}

void Close(File file) {
    if (file != kNoFile)
        close(Fd(file));
}

ini::Status ReadAt(File file, std::uint64_t offset, void* bytes, std::size_t count, std::size_t& got) {
    // pread may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // until count is reached or 0 marks the file's end. On a failure got still tells how many
    // bytes arrived before it.
    for (got = 0; got < count;) {
        ssize_t read = pread(Fd(file), static_cast<char*>(bytes) + got, count - got, static_cast<off_t>(offset + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return Failure();
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return {};
}

std::uint64_t NextData(File file, std::uint64_t offset) {
    // This moves the descriptor's own position, which does no harm because ReadAt and WriteAt pass
    // their offsets explicitly.
    off_t data = lseek(Fd(file), static_cast<off_t>(offset), SEEK_DATA);
    if (data >= 0)
        return std::max(offset, static_cast<std::uint64_t>(data));
    struct stat st {};
    // ENXIO means no data lies at or after offset. With data up to 4096 in a file of 1048576
    // bytes, offset 8192 gives 1048576; an offset already past the end is given back unchanged.
    if (errno != ENXIO || fstat(Fd(file), &st) != 0)
        return offset;  // no holes told apart here
    return std::max(offset, static_cast<std::uint64_t>(st.st_size));
}

// Not all or nothing: when a later piece fails, for instance on a full disk, the pieces before it
// stay written.
ini::Status WriteAt(File file, std::uint64_t offset, const void* bytes, std::size_t count) {
    for (std::size_t put = 0; put < count;) {
        ssize_t wrote = pwrite(Fd(file), static_cast<const char*>(bytes) + put, count - put, static_cast<off_t>(offset + put));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return Failure();
        put += static_cast<std::size_t>(wrote);
    }
    return {};
}

ini::Status Flush(File file) { return fsync(Fd(file)) == 0 ? ini::Status() : Failure(); }

ini::Status SetSize(File file, std::uint64_t size) {
    return ftruncate(Fd(file), static_cast<off_t>(size)) == 0 ? ini::Status() : Failure();
}

ini::Status Reserve(File file, std::uint64_t from, std::uint64_t count) {
    // Without FALLOC_FL_KEEP_SIZE a range past the end would lengthen the file with zeros. A count
    // of 0 is refused with EINVAL.
    if (fallocate(Fd(file), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(from), static_cast<off_t>(count)) == 0)
        return {};
    return ini::Status::Failed(errno == EOPNOTSUPP ? ENOTSUP : errno);
}

ini::Status InfoOf(File file, FileInfo& info) {
    struct stat status {};
    if (fstat(Fd(file), &status) != 0)
        return Failure();
    // Clears what an earlier use of info left, above all birthKnown, which DescribeBirth sets but
    // never resets.
    info = FileInfo();
    Describe(status, info);
    // The empty path with AT_EMPTY_PATH makes statx describe the open descriptor itself, so a
    // rename in the meantime cannot mix in another file.
    DescribeBirth(Fd(file), "", AT_EMPTY_PATH, info);
    return {};
}

std::string FileSystemOf(File) { return std::string(); }

ini::Status InfoAt(const std::string& path, Links links, FileInfo& info) {
    struct stat status {};
    info = FileInfo();
    int got = links == Links::Follow ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
    // Nothing there is an answer, not an error: info keeps Kind::Missing. With Links::Follow a
    // link whose target is gone counts as missing too, while DoNotFollow reports the link.
    if (got != 0)
        return errno == ENOENT ? ini::Status() : Failure();
    Describe(status, info);
    DescribeBirth(AT_FDCWD, path.c_str(), links == Links::Follow ? 0 : AT_SYMLINK_NOFOLLOW, info);
    return {};
}

ini::Status TryLock(File file) {
    // The empty braces matter: F_OFD_SETLK requires l_pid to be 0. The file must be open for
    // writing, since a write lock on a read-only descriptor fails with EBADF.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(kLockByte);
    lock.l_len = 1;
    if (fcntl(Fd(file), F_OFD_SETLK, &lock) == 0)
        return {};
    // A lock held elsewhere may be reported as either error, so callers need to test for EAGAIN
    // alone.
    return ini::Status::Failed(errno == EACCES ? EAGAIN : errno);
}

ini::Status LinkTarget(const std::string& path, std::string& target) {
    std::vector<char> bytes(4096);
    for (;;) {
        ssize_t length = readlink(path.c_str(), bytes.data(), bytes.size());
        if (length < 0)
            return Failure();
        // readlink cuts a long target without an error and adds no closing NUL. A length equal to
        // the buffer's may therefore be a cut one, and the call is repeated with twice the room,
        // 8192 bytes after 4096.
        if (static_cast<std::size_t>(length) < bytes.size()) {
            target.assign(bytes.data(), static_cast<std::size_t>(length));
            return {};
        }
        bytes.resize(bytes.size() * 2);
    }
}

ini::Status Rename(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? ini::Status() : Failure();
}

ini::Status Remove(const std::string& path) { return unlink(path.c_str()) == 0 ? ini::Status() : Failure(); }

ini::Status MakeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 ? ini::Status() : Failure(); }

void SyncFolderOf(const std::string& path) {
    std::string folder = ini::FolderOf(path);
    // A bare file name has an empty folder part, which stands for the current folder; NamesIn
    // treats an empty folder the same way.
    int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (dir < 0)
        return;
    fsync(dir);
    close(dir);
}

std::string StoredName(const std::string& path) { return path; }

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = readdir(dir)) {
        std::string name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

// The temporary must be flushed beforehand, or after a crash the new name could stand for bytes
// that never reached the disk. Both paths must be on one file system, as rename does not copy
// across.
ini::Status Replace(const std::string& temporary, const std::string& path, const std::string&) {
    ini::Status renamed = Rename(temporary, path);
    if (renamed)
        SyncFolderOf(path);
    return renamed;
}

ini::Status MoveNew(const std::string& from, const std::string& to) {
    int moved = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // Only these two errors, from a file system or kernel without RENAME_NOREPLACE, lead to the
    // fallback. EEXIST and the rest go straight to the failure below.
    if (moved != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system that cannot refuse to replace: the caller holds the save lock, so a
        // look first is enough there.
        struct stat there {};
        // lstat, not stat, so that a link pointing to nothing also counts as a taken name; rename
        // would replace it.
        if (lstat(to.c_str(), &there) == 0)
            return ini::Status::Failed(EEXIST);
        moved = rename(from.c_str(), to.c_str());
    }
    if (moved != 0)
        return Failure();
    SyncFolderOf(to);
    return {};
}

ini::Status OpenAlone(const std::string&, File&) { return ini::Status::Failed(ENOTSUP); }

std::string ErrorText(int error) { return std::strerror(error); }

ini::Status ReadOnlyRefusal() { return ini::Status::Failed(EACCES); }

std::uint32_t SystemErrorOf(int) { return 0; }

}  // namespace os
