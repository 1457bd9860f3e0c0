// The roll-forward journal of a write in place: a header naming the file and where the new
// bytes go, the bytes, and a trailer whose checksum tells a whole journal from a torn one.
#include "InPlaceJournal.h"

#include "FileRewrite.h"
#include "IniReading.h"
#include "OsFiles.h"

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace ini {
namespace {
constexpr char kHeaderMagic[8] = {'T', 'S', 'J', 'R', 'N', 'L', '1', '\0'};
constexpr char kTrailerMagic[8] = {'T', 'S', 'J', 'E', 'N', 'D', '1', '\0'};

struct Header {
    char magic[8];
    // The file, told apart from a later one that reuses its inode (birth time 0: not kept by
    // its file system).
    std::uint64_t device, inode, birthSeconds, birthNanoseconds;
    std::uint64_t oldSize;   // the file's size before
    std::uint64_t offset;    // where the bytes go in the file
    std::uint64_t newSize;   // the file's size afterwards
    std::uint64_t byteCount; // the bytes that follow the header
};

// The file's birth time as the header keeps it; zeros where the file system keeps none.
void BirthOf(int fd, std::uint64_t& seconds, std::uint64_t& nanoseconds) {
    struct statx status {};
    bool known = statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &status) == 0 && (status.stx_mask & STATX_BTIME) != 0;
    seconds = known ? static_cast<std::uint64_t>(status.stx_btime.tv_sec) : 0;
    nanoseconds = known ? status.stx_btime.tv_nsec : 0;
}

// Whether the journal is of the file open as fd, in the state a write of it can leave: the
// same device, inode and birth, and a size between the old and the new one.
bool IsOfFile(const Header& header, int fd) {
    struct stat file {};
    if (fstat(fd, &file) != 0 || header.device != static_cast<std::uint64_t>(file.st_dev) ||
        header.inode != static_cast<std::uint64_t>(file.st_ino))
        return false;
    std::uint64_t seconds = 0, nanoseconds = 0;
    BirthOf(fd, seconds, nanoseconds);
    std::uint64_t size = static_cast<std::uint64_t>(file.st_size);
    return seconds == header.birthSeconds && nanoseconds == header.birthNanoseconds &&
           size >= std::min(header.oldSize, header.newSize) && size <= std::max(header.oldSize, header.newSize);
}
struct Trailer {
    std::uint64_t checksum;  // FNV-1a of the header and the bytes
    char magic[8];
};

// FNV-1a, 64 bits: enough to tell a torn or half-written journal, which is all it is for.
class Checksum {
public:
    void Add(const void* data, std::size_t size) {
        for (const unsigned char* at = static_cast<const unsigned char*>(data); size > 0; --size, ++at)
            m_value = (m_value ^ *at) * 0x100000001b3ULL;
    }
    std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

// A folder for journals that this user alone owns and may enter, made when make is true.
bool PrivateFolder(const std::string& path, bool make) {
    if (make && mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & 077) != 0) {
        errno = EACCES;
        return false;
    }
    return true;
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

std::string JournalFolder(bool make) {
    const passwd* user = getpwuid(geteuid());
    std::string folder;
    if (StateFolder(user && user->pw_dir ? user->pw_dir : "", make, folder))
        return folder;
    folder = "/var/tmp/tablespin-" + std::to_string(geteuid());
    return PrivateFolder(folder, make) ? folder : std::string();
}

bool WriteAll(int fd, const void* data, std::size_t size, Checksum* sum) {
    const char* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
        ssize_t put = write(fd, bytes + done, size - done);
        if (put < 0)
            return false;
        done += static_cast<std::size_t>(put);
    }
    if (sum)
        sum->Add(data, size);
    return true;
}

// The old file's bytes from text.resumeAt to its end, into the journal; their count in count.
bool CopyTail(std::FILE* old, const NewText& text, int fd, Checksum& sum, std::uint64_t& count) {
    if (std::fseek(old, static_cast<long>(text.resumeAt), SEEK_SET) != 0)
        return false;
    std::vector<char> chunk(kChunkSize);
    for (count = 0;;) {
        std::size_t got = std::fread(chunk.data(), 1, chunk.size(), old);
        if (!WriteAll(fd, chunk.data(), got, &sum))
            return false;
        count += got;
        if (got < chunk.size())
            return !std::ferror(old);
    }
}

bool WriteJournalTo(int fd, const struct stat& file, std::FILE* old, const NewText& text, std::uint64_t newSize) {
    Header header{};
    std::memcpy(header.magic, kHeaderMagic, sizeof header.magic);
    header.device = file.st_dev;
    header.inode = file.st_ino;
    BirthOf(fileno(old), header.birthSeconds, header.birthNanoseconds);
    header.oldSize = static_cast<std::uint64_t>(file.st_size);
    header.offset = text.keepUpTo;
    header.newSize = newSize;
    header.byteCount = newSize - text.keepUpTo;
    Checksum sum;
    if (!WriteAll(fd, &header, sizeof header, &sum) || !WriteAll(fd, text.insert.data(), text.insert.size(), &sum))
        return false;
    ReachWritePoint("partial");
    std::uint64_t tail = 0;
    if (!CopyTail(old, text, fd, sum, tail))
        return false;
    if (text.insert.size() + tail != header.byteCount) {
        errno = EIO;  // the file changed size under us
        return false;
    }
    Trailer trailer{sum.Value(), {}};
    std::memcpy(trailer.magic, kTrailerMagic, sizeof trailer.magic);
    return WriteAll(fd, &trailer, sizeof trailer, nullptr) && fsync(fd) == 0;
}

// Reads the journal's header and checks its trailer against the bytes; false when it is torn.
bool ReadWholeJournal(int journal, Header& header) {
    struct stat status {};
    if (pread(journal, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header.magic, kHeaderMagic, sizeof header.magic) != 0 || fstat(journal, &status) != 0 ||
        static_cast<std::uint64_t>(status.st_size) != sizeof header + header.byteCount + sizeof(Trailer))
        return false;
    Checksum sum;
    sum.Add(&header, sizeof header);
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t done = 0; done < header.byteCount;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), header.byteCount - done));
        if (pread(journal, chunk.data(), piece, static_cast<off_t>(sizeof header + done)) != static_cast<ssize_t>(piece))
            return false;
        sum.Add(chunk.data(), piece);
        done += piece;
    }
    Trailer trailer{};
    return pread(journal, &trailer, sizeof trailer, static_cast<off_t>(sizeof header + header.byteCount)) ==
               static_cast<ssize_t>(sizeof trailer) &&
           std::memcmp(trailer.magic, kTrailerMagic, sizeof trailer.magic) == 0 && trailer.checksum == sum.Value();
}

