// Putting a new file in the list's place, and what a replacement that died left behind: the
// store's policy over the system's one-step calls (os::Replace, os::MoveNew), rules 2 and 5 of
// StoreRules.h.
#pragma once

#include "StoreStatus.h"

#include <string>

namespace ini {

// Puts the whole, flushed file temporary in path's place: replacing the file there (replacing),
// or where nothing is. A replacement that another process's open file holds up is tried again
// for up to a second; when one fails after moving the old file to its backup name, the old file
// is put back. On success no backup is left. The old file at path, or none, stays on failure.
Status PutInPlace(const std::string& temporary, const std::string& path, bool replacing);

// Under the save lock, once a live replacement has had its grace (rule 5): puts back the list
// that a replacement dying half-way left under its backup name when path names nothing, and
// removes the old list left as a backup beside a whole one (a replacement that died after its
// swap). Nothing when there is no backup.
void FinishDeadReplacement(const std::string& path);

}  // namespace ini
