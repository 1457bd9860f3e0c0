// The system calls the INI store makes, one file set per system (os/posix/, os/windows/),
// chosen by the build. Nothing here decides anything: each call does one thing and gives what
// came of it as a Status (the system's error number, in errno's values on every system, and
// its words). Paths are the program's one path form: UTF-8 bytes in a std::string, on every
// system. POSIX takes them as they are; Windows' files make them UTF-16 at each call (in the
// \\?\ form past MAX_PATH) and names from the system UTF-8 again (os/windows/WidePath.h), never
// through the ANSI code page.
#pragma once

#include "StoreResult.h"
#include "StoreStatus.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace os {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using File = std::intptr_t;
constexpr File kNoFile = -1;

// Which file a name stands for, as far as the system can tell: its device and number, and its
// birth time where the file system keeps one (birthKnown; many keep none, FUSE views among them).
// The calls here set birthKnown only for a birth time they read (POSIX); where the file system's
// number itself lasts, the store sets it, the birth left 0 (ini::InfoOf, FileHandle.h).
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool birthKnown = false;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;

    bool SameNumberAs(const Identity& other) const { return device == other.device && inode == other.inode; }
};

enum class Kind { Missing, Regular, Directory, Link, Other };

struct FileInfo {
    Kind kind = Kind::Missing;
    Identity id;
    std::uint64_t size = 0;
    std::uint64_t links = 0;
    std::uint32_t owner = 0;       // the owner's user number (0 on Windows)
    std::uint32_t mode = 0;        // the permission bits, 07777 (Windows: 0600, or 0400 when read-only)
    std::int64_t modifiedSeconds = 0;  // the last change of its bytes, in seconds since 1970
};

// The byte that the save lock locks (TryLock): at 1 TiB, beyond any list file and any file a
// user keeps beside one, within the range every system and Samba's mapping of
// Windows' locks carry; the same on both systems, so that a share serving both maps one onto
// the other.
constexpr std::uint64_t kLockByte = std::uint64_t{1} << 40;

enum class Access { Read, ReadWrite };
enum class Links { Follow, DoNotFollow };
// Whether a new file shows in the folder's listing: Hidden gives it Windows' hidden attribute;
// on POSIX, where a name's leading dot hides it, it changes nothing.
enum class Visibility { Shown, Hidden };

// Opens path's file (never through a symbolic link) for reading and writing only where the
// system proves that no other handle in any process reads or writes it: Windows, sharing only
// its deletion (ERROR_SHARING_VIOLATION, EACCES, while another has it open); ENOTSUP where the
// system has no such proof (POSIX).
ini::Status OpenAlone(const std::string& path, File& file);

// Opens the existing file at path: never waits for a pipe's other end, never becomes a
// terminal. Links::DoNotFollow: a symbolic link at path is not opened (ELOOP). Others may go on
// reading, writing and replacing the file.
ini::Status Open(const std::string& path, Access access, Links links, File& file);
// Creates the file at path for reading and writing, exclusively (EEXIST when the name is
// taken), with the permission bits mode (on POSIX less the process's umask), shown or hidden.
ini::Status CreateNew(const std::string& path, std::uint32_t mode, Visibility visibility, File& file);
void Close(File file);

// Reads up to count bytes at offset; got is less than count only at the file's end.
ini::Status ReadAt(File file, std::uint64_t offset, void* bytes, std::size_t count, std::size_t& got);
// The first offset at or after offset where the file holds data, past a hole of a sparse file
// (bytes never written, which read as NULs): offset itself where no hole starts there or the
// system cannot tell, the file's size where only a hole follows.
std::uint64_t NextData(File file, std::uint64_t offset);
// Writes all count bytes at offset.
ini::Status WriteAt(File file, std::uint64_t offset, const void* bytes, std::size_t count);
// Puts what has been written on the disk.
ini::Status Flush(File file);
ini::Status SetSize(File file, std::uint64_t size);
// Reserves count bytes of disk from offset from on without changing the file's size, so that a
// full disk shows before anything is written; ENOTSUP where the file system cannot.
ini::Status Reserve(File file, std::uint64_t from, std::uint64_t count);
ini::Status InfoOf(File file, FileInfo& info);
// The name of the file system that holds the open file, as the system tells it (Windows:
// "NTFS", "FAT32"); "" where none is told (POSIX). A call of its own: asking costs a round
// trip that a look at a file's kind or size does not need.
std::string FileSystemOf(File file);
// What is at path (Kind::Missing, and success, when nothing is).
ini::Status InfoAt(const std::string& path, Links links, FileInfo& info);

