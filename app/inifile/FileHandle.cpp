// The store's self-closing file, and the system's calls as values.
#include "FileHandle.h"

#include "AsciiCase.h"

#include <utility>

namespace ini {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = other.Release();
    }
    return *this;
}

os::File FileHandle::Release() {
    os::File file = m_file;
    m_file = os::kNoFile;
    return file;
}

void FileHandle::Close() {
    if (IsOpen())
        os::Close(Release());
}

Result<FileHandle> OpenFile(const std::string& path, os::Access access, os::Links links) {
    os::File file = os::kNoFile;
    Status opened = os::Open(path, access, links, file);
    if (!opened)
        return opened;
    return FileHandle(file);
}

Result<FileHandle> CreateNewFile(const std::string& path, std::uint32_t mode, os::Visibility visibility) {
    os::File file = os::kNoFile;
    Status made = os::CreateNew(path, mode, visibility, file);
    if (!made)
        return made;
    return FileHandle(file);
}

// Hidden on every system: a temporary's leading dot hides it on POSIX, the attribute on Windows;
// a replacement gives the temporary the list's own attributes before it takes the list's place.
Result<FileHandle> CreatePrivateFile(const std::string& path) {
    return CreateNewFile(path, 0600, os::Visibility::Hidden);
}

namespace {
// The identity as the store proves it (rule 4): a lasting number in place of a birth time.
Result<os::FileInfo> Proved(os::FileInfo info, os::File file) {
    if (!info.id.birthKnown && NumberLasts(os::FileSystemOf(file)))
        info.id.birthKnown = true;  // the birth stays 0: the number alone tells the file
    return info;
}
}  // namespace

Result<os::FileInfo> InfoOf(os::File file) {
    os::FileInfo info;
    Status known = os::InfoOf(file, info);
    if (!known)
        return known;
    return Proved(std::move(info), file);
}

Result<os::FileInfo> InfoAt(const std::string& path, os::Links links) {
    os::FileInfo info;
    Status known = os::InfoAt(path, links, info);
    if (!known)
        return known;
    return info;
}

// NTFS and ReFS count the reuses of a file's record in the high bits of its number; FAT's and
// exFAT's number is the place of a folder entry, which a later file takes again.
bool NumberLasts(const std::string& fileSystem) {
    std::string folded;
    for (char ch : fileSystem)
        folded += FoldAsciiCase(ch);
    return folded == "ntfs" || folded == "refs";
}

}  // namespace ini