// Copies the journal's bytes into the file at their offset, then gives the file its size.
bool CopyIntoFile(int journal, const Header& header, int fd) {
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t done = 0; done < header.byteCount;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), header.byteCount - done));
        ssize_t got = pread(journal, chunk.data(), piece, static_cast<off_t>(sizeof header + done));
        if (got != static_cast<ssize_t>(piece)) {
            errno = got < 0 ? errno : EIO;
            return false;
        }
        for (std::size_t put = 0; put < piece;) {
            ssize_t wrote = pwrite(fd, chunk.data() + put, piece - put, static_cast<off_t>(header.offset + done + put));
            if (wrote < 0)
                return false;
            put += static_cast<std::size_t>(wrote);
        }
        done += piece;
        ReachWritePoint("overwriting");
    }
    return ftruncate(fd, static_cast<off_t>(header.newSize)) == 0 && fsync(fd) == 0;
}
}  // namespace

std::string JournalPathFor(const struct stat& file, bool make) {
    std::string folder = JournalFolder(make);
    if (folder.empty())
        return folder;
    return folder + "/journal-" + std::to_string(file.st_dev) + "-" + std::to_string(file.st_ino);
}

bool WriteJournal(const std::string& journal, const struct stat& file, std::FILE* old, const NewText& text,
                  std::uint64_t newSize) {
    int fd = open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool written = WriteJournalTo(fd, file, old, text, newSize);
    written = close(fd) == 0 && written;
    if (!written) {
        KeepErrno keep;
        unlink(journal.c_str());
        return false;
    }
    os::SyncDirectoryOf(journal);
    return true;
}

bool ApplyJournal(const std::string& journal, int fd) {
    int from = open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        return errno == ENOENT;
    Header header{};
    bool ofThisFile = ReadWholeJournal(from, header) && IsOfFile(header, fd);
    bool done = !ofThisFile || CopyIntoFile(from, header, fd);
    KeepErrno keep;
    close(from);
    return done;
}

bool FinishInterruptedWrite(int fd) {
    struct stat file {};
    if (fstat(fd, &file) != 0)
        return false;
    std::string journal = JournalPathFor(file, false);
    if (journal.empty() || access(journal.c_str(), F_OK) != 0)
        return true;
    if (!ApplyJournal(journal, fd))
        return false;
    unlink(journal.c_str());
    return true;
}

}  // namespace ini