// Locks, for writing, one byte of the file far beyond any real content (an open-file-description
// lock on POSIX, LockFileEx on Windows): readers are never held up by it, it belongs to the open
// file and ends when the file is closed or its process dies. EAGAIN: another open file holds it;
// any other error: the file system has no locks.
ini::Status TryLock(File file);

// What the symbolic link at path points to, as the link holds it (relative to the link's folder
// or absolute). Windows: EINVAL, the system following a link itself wherever the store opens
// or replaces one.
ini::Status LinkTarget(const std::string& path, std::string& target);

ini::Status Rename(const std::string& from, const std::string& to);
ini::Status Remove(const std::string& path);
// Makes a rename in path's folder durable where the system needs that; a failure here loses
// nothing that is not already on disk, so it is not reported.
void SyncFolderOf(const std::string& path);
// The names in a folder ("." and ".." left out); none when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder);
// path with its file's name spelled as the folder holds it, where the system matches names
// without regard to case (Windows finds "Tablespin.ini" as "tablespin.ini"); path itself
// elsewhere, and where nothing is there.
std::string StoredName(const std::string& path);

// Gives the new file made the identity of the old one: POSIX its owner, group, extended
// attributes (its access ACL exactly, or none) and mode; on Windows nothing here (Replace
// keeps the old file's attributes and security).
ini::Status GiveIdentityOf(File old, File made);
// Gives a new file the mode one made by the system for the user would have (POSIX: 0666 less
// the umask); nothing on Windows.
ini::Status GiveNewFileMode(File made);
// One attempt to put the whole, flushed file temporary in the place of the file at path, in one
// step: POSIX rename (no backup is made); Windows ReplaceFileW, which moves the old file to
// backup before it moves the new one in, keeping the old file's attributes and security, and
// leaves the backup there. EBUSY: another process's open file held it up; the old file may then
// be under backup with nothing at path (ReplaceFileW's own half-way state).
ini::Status Replace(const std::string& temporary, const std::string& path, const std::string& backup);
// Moves the file from to to in one step, only when nothing is at to (EEXIST otherwise), and
// makes the move durable.
ini::Status MoveNew(const std::string& from, const std::string& to);

// Where this system would keep a user's journals; the store chooses among them and decides
// whether one may be used (ini::JournalFolder).
struct JournalFolders {
    // The folder this system keeps the user's own files in (POSIX: the home folder, as the user
    // database gives it; Windows: the local application data), "" where it names none; what the
    // system calls that folder; and the folders under it, outermost first, the last of them the
    // journals' (POSIX .local, state, tablespin; Windows Tablespin, Journals).
    std::string userFolder;
    std::string userFolderWords;
    std::vector<std::string> underUserFolder;
    // The journals' folder in the folder that every user may write and that outlives a restart
    // (POSIX: /var/tmp/tablespin-<user>); "" where the system has none (Windows).
    std::string shared;
};
// make: the user's folder made first where the system makes it on request (Windows' shell).
JournalFolders JournalFolderCandidates(bool make);
// Makes the folder at path, for its owner alone where the system sets that (POSIX: 0700);
// EEXIST when something is there.
ini::Status MakeFolder(const std::string& path);
std::uint32_t CurrentUser();
long ProcessId();
// The line end of an INI file that is written new.
const char* NewFileLineEnd();
// The system's words for an error number, with no full stop: the C library's (strerror) on
// POSIX; on Windows the system's own message (FormatMessageW) for the error Windows gives in
// that case (EISDIR: what opening a folder as a file gives, "Access is denied"), else the C
// library's.
std::string ErrorText(int error);
// Why a file whose mode lets no one write it refuses a write (EACCES): the C library's words on
// POSIX; on Windows the system's words, that the file is marked read-only and where that mark is
// cleared (the file's Properties).
ini::Status ReadOnlyRefusal();
// The system's own code for an error number: Windows' error for it (as ErrorText takes it), 0 on
// POSIX, whose code is the number itself.
std::uint32_t SystemErrorOf(int error);

}  // namespace os
