// The roll-forward journal of a write in place: the file's new bytes, from the first byte
// that changes to its new end, kept and synced in a folder of the user's own before the file
// is touched, so that a write cut short is finished from it by the next recovery (Recovery.h).
#pragma once

#include "IniWritePlan.h"
#include "StoreStatus.h"
#include "os/OsFiles.h"

#include <string>

namespace ini {

// Overwrites the file open as file (described by info) with text, crash-safely: the new bytes
// go to the journal, synced, before the file is touched; then into the file, synced; then the
// journal goes. whyNotReplaced: what kept the file from being replaced, the result when the
// system keeps no journal either.
Status OverwriteInPlace(os::File file, const os::FileInfo& info, const NewText& text, const Status& whyNotReplaced);
// Finishes a write in place of the file open as file (for writing) that a process died in,
// from its journal, and removes the journal; success when there was none. The caller holds
// the file's save lock, so that no live write's journal is taken for a dead one's.
Status FinishInterruptedWrite(os::File file);
// Whether a journal of the file described by info is there (a cheap look, made before a
// start takes the lock to recover).
bool HasJournal(const os::FileInfo& info);

}  // namespace ini
