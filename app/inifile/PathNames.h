// Paths as the store takes them apart and puts them together: a folder and a file name, in the
// program's one path form (UTF-8 bytes, the system's separators), without the system's help.
#pragma once

#include <string>

namespace ini {

// The folder part of path: "" for a bare file name, the root itself ("/", "C:\") for a file in it.
std::string FolderOf(const std::string& path);
// The file name: what follows the last separator.
std::string FileNameOf(const std::string& path);
// name in folder ("" : the current folder, name alone).
std::string InFolder(const std::string& folder, const std::string& name);
// Whether path names its place without the current folder: it starts at a root ("/", "\\",
// or a drive's "C:\").
bool IsAbsolute(const std::string& path);

}  // namespace ini
