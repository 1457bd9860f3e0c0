// Giving a file its new text without losing it: RewriteFile, one per system
// (os/posix/ReplaceOrOverwrite.cpp, os/windows/ReplaceByRename.cpp), and what those share.
#pragma once

#include "Afx.h"
#include "IniWritePlan.h"

#include <cstdio>
#include <functional>
#include <string>

namespace ini {

// Works out the new text from the old file (read from its start; nullptr when there is none).
// Returns false, with errno telling why, when the file must not be written; nothing is then.
using NewTextPlanner = std::function<bool(std::FILE* old, NewText& text)>;

// Gives the regular file at path (created when missing) the text plan works out, and syncs it.
// The caller holds the file's save lock (CProfileSaveLock) where other copies may save it.
// POSIX: when the directory takes a new file, the file has one link and the new file can be
// given its owner, group, mode and extended attributes (its ACL exactly, or none), the new
// text goes to a hidden temporary file beside it (CreateTempBeside), which is given the old
// file's identity only once the text is whole and synced, and is then renamed over it, so that
// the old text or the new one is there at every moment; otherwise the file is overwritten in
// place, its owner, links and attributes untouched: the room it grows by is reserved and the
// new bytes are journalled and synced (os/posix/InPlaceJournal.h) before any byte changes, so that
// a process dying at any point leaves the old file or, once the next start or save has
// finished the write from the journal, the new one. Windows: always through a temporary file,
// put in place by ReplaceFileW, which keeps the old file's attributes and security. Returns
// false with errno telling why (a directory: EISDIR; no write permission: EACCES; a full disk:
// ENOSPC or EFBIG), the old file then as it was. No temporary file outlives a call that
// returns; one left by a process that died is removed by the next write (RemoveStaleTemporaries).
bool RewriteFile(const std::string& path, const NewTextPlanner& plan);

// Brings back a file that a process dying in the middle of its replacement left under another
// name (Windows: ReplaceFileW's backup, when path is missing); POSIX renames leave no such state.
void FinishInterruptedReplace(const std::string& path);

// The file a write goes to: a symbolic link's target, so that the link stays a link, also
// when that target does not exist yet (the write then creates it). A chain of links is
// followed to its end; a loop gives path itself, whose opening then fails with ELOOP.
std::string WriteTarget(LPCSTR path);


// Writes the new text, the old file's parts copied from old (nullptr: none), to out; flushes
// and syncs it. False, with errno set, on a read or write error.
bool WriteNewText(std::FILE* old, const NewText& text, std::FILE* out);
// Creates a temporary file beside path that no other call or process uses, with a hidden name
// (".name.pid.n") and the owner's access alone, marked in use while it is open
// (os::CreateFileInUse); -1 with errno when the directory takes no new file.
int CreateTempBeside(const std::string& path, std::string& name);
// Removes the temporary files beside path that writes of it which died left behind; never one
// still in use.
void RemoveStaleTemporaries(const std::string& path);
// Marks a point of a write where the process could die (SetWritePointHook in IniSection.h).
void ReachWritePoint(const char* point);

// Keeps errno across the clean-up after a failure.
class KeepErrno {
public:
    KeepErrno();
    ~KeepErrno();
    KeepErrno(const KeepErrno&) = delete;
    KeepErrno& operator=(const KeepErrno&) = delete;

private:
    int m_errno;
};

}  // namespace ini
