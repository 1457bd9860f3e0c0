// One save at a time per list file, across processes and, where the file system carries
// locks, across machines: CProfileSaveLock, one per system (os/posix/ and
// os/windows/ProfileSaveLock.cpp).
#pragma once

#include "Afx.h"
#include "CString.h"

#include <cstdint>
#include <string>

// Holds the save lock of the file at path (a symbolic link's target) from construction to
// destruction. Every save of a list takes it before it reads the file again and keeps it
// until the new file is on disk, so that no save writes over another's names unseen.
//
// The lock is an advisory one on a byte far beyond any real content (an open-file-description
// lock on POSIX, LockFileEx on Windows): readers, and the system's own profile functions, are
// never held up by it. A missing file is created empty to carry it, and removed again when
// nothing was saved into it. Once the lock is had, a save in place that a process died in is
// finished (POSIX: its journal, see os/posix/InPlaceJournal.h), so that the save reads the list
// as the last save left it. Taking the lock waits for another copy's save for up to
// kWaitMilliseconds; a file replaced meanwhile is locked again as it now is. Where the file
// system has no locks at all, the save goes on unlocked, as it would elsewhere.
class CProfileSaveLock {
public:
    static constexpr int kWaitMilliseconds = 5000;

    explicit CProfileSaveLock(LPCSTR path);
    ~CProfileSaveLock();
    CProfileSaveLock(const CProfileSaveLock&) = delete;
    CProfileSaveLock& operator=(const CProfileSaveLock&) = delete;

    // False when the save must not go on; Reason() then says why, in the system's words
    // (no full stop at the end).
    bool IsHeld() const { return m_held; }
    const CString& Reason() const { return m_reason; }
    // The reason when another copy's save held the lock for all of kWaitMilliseconds.
    static CString TimeoutReason() {
        return "another copy of the program is saving this list and did not finish within " +
               std::to_string(kWaitMilliseconds / 1000) + " seconds";
    }

private:
    void Acquire();
    void Release();

    std::string m_target;
    std::intptr_t m_handle = -1;  // the system's handle of the file that carries the lock
    bool m_held = false;
    bool m_created = false;  // the file was missing, and made to carry the lock
    CString m_reason;
};

// Finishes a save of path that its process died in (while it wrote the file in place), unless
// another copy is saving the list now; called before the list is read.
void AfxFinishInterruptedSave(LPCSTR path);
