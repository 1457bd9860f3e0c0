// The journal of a write in place: written before the file is touched, applied by the write
// itself, and by a recovery only to a file that provably is a state the write left.
#include "InPlaceJournal.h"

#include "FileHandle.h"
#include "FileRewrite.h"
#include "FileStream.h"
#include "IniReading.h"
#include "JournalFolder.h"
#include "PathNames.h"
#include "TestSeams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace ini {
namespace {
struct Trailer {
    std::uint64_t checksum;  // JournalHash of the header and the bytes
    char magic[8];
};

std::uint64_t BodyLength(const JournalHeader& header) {
    return header.insertLength + header.oldSectionLength + header.tailLength;
}

std::string JournalName(const os::Identity& id) {
    return "journal-" + std::to_string(id.device) + "-" + std::to_string(id.inode);
}

ini::Result<std::string> JournalPathFor(const os::Identity& id, bool make) {
    ini::Result<std::string> folder = JournalFolder(make);
    if (!folder)
        return folder;
    return InFolder(folder.Value(), JournalName(id));
}

// Where the journal of the file described by info is kept; "" when this user has no folder for journals.
std::string JournalPathOf(const os::FileInfo& info) {
    ini::Result<std::string> journal = JournalPathFor(info.id, false);
    return journal ? journal.Value() : std::string();
}

bool ReadExactly(os::File file, std::uint64_t offset, void* bytes, std::size_t count) {
    std::size_t got = 0;
    return os::ReadAt(file, offset, bytes, count, got) && got == count;
}

// Hashes count bytes of in from its position on; false on a short read.
bool HashBytes(FileReader& in, std::uint64_t count, std::uint64_t& hash) {
    std::vector<char> chunk(kChunkSize);
    while (count > 0) {
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), count));
        if (in.Read(chunk.data(), want) != want)
            return false;
        hash = JournalHash(chunk.data(), want, hash);
        count -= want;
    }
    return true;
}

// The journal as it is written: its bytes through out, the checksum kept up to date.
class JournalOut {
public:
    explicit JournalOut(os::File file) : m_out(file) {}
    bool Put(const void* bytes, std::size_t count) {
        m_sum = JournalHash(bytes, count, m_sum);
        return m_out.Write(bytes, count);
    }
    // Copies count bytes of in from its position on.
    Status Copy(FileReader& in, std::uint64_t count) {
        std::vector<char> chunk(kChunkSize);
        while (count > 0) {
            std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), count));
            std::size_t got = in.Read(chunk.data(), want);
            if (got != want)
                return in.Error().Ok() ? Status::Failed(EIO) : in.Error();  // the file changed size under us
            if (!Put(chunk.data(), got))
                return m_out.Error();
            count -= got;
        }
        return {};
    }
    Status Seal() {
        Trailer trailer{m_sum, {}};
        std::memcpy(trailer.magic, kJournalEndMagic, sizeof trailer.magic);
        return m_out.Write(&trailer, sizeof trailer) ? Status() : m_out.Error();
    }
    const Status& Error() const { return m_out.Error(); }

private:
    FileWriter m_out;
    std::uint64_t m_sum = JournalHash(nullptr, 0);
};

JournalHeader HeaderFor(const os::FileInfo& file, const NewText& text) {
    JournalHeader header{};
    std::memcpy(header.magic, kJournalMagic, sizeof header.magic);
    header.device = file.id.device;
    header.inode = file.id.inode;
    header.birthKnown = file.id.birthKnown ? 1 : 0;
    header.birthSeconds = file.id.birthKnown ? static_cast<std::uint64_t>(file.id.birthSeconds) : 0;
    header.birthNanoseconds = file.id.birthKnown ? file.id.birthNanoseconds : 0;
    header.oldSize = file.size;
    header.offset = text.keepUpTo;
    header.oldSectionLength = text.resumeAt - text.keepUpTo;
    header.insertLength = text.insert.size();
    header.tailLength = file.size > text.resumeAt ? file.size - text.resumeAt : 0;
    header.newSize = header.offset + header.insertLength + header.tailLength;
    return header;
}

Status WriteJournalTo(os::File journal, const os::FileInfo& file, FileReader& old, const NewText& text) {
    JournalHeader header = HeaderFor(file, text);
    header.prefixHash = JournalHash(nullptr, 0);
    old.Seek(0);
    if (!HashBytes(old, header.offset, header.prefixHash))
        return old.Error().Ok() ? Status::Failed(EIO) : old.Error();
    JournalOut out(journal);
    if (!out.Put(&header, sizeof header) || !out.Put(text.insert.data(), text.insert.size()))
        return out.Error();
    ReachWritePoint("partial");
    Status copied = out.Copy(old, header.oldSectionLength + header.tailLength);  // old is at offset now
    if (copied)
        copied = out.Seal();
    return copied ? os::Flush(journal) : copied;
}

