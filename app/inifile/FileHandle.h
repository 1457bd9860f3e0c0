// An open file of the store's that closes itself, and the value forms of the system's calls
// that open or describe one: what the store's policy code uses in place of os::Open, os::Close
// and out-parameters.
#pragma once

#include "StoreResult.h"
#include "os/OsFiles.h"

#include <cstdint>
#include <string>

namespace ini {

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(os::File file) : m_file(file) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : m_file(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    os::File Get() const { return m_file; }
    bool IsOpen() const { return m_file != os::kNoFile; }
    // Gives the file up without closing it.
    os::File Release();
    // Closes it now (on Windows a file must be closed before it is moved or removed).
    void Close();

private:
    os::File m_file = os::kNoFile;
};

Result<FileHandle> OpenFile(const std::string& path, os::Access access, os::Links links);
// Exclusively: EEXIST when the name is taken (os::CreateNew).
Result<FileHandle> CreateNewFile(const std::string& path, std::uint32_t mode, os::Visibility visibility);
// A file for its owner alone that the store makes for itself, a temporary or a journal (rules 2
// and 3 of StoreRules.h): exclusively, mode 0600, and hidden.
Result<FileHandle> CreatePrivateFile(const std::string& path);
// The description of a file, its identity as the store proves it: where the system knows no
// birth time, a file number that lasts (NumberLasts) stands for one.
Result<os::FileInfo> InfoOf(os::File file);
// The description of what is at path, its identity by number alone (a proof of identity is
// taken of an open file: InfoOf); Kind::Missing, and success, when nothing is there.
Result<os::FileInfo> InfoAt(const std::string& path, os::Links links);
// Rule 4: whether the file system named (os::FileSystemOf) gives a file a number for as
// long as it exists and never gives that number to a later file, so that the number alone
// proves which file it is.
bool NumberLasts(const std::string& fileSystem);

}  // namespace ini
