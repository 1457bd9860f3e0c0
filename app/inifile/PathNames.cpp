// Taking paths apart and putting them together, byte by byte: a separator is ASCII, so a UTF-8
// path splits at the same places as its text.
#include "PathNames.h"

#include "BaseTypes.h"

#include <cstring>

namespace ini {
namespace {
bool IsSeparator(char ch) { return ch != '\0' && std::strchr(kPathSeparators, ch) != nullptr; }

std::size_t LastSeparator(const std::string& path) { return path.find_last_of(kPathSeparators); }

// The length of a drive's "C:" at path's start (0 when there is none, or where '\' separates
// nothing, as on POSIX).
std::size_t DriveLength(const std::string& path) {
    bool drives = std::strchr(kPathSeparators, '\\') != nullptr;
    return drives && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}
}  // namespace

std::string FolderOf(const std::string& path) {
    std::size_t last = LastSeparator(path);
    if (last == std::string::npos)
        return path.substr(0, DriveLength(path));
    // The root keeps its separator: "/x" is in "/", "C:\x" in "C:\".
    bool root = last == DriveLength(path);
    return path.substr(0, root ? last + 1 : last);
}

std::string FileNameOf(const std::string& path) {
    std::size_t last = LastSeparator(path);
    return last == std::string::npos ? path.substr(DriveLength(path)) : path.substr(last + 1);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return IsSeparator(folder.back()) ? folder + name : folder + kPathSeparator + name;
}

bool IsAbsolute(const std::string& path) {
    std::size_t drive = DriveLength(path);
    return path.size() > drive && IsSeparator(path[drive]);
}

}  // namespace ini
