// The temporary files a replacement writes beside the file it replaces: their names, and the
// removal of those that writes which died left behind.
#pragma once

#include "FileHandle.h"
#include "StoreResult.h"

#include <string>

namespace ini {

// A temporary file made beside a list: its name, and the file, open until the handle goes.
struct TempFile {
    std::string name;
    FileHandle file;
};

// Creates a temporary file beside path that no other call or process uses, with a hidden name
// (".name.pid.n"), hidden and for the owner alone (rule 2 of StoreRules.h), marked in use
// (locked) for as long as it stays open; the system's reason when the folder takes no new file.
Result<TempFile> CreateTempBeside(const std::string& path);
// Whether name is of a temporary file beside path's file: ".name.", a number, ".", a number
// (digits without a leading zero).
bool IsTempName(const std::string& name, const std::string& path);
// Removes the temporary files beside path that writes of it which died left behind, and no
// other file (rule 8 of StoreRules.h): of that name, a regular file with one link, this user's, mode 0600, not changed
// for an hour (on Windows: or open in no process), not locked by a live write, and never
// through a symbolic link. The caller holds path's save lock.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace ini
