// The journals' folder: the user's own first, else the shared one, either only when private.
#include "JournalFolder.h"

#include "FileHandle.h"
#include "PathNames.h"

#include <cerrno>

namespace ini {
namespace {
// Why folder cannot keep journals, a folder this user alone owns and may enter; success when it can.
Status PrivateFolder(const std::string& folder) {
    Result<os::FileInfo> info = InfoAt(folder, os::Links::DoNotFollow);
    if (!info)
        return info.Why();
    const os::FileInfo& there = info.Value();
    if (there.kind == os::Kind::Missing)
        return Status::Failed(ENOENT);
    if (there.kind != os::Kind::Directory)
        return Status::Failed(ENOTDIR, "it is not a folder");
    if (there.owner != os::CurrentUser())
        return Status::Failed(EACCES, "it belongs to another user");
    if ((there.mode & 077) != 0)
        return Status::Failed(EACCES, "others may enter it");
    return {};
}

// Makes folder when make is true and nothing is there.
Status MadeWhenAsked(const std::string& folder, bool make) {
    Status made = make ? os::MakeFolder(folder) : Status();
    return made.Error() == EEXIST ? Status() : made;
}

// The reason that names the folder at fault.
Status Unusable(const std::string& folder, const Status& why) {
    return Status::Failed(why.Error(), "the folder for journals, " + folder + ", cannot be used: " + why.Reason(),
                          why.SystemError());
}

// The journals' folder under the user's own folder, which must be a folder of this user's.
Result<std::string> UnderUserFolder(const os::JournalFolders& candidates, bool make) {
    Result<os::FileInfo> own = candidates.userFolder.empty() ? Result<os::FileInfo>(Status::Failed(ENOENT))
                                                             : InfoAt(candidates.userFolder, os::Links::Follow);
    if (!own || own.Value().kind != os::Kind::Directory || own.Value().owner != os::CurrentUser())
        return Status::Failed(ENOENT, "the folder for journals cannot be used: this user has no " +
                                          candidates.userFolderWords);
    std::string folder = candidates.userFolder;
    for (const std::string& name : candidates.underUserFolder) {
        folder = InFolder(folder, name);
        Status made = MadeWhenAsked(folder, make);
        if (!made)
            return Unusable(folder, made);
    }
    Status usable = PrivateFolder(folder);
    if (!usable)
        return Unusable(folder, usable);
    return folder;
}
}  // namespace

Result<std::string> ChooseJournalFolder(const os::JournalFolders& candidates, bool make) {
    Result<std::string> own = UnderUserFolder(candidates, make);
    if (own || candidates.shared.empty())
        return own;
    Status usable = MadeWhenAsked(candidates.shared, make);
    if (usable)
        usable = PrivateFolder(candidates.shared);
    if (!usable)
        return Unusable(candidates.shared, usable);
    return candidates.shared;
}

std::vector<std::string> PossibleJournalFolders(const os::JournalFolders& candidates) {
    std::vector<std::string> folders;
    if (!candidates.userFolder.empty()) {
        std::string folder = candidates.userFolder;
        for (const std::string& name : candidates.underUserFolder)
            folder = InFolder(folder, name);
        folders.push_back(folder);
    }
    if (!candidates.shared.empty())
        folders.push_back(candidates.shared);
    return folders;
}

Result<std::string> JournalFolder(bool make) { return ChooseJournalFolder(os::JournalFolderCandidates(make), make); }

}  // namespace ini
