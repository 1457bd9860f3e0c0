// The replacement's policy: its retries, and the backup put back or removed.
#include "Replacement.h"

#include "FileHandle.h"
#include "FileRewrite.h"
#include "os/OsFiles.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace ini {
namespace {
constexpr int kTries = 200;
constexpr auto kPause = std::chrono::milliseconds(5);

bool IsThere(const std::string& path, os::Kind kind, os::Links links) {
    Result<os::FileInfo> info = InfoAt(path, links);
    return info && info.Value().kind == kind;
}

// After a failed attempt: a list that the attempt moved to its backup name goes back.
// False when it could not (it then stays under the backup name, for the next start).
bool PutBackAfterFailure(const std::string& path, const std::string& backup) {
    if (!IsThere(path, os::Kind::Missing, os::Links::Follow) || !IsThere(backup, os::Kind::Regular, os::Links::DoNotFollow))
        return true;
    return os::MoveNew(backup, path).Ok();
}
}  // namespace

Status PutInPlace(const std::string& temporary, const std::string& path, bool replacing) {
    if (!replacing)
        return os::MoveNew(temporary, path);
    const std::string backup = BackupName(path);
    // Rule 2: the list keeps the name it has on disk, so that a case-sensitive reader of the same
    // folder (the Linux program, through a share or Wine) still finds it under that name.
    const std::string stored = os::StoredName(path);
    Status put;
    for (int tries = 0; tries < kTries; ++tries) {
        put = os::Replace(temporary, stored, backup);
        if (put) {
            if (IsThere(backup, os::Kind::Regular, os::Links::DoNotFollow))
                DiscardFile(backup);
            return put;
        }
        if (!PutBackAfterFailure(stored, backup) || (put.Error() != EBUSY && put.Error() != EACCES))
            break;
        std::this_thread::sleep_for(kPause);
    }
    return put;
}

void FinishDeadReplacement(const std::string& path) {
    const std::string backup = BackupName(path);
    if (!IsThere(backup, os::Kind::Regular, os::Links::DoNotFollow))
        return;
    Result<os::FileInfo> list = InfoAt(path, os::Links::Follow);
    if (list && list.Value().kind == os::Kind::Missing && os::MoveNew(backup, path))
        return;
    // The list is whole: the replacement died after its swap, before it removed the old list.
    if (IsThere(path, os::Kind::Regular, os::Links::Follow))
        DiscardFile(backup);
}

}  // namespace ini
