// The roll-forward journal of a write in place: a header naming the file and where the new
// bytes go, the bytes, and a trailer whose checksum tells a whole journal from a torn one.
#include "InPlaceJournal.h"

#include "FileRewrite.h"
#include "FileStream.h"
#include "IniReading.h"
#include "PathNames.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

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

std::uint64_t BirthSeconds(const os::Identity& id) { return id.birthKnown ? static_cast<std::uint64_t>(id.birthSeconds) : 0; }
std::uint64_t BirthNanoseconds(const os::Identity& id) { return id.birthKnown ? id.birthNanoseconds : 0; }

// Whether the journal is of the file open as file, in the state a write of it can leave: the
// same device, inode and birth, and a size between the old and the new one.
bool IsOfFile(const Header& header, os::File file) {
    os::FileInfo info;
    if (!os::InfoOf(file, info) || header.device != info.id.device || header.inode != info.id.inode)
        return false;
    return BirthSeconds(info.id) == header.birthSeconds && BirthNanoseconds(info.id) == header.birthNanoseconds &&
           info.size >= std::min(header.oldSize, header.newSize) && info.size <= std::max(header.oldSize, header.newSize);
}

std::string JournalPathFor(const os::Identity& id, bool make) {
    std::string folder = os::JournalFolder(make);
    if (folder.empty())
        return folder;
    return InFolder(folder, "journal-" + std::to_string(id.device) + "-" + std::to_string(id.inode));
}

bool Put(FileWriter& out, const void* data, std::size_t size, Checksum* sum) {
    if (sum)
        sum->Add(data, size);
    return out.Write(data, size);
}

// The old file's bytes from text.resumeAt to its end, into the journal; their count in count.
Status CopyTail(FileReader& old, const NewText& text, FileWriter& out, Checksum& sum, std::uint64_t& count) {
    old.Seek(text.resumeAt);
    std::vector<char> chunk(kChunkSize);
    for (count = 0;;) {
        std::size_t got = old.Read(chunk.data(), chunk.size());
        if (!Put(out, chunk.data(), got, &sum))
            return out.Error();
        count += got;
        if (got < chunk.size())
            return old.Error();
    }
}

Status WriteJournalTo(os::File journal, const os::FileInfo& file, FileReader& old, const NewText& text, std::uint64_t newSize) {
    Header header{};
    std::memcpy(header.magic, kHeaderMagic, sizeof header.magic);
    header.device = file.id.device;
    header.inode = file.id.inode;
    header.birthSeconds = BirthSeconds(file.id);
    header.birthNanoseconds = BirthNanoseconds(file.id);
    header.oldSize = file.size;
    header.offset = text.keepUpTo;
    header.newSize = newSize;
    header.byteCount = newSize - text.keepUpTo;
    Checksum sum;
    FileWriter out(journal);
    if (!Put(out, &header, sizeof header, &sum) || !Put(out, text.insert.data(), text.insert.size(), &sum))
        return out.Error();
    ReachWritePoint("partial");
    std::uint64_t tail = 0;
    Status copied = CopyTail(old, text, out, sum, tail);
    if (!copied)
        return copied;
    if (text.insert.size() + tail != header.byteCount)
        return Status::Failed(EIO);  // the file changed size under us
    Trailer trailer{sum.Value(), {}};
    std::memcpy(trailer.magic, kTrailerMagic, sizeof trailer.magic);
    return Put(out, &trailer, sizeof trailer, nullptr) ? os::Flush(journal) : out.Error();
}

Status WriteJournal(const std::string& journal, const os::FileInfo& file, FileReader& old, const NewText& text,
                    std::uint64_t newSize) {
    os::Remove(journal);  // one that a check found of no use; exclusive creation follows no link
    os::File out = os::kNoFile;
    Status written = os::CreateNew(journal, 0600, out);
    if (written)
        written = WriteJournalTo(out, file, old, text, newSize);
    os::Close(out);
    if (!written) {
        os::Remove(journal);
        return written;
    }
    os::SyncFolderOf(journal);
    return {};
}

bool ReadExactly(os::File file, std::uint64_t offset, void* bytes, std::size_t count) {
    std::size_t got = 0;
    return os::ReadAt(file, offset, bytes, count, got) && got == count;
}

