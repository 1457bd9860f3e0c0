// Recovery (rule 7 of StoreRules.h): what a save of the list that died half-way left behind is
// finished or undone before the list is read, so that a read finds the list as a whole save left it.
#pragma once

#include "ProfileSaveLock.h"
#include "StoreStatus.h"

#include <string>

namespace ini {

// Under the save lock (held), before a save reads the list again: puts back a list that a
// replacement dying half-way left under its backup name, or removes the old list one that died
// after its swap left there (os::FinishDeadReplacement, each system's own), then finishes a write in place that a process died in, from its journal
// (InPlaceJournal.h). Success when there was nothing to recover; otherwise why the file could
// not be brought to the state that save left, and then the save must not go on.
Status RecoverInterruptedSave(const CProfileSaveLock& lock);

// At start-up, before the list is read: the same, under the save lock taken without waiting,
// when anything was left behind; nothing when another copy is saving now (its save is alive,
// and leaves the list whole) or the lock cannot be had. Nearly every start finds nothing, at
// the cost of a look or two at the file system. A failure says why a dead save could not be
// finished; the file then holds what that save left, and the next save tries again.
Status RecoverBeforeLoad(const std::string& path);

}  // namespace ini
