// Between a directory and a file name: the system's own separator ('/' or '\\'), defined with
// the system's other file-system calls (os/posix/OsFiles.cpp, os/windows/OsFiles.cpp).
#pragma once

extern const char kPathSeparator;
