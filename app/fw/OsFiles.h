// What the framework needs of the operating system's file system beyond the C and C++ libraries.
// Each system has its own file (os/posix/OsFiles.cpp, os/windows/OsFiles.cpp), chosen by the build.
#pragma once

#include "PathSeparator.h"

#include <cstdio>
#include <string>

namespace os {

// Flushes what the C library has handed to the system on to the disk; 0 on success.
int SyncToDisk(std::FILE* file);
long ProcessId();
// Makes a rename in path's directory durable where the system needs that; a failure here
// loses nothing that is not already on disk, so it is not reported.
void SyncDirectoryOf(const std::string& path);
// The line end of an INI file that is written new.
const char* NewFileLineEnd();
// Creates the file name exclusively (EEXIST when it exists), for writing, readable and
// writable by its owner alone, and marked as in use for as long as it stays open: by a lock
// on POSIX, by not sharing deletion on Windows. -1 with errno when it cannot be.
int CreateFileInUse(const std::string& name);
// Removes the file name unless it is still in use as CreateFileInUse marks it (a process that
// died left it, whatever machine it ran on); a file that cannot be opened or locked is left.
void RemoveIfUnused(const std::string& name);

}  // namespace os
