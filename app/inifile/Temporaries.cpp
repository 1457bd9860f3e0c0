// The temporary files of replacements: made beside the file, private and locked while in use;
// those of dead writes removed.
#include "Temporaries.h"

#include "PathNames.h"

#include <cerrno>

namespace ini {
namespace {
bool g_refuseTemporaries = false;

// The start of every temporary file's name beside path: ".name.".
std::string TempPrefix(const std::string& path) {
    std::string prefix(1, '.');
    return prefix.append(FileNameOf(path)).append(1, '.');
}

// Removes the file name unless it is still in use (locked by a live write, whatever machine it
// runs on); a file that cannot be opened or locked is left.
void RemoveIfUnused(const std::string& name) {
    os::File file = os::kNoFile;
    if (!os::Open(name, os::Access::ReadWrite, os::Links::DoNotFollow, file))
        return;
    os::FileInfo open, named;
    // Unlocked, and still the file of that name: no live write holds it.
    if (os::TryLock(file) && os::InfoOf(file, open) && open.kind == os::Kind::Regular &&
        os::InfoAt(name, os::Links::DoNotFollow, named) && open.id.SameNumberAs(named.id))
        os::Remove(name);
    os::Close(file);
}
}  // namespace

bool IsTempName(const std::string& name, const std::string& path) {
    const std::string prefix = TempPrefix(path);
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::string rest = name.substr(prefix.size());
    std::size_t dot = rest.find('.');
    auto digits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    return dot != std::string::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

Status CreateTempBeside(const std::string& path, std::string& name, os::File& file) {
    // Tries at names already taken before a temporary file is given up.
    constexpr unsigned kTempNameTries = 100;
    static unsigned counter = 0;
    if (g_refuseTemporaries)
        return Status::Failed(EACCES);
    Status created;
    for (unsigned tries = 0; tries < kTempNameTries; ++tries) {
        std::string hidden = TempPrefix(path);
        hidden.append(std::to_string(os::ProcessId())).append(1, '.').append(std::to_string(counter++));
        name = InFolder(FolderOf(path), hidden);
        created = os::CreateNew(name, 0600, file);
        if (created.Error() == EEXIST)
            continue;
        if (!created)
            return created;
        Status locked = os::TryLock(file);
        if (locked || locked.Error() != EAGAIN)
            return {};  // locked, or a file system without locks
        os::Close(file);
        os::Remove(name);
        return locked;
    }
    return created;
}

void RefuseTemporaries(bool refuse) { g_refuseTemporaries = refuse; }

void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    for (const std::string& name : os::NamesIn(folder))
        if (IsTempName(name, path))
            RemoveIfUnused(InFolder(folder, name));
}

}  // namespace ini