Status WriteJournal(const std::string& journal, const os::FileInfo& file, FileReader& old, const NewText& text) {
    DiscardFile(journal);  // one that a check found of no use; exclusive creation follows no link
    Result<FileHandle> out = CreatePrivateFile(journal);
    Status written = out ? WriteJournalTo(out.Value().Get(), file, old, text) : out.Why();
    if (out)
        out.Value().Close();
    if (!written) {
        DiscardFile(journal);
        return written;
    }
    os::SyncFolderOf(journal);
    return {};
}

// Larger than any file a system holds (their offsets are signed 64-bit numbers), so that no sum
// of a header's sizes wraps around.
constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 62;

// Whether a + b + c is total, no partial sum wrapping around.
bool SumIs(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t total) {
    return a <= total && b <= total - a && c == total - a - b;
}

// The journal's header, when the journal is whole (its trailer's checksum matches) and the header
// adds up: the old and the new file's sizes made of its parts, and a journal of exactly the
// size they give.
bool ReadSoundJournal(os::File journal, JournalHeader& header) {
    if (!ReadExactly(journal, 0, &header, sizeof header) || std::memcmp(header.magic, kJournalMagic, sizeof header.magic) != 0)
        return false;
    bool addsUp = header.oldSize < kLargestFile && header.newSize < kLargestFile &&
                  SumIs(header.offset, header.oldSectionLength, header.tailLength, header.oldSize) &&
                  SumIs(header.offset, header.insertLength, header.tailLength, header.newSize);
    Result<os::FileInfo> info = addsUp ? InfoOf(journal) : Result<os::FileInfo>(Status::Failed(EINVAL));
    if (!info || info.Value().size != sizeof header + BodyLength(header) + sizeof(Trailer))
        return false;
    std::uint64_t sum = JournalHash(&header, sizeof header);
    FileReader body(journal, sizeof header);
    Trailer trailer{};
    return HashBytes(body, BodyLength(header), sum) && ReadExactly(journal, sizeof header + BodyLength(header), &trailer, sizeof trailer) &&
           std::memcmp(trailer.magic, kJournalEndMagic, sizeof trailer.magic) == 0 && trailer.checksum == sum;
}

// The new bytes (newBytes) or the old ones from the offset on, at index from, as the journal
// keeps them: the insert or the old section, then the tail.
bool ReadRegion(os::File journal, const JournalHeader& header, bool newBytes, std::uint64_t from, char* bytes, std::size_t count) {
    const std::uint64_t head = newBytes ? header.insertLength : header.oldSectionLength;
    const std::uint64_t headAt = sizeof(JournalHeader) + (newBytes ? 0 : header.insertLength);
    const std::uint64_t tailAt = sizeof(JournalHeader) + header.insertLength + header.oldSectionLength;
    while (count > 0) {
        bool inHead = from < head;
        std::uint64_t left = inHead ? head - from : head + header.tailLength - from;
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, count));
        if (!ReadExactly(journal, inHead ? headAt + from : tailAt + from - head, bytes, piece))
            return false;
        bytes += piece;
        from += piece;
        count -= piece;
    }
    return true;
}

// Rule 4: whether the file open as file may be the one the journal is of: the same device and number
// and, where both the journal and the file know the file's birth time, the same birth. Without
// a birth time the number may have been taken by another file since; the bytes then decide
// alone (IsStateOfThisWrite): another file passes only when it holds the very bytes that this
// write could have left, and finishing the write then gives it the list the dead save wrote.
bool IdentityPossible(const JournalHeader& header, const os::FileInfo& file) {
    if (header.device != file.id.device || header.inode != file.id.inode)
        return false;
    if (header.birthKnown != 1 || !file.id.birthKnown)
        return true;
    return header.birthSeconds == static_cast<std::uint64_t>(file.id.birthSeconds) &&
           header.birthNanoseconds == file.id.birthNanoseconds;
}

// Whether each byte of the file from the offset on is the old one or the new one.
bool RegionIsOldOrNew(os::File journal, const JournalHeader& header, os::File file, std::uint64_t size) {
    std::vector<char> got(kChunkSize), oldBytes(kChunkSize), newBytes(kChunkSize);
    for (std::uint64_t at = header.offset; at < size;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, size - at));
        std::size_t oldCount = at < header.oldSize ? static_cast<std::size_t>(std::min<std::uint64_t>(piece, header.oldSize - at)) : 0;
        std::size_t newCount = at < header.newSize ? static_cast<std::size_t>(std::min<std::uint64_t>(piece, header.newSize - at)) : 0;
        if (!ReadExactly(file, at, got.data(), piece) ||
            !ReadRegion(journal, header, false, at - header.offset, oldBytes.data(), oldCount) ||
            !ReadRegion(journal, header, true, at - header.offset, newBytes.data(), newCount))
            return false;
        for (std::size_t i = 0; i < piece; ++i)
            if (!(i < oldCount && got[i] == oldBytes[i]) && !(i < newCount && got[i] == newBytes[i]))
                return false;
        at += piece;
    }
    return true;
}

