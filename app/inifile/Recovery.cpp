// Recovery of a save that died: the system's half-done replacement, then the journal of a
// write in place.
#include "Recovery.h"

#include "FileRewrite.h"
#include "InPlaceJournal.h"

namespace ini {
namespace {
// Whether a dead save may have left anything for path's file: its journal, or a replacement's
// backup, with no list beside it or beside a whole one.
bool MayNeedRecovery(const std::string& target) {
    os::FileInfo file, backup;
    if (!os::InfoAt(target, os::Links::Follow, file))
        return false;
    if (os::InfoAt(BackupName(target), os::Links::DoNotFollow, backup) && backup.kind == os::Kind::Regular)
        return true;
    return file.kind == os::Kind::Regular && HasJournal(file);
}
}  // namespace

Status RecoverInterruptedSave(const CProfileSaveLock& lock) {
    if (!lock.IsHeld())
        return lock.Result();
    os::FinishDeadReplacement(lock.Target(), BackupName(lock.Target()));
    return FinishInterruptedWrite(lock.File());
}

Status RecoverBeforeLoad(const std::string& path) {
    const std::string target = WriteTarget(path);
    if (!MayNeedRecovery(target))
        return Status();
    CProfileSaveLock lock(target, CProfileSaveLock::Wait::NotAtAll);
    // Not held: another copy is saving now, and its live save leaves the list whole.
    return lock.IsHeld() ? RecoverInterruptedSave(lock) : Status();
}

}  // namespace ini
