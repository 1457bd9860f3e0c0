// The temporary files of replacements: made beside the file, private and locked while in use;
// those of dead writes removed.
#include "Temporaries.h"

#include "FileHandle.h"
#include "FileRewrite.h"
#include "PathNames.h"
#include "TestSeams.h"

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace ini {
namespace {
// The start of every temporary file's name beside path: ".name.".
std::string TempPrefix(const std::string& path) {
    std::string prefix(1, '.');
    return prefix.append(FileNameOf(path)).append(1, '.');
}

// How long a temporary file must have been left alone before it counts as a dead write's: a
// live write on another lock domain (another machine's mount of the folder, a FUSE view of it)
// changes its file all the time, and a clock on another machine may be some minutes off.
constexpr std::int64_t kDeadAfterSeconds = 60 * 60;

// Whether the file open is as this program makes its temporary files and leaves them when it
// dies: a regular file with one link, this user's, private (0600), and not changed lately, or
// open in no other process (openAlone): a live write keeps its temporary open until it takes the
// list's place, holding the save lock, which the caller holds now; so one that no process has
// open is dead at once.
bool LooksLeftByADeadWrite(const os::FileInfo& open, bool openAlone) {
    return open.kind == os::Kind::Regular && open.links == 1 && open.owner == os::CurrentUser() &&
           open.mode == 0600 && (openAlone || open.modifiedSeconds <= static_cast<std::int64_t>(std::time(nullptr)) - kDeadAfterSeconds);
}

// Removes the file name when a write that died left it: as LooksLeftByADeadWrite, not locked
// (by a live write, whatever machine it runs on), and still the file of that name (never
// through a symbolic link). Any other file is left. Where the system can prove that no other
// process has the file open (os::OpenAlone: Windows), that proof stands for the hour.
void RemoveIfLeftByADeadWrite(const std::string& name) {
    os::File opened = os::kNoFile;
    const bool alone = os::OpenAlone(name, opened).Ok();
    if (!alone && !os::Open(name, os::Access::ReadWrite, os::Links::DoNotFollow, opened))
        return;
    FileHandle file(opened);
    Result<os::FileInfo> open = InfoOf(file.Get());
    if (!open || !LooksLeftByADeadWrite(open.Value(), alone))
        return;
    Result<os::FileInfo> named = InfoAt(name, os::Links::DoNotFollow);
    if (named && open.Value().id.SameNumberAs(named.Value().id) && os::TryLock(file.Get()))
        DiscardFile(name);  // then closed: the lock holds until the name is gone
}

// A number as this program writes one: digits, no leading zero.
bool IsNumber(const std::string& part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos && (part == "0" || part[0] != '0');
}
}  // namespace

bool IsTempName(const std::string& name, const std::string& path) {
    const std::string prefix = TempPrefix(path);
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::string rest = name.substr(prefix.size());
    std::size_t dot = rest.find('.');
    return dot != std::string::npos && IsNumber(rest.substr(0, dot)) && IsNumber(rest.substr(dot + 1));
}

Result<TempFile> CreateTempBeside(const std::string& path) {
    // Tries at names already taken before a temporary file is given up.
    constexpr unsigned kTempNameTries = 100;
    static unsigned counter = 0;
    if (TemporariesRefused())
        return Status::Failed(EACCES);
    Status created;
    for (unsigned tries = 0; tries < kTempNameTries; ++tries) {
        std::string hidden = TempPrefix(path);
        hidden.append(std::to_string(os::ProcessId())).append(1, '.').append(std::to_string(counter++));
        std::string name = InFolder(FolderOf(path), hidden);
        Result<FileHandle> made = CreatePrivateFile(name);
        created = made.Why();
        if (created.Error() == EEXIST)
            continue;
        if (!made)
            return created;
        Status locked = os::TryLock(made.Value().Get());
        if (locked || locked.Error() != EAGAIN)
            return TempFile{std::move(name), std::move(made.Value())};  // locked, or a file system without locks
        made.Value().Close();
        DiscardFile(name);
        return locked;
    }
    return created;
}


void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    for (const std::string& name : os::NamesIn(folder))
        if (IsTempName(name, path))
            RemoveIfLeftByADeadWrite(InFolder(folder, name));
}

}  // namespace ini
