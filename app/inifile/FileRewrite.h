// Giving a file its new text without losing it: by replacement through a temporary file, or
// overwritten in place through a journal (InPlaceJournal.h), and what both ways share.
#pragma once

#include "FileStream.h"
#include "IniWritePlan.h"
#include "StoreStatus.h"

#include <functional>
#include <optional>
#include <string>

namespace ini {

// Works out the new text from the old file (read from its start; nullptr when there is none).
// A failure means the file must not be written; nothing is then.
using NewTextPlanner = std::function<Status(FileReader* old, NewText& text)>;

// Gives the regular file at path (created when missing) the text plan works out, and syncs it
// (rules 2 and 3 of StoreRules.h).
// The caller holds the file's save lock (ini::SaveLock) where other copies may save it.
// When the file has one link (or the system keeps no journals) and the new file can be given
// its identity (POSIX: owner, group, mode and extended attributes, its ACL exactly, or none),
// the new text goes to a hidden temporary file beside it (Temporaries.h), which is put in its
// place only once the text is whole and synced (PutInPlace, Replacement.h), so that the old text or the
// new one is there at every moment. Otherwise the file is overwritten in place, its owner,
// links and attributes untouched: the room it grows by is reserved and the new bytes are
// journalled and synced before any byte changes, so that a process dying at any point leaves
// the old file or, once the next start or save has recovered (Recovery.h), the new one. Never
// into a file that path no longer names (a save on another lock domain replaced it while this
// one ran): that is a failure, with the reason. A
// failure (a directory: EISDIR; not a regular file: EINVAL; no write permission: EACCES; a
// full disk: ENOSPC or EFBIG) leaves the old file as it was. No temporary file outlives a call
// that returns; one left by a process that died is removed by a later write.
Status RewriteFile(const std::string& path, const NewTextPlanner& plan);

// The file a write goes to: a symbolic link's target, so that the link stays a link, also
// when that target does not exist yet (the write then creates it). A chain of links is
// followed to its end; a loop gives path itself, whose opening then fails with ELOOP.
// described, when given, receives what the target is, where that was told (no second look).
std::string WriteTarget(const std::string& path, std::optional<os::FileInfo>* described = nullptr);
// Whether path still names the file open as file (a save may have replaced it).
bool StillNames(os::File file, const std::string& path);
// The name the old file has while a replacement puts the new one in its place (Windows):
// hidden, and not a temporary file's, so that no cleaning removes an old list left there.
std::string BackupName(const std::string& path);

// Writes the new text, the old file's parts copied from old (nullptr: none), to the file out,
// and syncs it.
Status WriteNewText(FileReader* old, const NewText& text, os::File out);
// Removes a file that the store made and needs no more (a temporary, a journal, a file made to
// carry the lock). Best effort: what a failure leaves is the temporaries' cleaning's or the next
// recovery's, and the save's own result does not change for it.
void DiscardFile(const std::string& name);

}  // namespace ini
