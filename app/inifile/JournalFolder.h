// The folder that keeps this user's journals of writes in place, chosen by the store among the
// places the system gives (os::JournalFolderCandidates).
#pragma once

#include "StoreResult.h"
#include "os/OsFiles.h"

#include <string>
#include <vector>

namespace ini {

// Rule 3 of StoreRules.h: the folder for this user's journals. The one under the user's own
// folder where that is a folder of this user's, else the one the system shares among users;
// each only when it is a folder (not a link to one) that this user owns and no one else may
// enter. make: the folders missing on the way, and the journals' folder itself, are made (for
// their owner alone). Else why none can be used, naming the journals' folder tried last (never
// the list: the list is not at fault).
Result<std::string> JournalFolder(bool make);
// The same choice among the candidates given.
Result<std::string> ChooseJournalFolder(const os::JournalFolders& candidates, bool make);
// Every folder the choice may give, unchecked, in its order: where a cheap look for a journal
// (one name in each) goes before the choice's checks are paid for.
std::vector<std::string> PossibleJournalFolders(const os::JournalFolders& candidates);

}  // namespace ini
