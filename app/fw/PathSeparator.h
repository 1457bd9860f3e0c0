// Between a directory and a file name: the system's own separator ('/' or '\\'), defined with
// the system's other file-system calls (posix/OsFiles.cpp, windows/OsFiles.cpp).
#pragma once

extern const char kPathSeparator;
