// One save at a time per list file, across processes and, where the file system carries
// locks, across machines.
#pragma once

#include "os/OsFiles.h"

#include <functional>
#include <string>

// Holds the save lock of the file at path (a symbolic link's target) from construction to
// destruction (rule 6 of StoreRules.h). Every save of a list takes it before it reads the file again and keeps it
// until the new file is on disk, so that no save writes over another's names unseen.
//
// The lock is an advisory one on a byte far beyond any real content (os::TryLock): readers,
// and the system's own profile functions, are never held up by it. A missing file is created
// empty to carry it (once a list that a dead replacement left aside is back), and removed again
// when nothing was saved into it. Taking the lock waits for another copy's save for up to
// kWaitMilliseconds; a file replaced meanwhile is locked again as it now is. Where the file
// system has no locks at all, the save goes on unlocked, as it would elsewhere. Taking the lock
// recovers nothing: the caller does that next (ini::RecoverInterruptedSave).
class CProfileSaveLock {
public:
    static constexpr int kWaitMilliseconds = 5000;
    enum class Wait { UpToTheLimit, NotAtAll };

    // onWaiting, when given, is called once, as soon as this copy has to wait for another's save
    // (so that the window can show that it is busy).
    explicit CProfileSaveLock(const std::string& path, Wait wait = Wait::UpToTheLimit,
                              const std::function<void()>& onWaiting = {});
    ~CProfileSaveLock();
    CProfileSaveLock(const CProfileSaveLock&) = delete;
    CProfileSaveLock& operator=(const CProfileSaveLock&) = delete;

    // False when the save must not go on; Result() then says why (the system's error and its
    // words, no full stop at the end). Success while held.
    bool IsHeld() const { return m_held; }
    const ini::Status& Result() const { return m_status; }
    // The reason when another copy's save held the lock for all of kWaitMilliseconds
    // (the error is EAGAIN, as the system gives it for a lock held by another).
    static std::string TimeoutReason();

    // The file the lock is on (the path's link target), and its handle while held.
    const std::string& Target() const { return m_target; }
    os::File File() const { return m_file; }

private:
    void Acquire(Wait wait, const std::function<void()>& onWaiting);
    void Release();

    std::string m_target;
    os::File m_file = os::kNoFile;
    bool m_held = false;
    bool m_created = false;  // the file was missing, and made to carry the lock
    ini::Status m_status;
};