// Reads the journal's header and checks its trailer against the bytes; false when it is torn.
bool ReadWholeJournal(os::File journal, Header& header) {
    os::FileInfo info;
    if (!ReadExactly(journal, 0, &header, sizeof header) || std::memcmp(header.magic, kHeaderMagic, sizeof header.magic) != 0 ||
        !os::InfoOf(journal, info) || info.size != sizeof header + header.byteCount + sizeof(Trailer))
        return false;
    Checksum sum;
    sum.Add(&header, sizeof header);
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t done = 0; done < header.byteCount;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), header.byteCount - done));
        if (!ReadExactly(journal, sizeof header + done, chunk.data(), piece))
            return false;
        sum.Add(chunk.data(), piece);
        done += piece;
    }
    Trailer trailer{};
    return ReadExactly(journal, sizeof header + header.byteCount, &trailer, sizeof trailer) &&
           std::memcmp(trailer.magic, kTrailerMagic, sizeof trailer.magic) == 0 && trailer.checksum == sum.Value();
}

// Copies the journal's bytes into the file at their offset, then gives the file its size.
Status CopyIntoFile(os::File journal, const Header& header, os::File file) {
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t done = 0; done < header.byteCount;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), header.byteCount - done));
        if (!ReadExactly(journal, sizeof header + done, chunk.data(), piece))
            return Status::Failed(EIO);
        Status wrote = os::WriteAt(file, header.offset + done, chunk.data(), piece);
        if (!wrote)
            return wrote;
        done += piece;
        ReachWritePoint("overwriting");
    }
    Status sized = os::SetSize(file, header.newSize);
    return sized ? os::Flush(file) : sized;
}

// Writes the journal's bytes into the file open as file (the file the journal is of); a
// journal that is not whole or is of another file changes nothing and counts as done.
Status ApplyJournal(const std::string& journal, os::File file) {
    os::File from = os::kNoFile;
    Status opened = os::Open(journal, os::Access::Read, os::Links::DoNotFollow, from);
    if (!opened)
        return opened.Error() == ENOENT ? Status() : opened;
    Header header{};
    bool ofThisFile = ReadWholeJournal(from, header) && IsOfFile(header, file);
    Status done = ofThisFile ? CopyIntoFile(from, header, file) : Status();
    os::Close(from);
    return done;
}

// Reserves the room the file grows by without changing its size, so that a full disk is found
// before any byte has changed; a file system that cannot reserve is written all the same (the
// journal then finishes a write that a full disk cut short, once there is room).
Status ReserveRoom(os::File file, std::uint64_t oldSize, std::uint64_t newSize) {
    if (newSize <= oldSize)
        return {};
    Status reserved = os::Reserve(file, oldSize, newSize - oldSize);
    return reserved.Error() == ENOTSUP ? Status() : reserved;
}
}  // namespace

Status OverwriteInPlace(os::File file, const os::FileInfo& info, const NewText& text, const Status& whyNotReplaced) {
    std::uint64_t tailSize = info.size > text.resumeAt ? info.size - text.resumeAt : 0;
    std::uint64_t newSize = text.keepUpTo + text.insert.size() + tailSize;
    std::string journal = JournalPathFor(info.id, true);
    if (journal.empty())
        return whyNotReplaced.Ok() ? Status::Failed(EACCES) : whyNotReplaced;
    FileReader old(file);
    Status done = ReserveRoom(file, info.size, newSize);
    if (done)
        done = WriteJournal(journal, info, old, text, newSize);
    if (!done)
        return done;
    ReachWritePoint("complete");
    done = ApplyJournal(journal, file);
    if (!done)
        return done;  // the journal stays, and finishes the write later
    ReachWritePoint("overwritten");
    os::Remove(journal);
    return {};
}

Status FinishInterruptedWrite(os::File file) {
    os::FileInfo info;
    Status known = os::InfoOf(file, info);
    if (!known)
        return known;
    std::string journal = JournalPathFor(info.id, false);
    if (journal.empty())
        return {};
    Status applied = ApplyJournal(journal, file);
    if (applied)
        os::Remove(journal);
    return applied;
}

bool HasJournal(const os::FileInfo& info) {
    std::string journal = JournalPathFor(info.id, false);
    os::FileInfo there;
    return !journal.empty() && os::InfoAt(journal, os::Links::DoNotFollow, there) && there.kind != os::Kind::Missing;
}

}  // namespace ini
