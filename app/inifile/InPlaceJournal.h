// The journal of a write in place: the file's new bytes from the first byte that changes to its
// new end, with the old bytes they replace, kept and synced in a folder of the user's own before
// the file is touched, so that the next recovery (Recovery.h) can finish a write cut short, and
// only that: it applies the journal to a file that provably is a state this write left.
#pragma once

#include "IniWritePlan.h"
#include "StoreStatus.h"
#include "os/OsFiles.h"

#include <cstdint>
#include <string>

namespace ini {

// The journal's header, as it is on disk: the header, then the insert, the old section and the
// tail, then a trailer (a checksum of all before it, then kJournalEndMagic).
struct JournalHeader {
    char magic[8];                    // kJournalMagic
    // The file, told apart from a later one that reuses its number by its birth time, where its
    // file system keeps one (birthKnown); without it the bytes alone prove the file.
    std::uint64_t device, inode;
    std::uint64_t birthKnown, birthSeconds, birthNanoseconds;
    std::uint64_t oldSize;            // the file's size before
    std::uint64_t offset;             // the first byte that changes; the bytes before it stay
    std::uint64_t oldSectionLength;   // the old bytes from offset on that the insert replaces
    std::uint64_t insertLength;       // the new bytes put in their place
    std::uint64_t tailLength;         // the old bytes after them, which follow the insert
    std::uint64_t newSize;            // the file's size afterwards
    std::uint64_t prefixHash;         // JournalHash of the old bytes before offset
};
constexpr char kJournalMagic[8] = {'T', 'S', 'J', 'R', 'N', 'L', '2', '\0'};
constexpr char kJournalEndMagic[8] = {'T', 'S', 'J', 'E', 'N', 'D', '2', '\0'};

// FNV-1a, 64 bits, continued from seed: the journal's checksum and its hash of the prefix.
std::uint64_t JournalHash(const void* bytes, std::size_t count, std::uint64_t seed = 0xcbf29ce484222325ULL);

// Where the journal of the file at path is kept (whether or not there is one); "" when the
// path names no file or the user has no folder for journals.
std::string JournalPathOf(const std::string& path);

// Overwrites the file open as file (described by info) with text, crash-safely (rule 3): the new bytes
// go to the journal, synced, before the file is touched; then into the file, synced; then the
// journal goes. whyNotReplaced: what kept the file from being replaced, the result when the
// system keeps no journal either.
Status OverwriteInPlace(os::File file, const os::FileInfo& info, const NewText& text, const Status& whyNotReplaced);
// Under the file's save lock (so that no live write's journal is taken for a dead one's), rule 4:
// finishes the write that the journal of the file open as file (for writing) describes, when
// the journal is whole, its header adds up, the file is the same (device and number, and the
// birth time where the file system keeps one) and the file is in a state that write could
// have left (the bytes before the offset unchanged, each byte after it the old one or the new
// one, the size between the two: the byte proof, which alone decides without birth times);
// otherwise the file has changed since (another save, another program, another file that took
// its number) and stays as it is. The journal goes either way. Success when there was none;
// a failure only when a write into the file failed (the journal then stays).
Status FinishInterruptedWrite(os::File file);
// Whether a journal of the file described by info is there (a cheap look, made before a
// start takes the lock to recover).
bool HasJournal(const os::FileInfo& info);

}  // namespace ini
