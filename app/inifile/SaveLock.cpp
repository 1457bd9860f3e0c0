// The save lock of a list file: a lock on a byte far beyond its content, taken again when the
// file was replaced while this copy waited.
#include "SaveLock.h"

#include "FileHandle.h"
#include "FileRewrite.h"
#include "Replacement.h"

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
    ini::Result<os::FileInfo> backup = ini::InfoAt(ini::BackupName(path), os::Links::DoNotFollow);
    return backup && backup.Value().kind == os::Kind::Regular;
}

ini::Result<ini::FileHandle> OpenForLock(const std::string& path) {
    return ini::OpenFile(path, os::Access::ReadWrite, os::Links::Follow);
}

// Opens the file for reading and writing, creating it empty when it is missing and mayCreate
// (created then says so). A list that a replacement left under its backup name is put back
// first, once the file has been missing for kMissingGrace (settled); before that the backup
// may be a live replacement's, whose list is in place a moment later: EBUSY, and nothing is made.
ini::Result<ini::FileHandle> OpenOrCreate(const std::string& path, bool mayCreate, bool settled, bool& created) {
    created = false;
    ini::Result<ini::FileHandle> opened = OpenForLock(path);
    if (opened || opened.Why().Error() != ENOENT || !mayCreate)
        return opened;
    if (HasBackup(path)) {
        if (!settled)
            return ini::Status::Failed(EBUSY);
        // Rule 5: the list a dead replacement left aside goes back before anything is made in
        // its place: beside a new empty file the backup would look like an old list left by a
        // finished swap, and a recovery would remove it.
        ini::FinishDeadReplacement(path);
        opened = OpenForLock(path);
        if (opened || opened.Why().Error() != ENOENT)
            return opened;
    }
    opened = ini::CreateNewFile(path, 0666, os::Visibility::Shown);
    created = opened.Ok();
    return !opened && opened.Why().Error() == EEXIST ? OpenForLock(path) : std::move(opened);
}

// Why the file at path could not be opened to carry the lock: a folder there is told as what it
// is, on every system (POSIX says EISDIR, Windows "access denied"), as the reader and the writer
// tell it.
ini::Status WhyNotOpened(const std::string& path, const ini::Status& failure) {
    ini::Result<os::FileInfo> there = ini::InfoAt(path, os::Links::Follow);
    if (there && there.Value().kind == os::Kind::Directory)
        return ini::Status::NotARegularFile(true);
    return failure;
}

bool IsRegular(os::File file) {
    ini::Result<os::FileInfo> info = ini::InfoOf(file);
    return info && info.Value().kind == os::Kind::Regular;
}
}  // namespace

ini::SaveLock::SaveLock(const std::string& path, Wait wait, const std::function<void()>& onWaiting)
    : m_target(ini::WriteTarget(path)) {
    Acquire(wait, onWaiting);
}

ini::SaveLock::~SaveLock() { Release(); }

std::string ini::SaveLock::TimeoutReason() {
    return "another copy of the program is saving this list and did not finish within " +
           std::to_string(kWaitMilliseconds / 1000) + " seconds";
}

void ini::SaveLock::Acquire(Wait wait, const std::function<void()>& onWaiting) {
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
        const bool settled = Clock::now() - missingSince >= kMissingGrace;
        ini::Result<ini::FileHandle> opened = OpenOrCreate(m_target, first || settled, settled, m_created);
        const int error = opened ? 0 : opened.Why().Error();
        bool replacing = error == EBUSY || (error == ENOENT && !first);
        if (replacing && Clock::now() < deadline) {
            pause();
            continue;  // being replaced: it is there again in a moment
        }
        missingSince = Clock::now();
        if (!opened) {
            m_status = WhyNotOpened(m_target, opened.Why());
            return;
        }
        ini::FileHandle& file = opened.Value();
        if (!IsRegular(file.Get())) {
            m_status = ini::Status::NotARegularFile(false);  // a device or a pipe: the writer refuses it too
            return;
        }
        ini::Status locked = os::TryLock(file.Get());
        if ((locked && ini::StillNames(file.Get(), m_target)) || (!locked && locked.Error() != EAGAIN)) {
            // Locked, or a file system without locks, where the save goes on unlocked.
            m_file = std::move(file);
            m_held = true;
            return;
        }
        file.Close();
        if (!locked && (Clock::now() >= deadline || wait == Wait::NotAtAll)) {
            m_status = ini::Status::Failed(EAGAIN, TimeoutReason());
            return;
        }
        if (!locked)
            pause();
    }
}

void ini::SaveLock::Release() {
    if (!m_file.IsOpen())
        return;
    ini::Result<os::FileInfo> info = ini::InfoOf(m_file.Get());
    // A file made only to carry the lock goes again when nothing was saved into it.
    if (m_created && info && info.Value().size == 0 && ini::StillNames(m_file.Get(), m_target))
        ini::DiscardFile(m_target);
    m_file.Close();  // ends the lock
}
