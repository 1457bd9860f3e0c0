// The roll-forward journal of a write in place: the file's new bytes, from the first byte
// that changes to its new end, kept and synced in a folder of the user's own before the file
// is touched, so that a write cut short is finished from it at the next start or save.
#pragma once

#include "IniWritePlan.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include <sys/stat.h>

namespace ini {

// The journal of the file `file` describes (by device and inode), in the user's own folder
// for journals (made on first use): <home>/.local/state/tablespin, or a private folder in
// /var/tmp for a user without a home. Empty, with errno set, when there is no such folder.
std::string JournalPathFor(const struct stat& file, bool make);
// Writes and syncs the journal of the write of text over the file old (open as file), whose
// new size is then newSize. False, with errno set, when it could not be written whole; the
// journal is then gone again.
bool WriteJournal(const std::string& journal, const struct stat& file, std::FILE* old, const NewText& text,
                  std::uint64_t newSize);
// Writes the journal's bytes into the file open as fd (the file the journal is of), cuts the
// file to its new size and syncs it; false with errno set on a write error. A journal that is
// not whole (the process died while writing it) or is of another file (another device or
// inode, a later file that reuses the inode, a size no write of it leaves) changes nothing and
// counts as done.
bool ApplyJournal(const std::string& journal, int fd);
// Finishes a write in place of the file open as fd (for writing) that a process died in,
// from its journal, and removes the journal; true when there was none. The caller holds the
// file's save lock, so that no live write's journal is taken for a dead one's.
bool FinishInterruptedWrite(int fd);

}  // namespace ini
