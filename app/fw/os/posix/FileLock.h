// Open-file-description locks on one byte far beyond any real content: the save lock of a
// list file (ProfileSaveLock.cpp) and the mark of a temporary file still in use
// (OsFiles.cpp). Such a lock belongs to the open file, not to the process, so closing
// another descriptor of the same file keeps it, and it ends when the process dies.
#pragma once

#include <cerrno>

#include <fcntl.h>
#include <sys/types.h>

namespace os {

// Beyond any list (the reader stops at 1 MiB) and any file a user keeps beside one, within
// the range every system and Samba's mapping of Windows' locks carry.
constexpr off_t kLockByte = off_t{1} << 40;

// Tries once to lock the byte for writing (fd open for writing): 0, or the errno (EAGAIN:
// another open file holds it).
inline int TryLockByte(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockByte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return 0;
    return errno == EACCES ? EAGAIN : errno;
}

}  // namespace os
