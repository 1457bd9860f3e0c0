// The save lock of a list file: a lock on a byte far beyond its content, taken again when the
// file was replaced while this copy waited.
#include "ProfileSaveLock.h"

#include "FileRewrite.h"

#include <cerrno>
#include <chrono>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::milliseconds(2);
// Rule 5: how long a file may be missing while this copy waits before it is made again: a replacement
// on Windows moves the old file away before it moves the new one in, and a file made in that
// moment would stand in the way.
constexpr auto kMissingGrace = std::chrono::milliseconds(250);

bool HasBackup(const std::string& path) {
    os::FileInfo backup;
    return os::InfoAt(ini::BackupName(path), os::Links::DoNotFollow, backup) && backup.kind == os::Kind::Regular;
}

// Opens the file for reading and writing, creating it empty when it is missing and mayCreate.
// A list that a replacement left under its backup name is put back first, once the file has been
// missing for kMissingGrace (settled); before that the backup may be a live replacement's, whose
// list is in place a moment later: EBUSY, and nothing is made.
ini::Status OpenOrCreate(const std::string& path, bool mayCreate, bool settled, os::File& file, bool& created) {
    created = false;
    ini::Status opened = os::Open(path, os::Access::ReadWrite, os::Links::Follow, file);
    if (opened || opened.Error() != ENOENT || !mayCreate)
        return opened;
    if (HasBackup(path)) {
        if (!settled)
            return ini::Status::Failed(EBUSY);
        os::FinishDeadReplacement(path, ini::BackupName(path));  // the list a dead replacement left aside
        opened = os::Open(path, os::Access::ReadWrite, os::Links::Follow, file);
        if (opened || opened.Error() != ENOENT)
            return opened;
    }
    opened = os::CreateNew(path, 0666, file);
    created = opened.Ok();
    return opened.Error() == EEXIST ? os::Open(path, os::Access::ReadWrite, os::Links::Follow, file) : opened;
}

bool IsRegular(os::File file) {
    os::FileInfo info;
    return os::InfoOf(file, info) && info.kind == os::Kind::Regular;
}
}  // namespace

CProfileSaveLock::CProfileSaveLock(const std::string& path, Wait wait, const std::function<void()>& onWaiting)
    : m_target(ini::WriteTarget(path)) {
    Acquire(wait, onWaiting);
}

CProfileSaveLock::~CProfileSaveLock() { Release(); }

std::string CProfileSaveLock::TimeoutReason() {
    return "another copy of the program is saving this list and did not finish within " +
           std::to_string(kWaitMilliseconds / 1000) + " seconds";
}

void CProfileSaveLock::Acquire(Wait wait, const std::function<void()>& onWaiting) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    Clock::time_point missingSince = Clock::now();
    bool waited = false;
    auto pause = [&] {
        if (!waited && onWaiting)
            onWaiting();
        waited = true;
        std::this_thread::sleep_for(kRetryPause);
    };
    for (bool first = true;; first = false) {
        os::File file = os::kNoFile;
        const bool settled = Clock::now() - missingSince >= kMissingGrace;
        ini::Status opened = OpenOrCreate(m_target, first || settled, settled, file, m_created);
        bool replacing = opened.Error() == EBUSY || (opened.Error() == ENOENT && !first);
        if (replacing && Clock::now() < deadline) {
            pause();
            continue;  // being replaced: it is there again in a moment
        }
        missingSince = Clock::now();
        if (!opened) {
            m_status = opened;
            return;
        }
        if (!IsRegular(file)) {
            os::Close(file);
            m_status = ini::Status::Failed(EINVAL);  // a device or a pipe: the writer refuses it too
            return;
        }
        ini::Status locked = os::TryLock(file);
        if ((locked && ini::StillNames(file, m_target)) || (!locked && locked.Error() != EAGAIN)) {
            // Locked, or a file system without locks, where the save goes on unlocked.
            m_file = file;
            m_held = true;
            return;
        }
        os::Close(file);
        if (!locked && (Clock::now() >= deadline || wait == Wait::NotAtAll)) {
            m_status = ini::Status::Failed(EAGAIN, TimeoutReason());
            return;
        }
        if (!locked)
            pause();
    }
}

void CProfileSaveLock::Release() {
    if (m_file == os::kNoFile)
        return;
    os::FileInfo info;
    // A file made only to carry the lock goes again when nothing was saved into it.
    if (m_created && os::InfoOf(m_file, info) && info.size == 0 && ini::StillNames(m_file, m_target))
        ini::DiscardFile(m_target);
    os::Close(m_file);  // ends the lock
    m_file = os::kNoFile;
}
