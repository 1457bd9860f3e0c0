// The INI store's test seams: what a test sets to have a write die at a chosen point, or to
// have temporaries refused, and what it may look at. The program itself never sets them; the
// store asks them at the points named here, and nowhere else.
#pragma once

#include <string>

namespace ini {

// Called at each point of a write where the process could die. By replacement: "partial" (the
// temporary file holds part of the new text), "complete" (it holds all of it, synced, and the
// old file is untouched) and "renamed" (it has replaced the old file). In place: "partial" (the
// journal holds part of the new bytes), "complete" (all of them, synced, the file untouched),
// "overwriting" (after each piece written into the file) and "overwritten" (the file is whole
// and synced, its journal not yet removed). nullptr: none.
using WritePointHook = void (*)(const char* point);
void SetWritePointHook(WritePointHook hook);
// While refused, a temporary file cannot be made (EACCES), as in a folder where the process may
// write the list but not create files (which Wine, and a user who may do anything, cannot show).
void RefuseTemporaries(bool refuse);
// Where the journal of the file at path is kept (whether or not there is one); "" when the path
// names no file or the user has no folder for journals.
std::string JournalPathOf(const std::string& path);

// The store's side: a point of a write reached, and whether temporaries are refused.
void ReachWritePoint(const char* point);
bool TemporariesRefused();

}  // namespace ini
