// Recovery of a save that died: the system's half-done replacement, then the journal of a
// write in place.
#include "Recovery.h"

#include "FileHandle.h"
#include "FileRewrite.h"
#include "InPlaceJournal.h"
#include "Replacement.h"

namespace ini {
namespace {
// Whether a dead save may have left anything for path's file: its journal, or a replacement's
// backup, with no list beside it or beside a whole one.
// file: what target is (nothing when that could not be told).
bool MayNeedRecovery(const std::string& target, const std::optional<os::FileInfo>& file) {
    if (!file)
        return false;
    Result<os::FileInfo> backup = InfoAt(BackupName(target), os::Links::DoNotFollow);
    if (backup && backup.Value().kind == os::Kind::Regular)
        return true;
    return file->kind == os::Kind::Regular && HasJournal(*file);
}
}  // namespace

Status RecoverInterruptedSave(const ini::SaveLock& lock) {
    if (!lock.IsHeld())
        return lock.Result();
    FinishDeadReplacement(lock.Target());
    return FinishInterruptedWrite(lock.File());
}

Status RecoverBeforeLoad(const std::string& path) {
    std::optional<os::FileInfo> described;
    const std::string target = WriteTarget(path, &described);
    if (!MayNeedRecovery(target, described))
        return Status();
    ini::SaveLock lock(target, ini::SaveLock::Wait::NotAtAll);
    // Not held: another copy is saving now, and its live save leaves the list whole.
    return lock.IsHeld() ? RecoverInterruptedSave(lock) : Status();
}

}  // namespace ini