// Rule 4, the byte proof: whether the file is a state that the journal's write could have left.
bool IsStateOfThisWrite(os::File journal, const JournalHeader& header, os::File file) {
    Result<os::FileInfo> known = InfoOf(file);
    if (!known)
        return false;
    const os::FileInfo& info = known.Value();
    if (!IdentityPossible(header, info) || info.size < std::min(header.oldSize, header.newSize) ||
        info.size > std::max(header.oldSize, header.newSize))
        return false;
    std::uint64_t prefix = JournalHash(nullptr, 0);
    FileReader in(file);
    return HashBytes(in, header.offset, prefix) && prefix == header.prefixHash &&
           RegionIsOldOrNew(journal, header, file, info.size);
}

// Writes the journal's new bytes into the file at their offset, gives the file its new size and
// syncs it.
Status CopyIntoFile(os::File journal, const JournalHeader& header, os::File file) {
    std::vector<char> chunk(kChunkSize);
    const std::uint64_t count = header.insertLength + header.tailLength;
    for (std::uint64_t done = 0; done < count;) {
        std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), count - done));
        if (!ReadRegion(journal, header, true, done, chunk.data(), piece))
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

// Reserves the room the file grows by without changing its size, so that a full disk is found
// before any byte has changed; a file system that cannot reserve is written all the same.
Status ReserveRoom(os::File file, std::uint64_t oldSize, std::uint64_t newSize) {
    if (newSize <= oldSize)
        return {};
    Status reserved = os::Reserve(file, oldSize, newSize - oldSize);
    return reserved.Error() == ENOTSUP ? Status() : reserved;
}
}  // namespace

std::uint64_t JournalHash(const void* bytes, std::size_t count, std::uint64_t seed) {
    const unsigned char* at = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i)
        seed = (seed ^ at[i]) * 0x100000001b3ULL;
    return seed;
}

std::string JournalPathOf(const std::string& path) {
    Result<os::FileInfo> info = InfoAt(WriteTarget(path), os::Links::Follow);
    if (!info || info.Value().kind == os::Kind::Missing)
        return {};
    return JournalPathOf(info.Value());
}

Status OverwriteInPlace(os::File file, const os::FileInfo& info, const NewText& text, const Status& whyNotReplaced) {
    ini::Result<std::string> journalPath = JournalPathFor(info.id, true);
    if (!journalPath)  // no journal, so no write in place: the reason names the journals' folder
        return whyNotReplaced.Ok() ? journalPath.Why()
                                   : Status::Failed(whyNotReplaced.Error(), whyNotReplaced.Reason() + "; " + journalPath.Why().Reason());
    const std::string& journal = journalPath.Value();
    JournalHeader header = HeaderFor(info, text);
    FileReader old(file);
    Status done = ReserveRoom(file, info.size, header.newSize);
    if (done)
        done = WriteJournal(journal, info, old, text);
    if (!done)
        return done;
    ReachWritePoint("complete");
    Result<FileHandle> from = OpenFile(journal, os::Access::Read, os::Links::DoNotFollow);
    if (!from)
        return from.Why();  // the journal stays, for the next recovery
    done = ReadSoundJournal(from.Value().Get(), header) ? CopyIntoFile(from.Value().Get(), header, file) : Status::Failed(EIO);
    from.Value().Close();
    if (!done)
        return done;  // the journal stays, for the next recovery
    ReachWritePoint("overwritten");
    DiscardFile(journal);
    return {};
}

Status FinishInterruptedWrite(os::File file) {
    Result<os::FileInfo> info = InfoOf(file);
    if (!info)
        return info.Why();
    const std::string journal = JournalPathOf(info.Value());
    Result<FileHandle> from = journal.empty() ? Result<FileHandle>(Status::Failed(ENOENT))
                                              : OpenFile(journal, os::Access::Read, os::Links::DoNotFollow);
    if (!from)
        return {};  // none, or none this user may read
    const os::File journalFile = from.Value().Get();
    JournalHeader header{};
    Status done;
    if (ReadSoundJournal(journalFile, header) && IsStateOfThisWrite(journalFile, header, file))
        done = CopyIntoFile(journalFile, header, file);
    from.Value().Close();
    if (done)
        DiscardFile(journal);  // finished, or of no use: the file has changed since
    return done;
}

// The journal's name in each folder that may keep it; the folders' checks wait for the recovery
// that reads it (FinishInterruptedWrite), which a start pays for only when one is there.
bool HasJournal(const os::FileInfo& info) {
    for (const std::string& folder : PossibleJournalFolders(os::JournalFolderCandidates(false))) {
        Result<os::FileInfo> there = InfoAt(InFolder(folder, JournalName(info.id)), os::Links::DoNotFollow);
        if (there && there.Value().kind != os::Kind::Missing)
            return true;
    }
    return false;
}

}  // namespace ini
