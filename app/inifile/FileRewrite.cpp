// Rewriting a file: replaced through a hidden temporary file where that keeps the file what it
// was, otherwise overwritten in place through a roll-forward journal (InPlaceJournal.h).
#include "FileRewrite.h"

#include "FileHandle.h"
#include "IniSection.h"
#include "InPlaceJournal.h"
#include "JournalFolder.h"
#include "PathNames.h"
#include "Replacement.h"
#include "Temporaries.h"
#include "TestSeams.h"

#include <cerrno>

namespace ini {
namespace {

// How a replacement went: done, failed, or not this way (the file is to be written in place,
// and why a replacement could not be made, for when that cannot be either).
struct Attempt {
    enum Outcome { Done, Failed, NotThisWay } outcome;
    Status status;
};

Attempt Discard(TempFile& temporary, Attempt attempt) {
    temporary.file.Close();
    DiscardFile(temporary.name);
    return attempt;
}

// Writes the new text to a temporary file and puts it in path's place. old: the file there
// now (nullptr: none), open as oldFile and read through in.
Attempt Replace(const std::string& path, const os::FileInfo* old, os::File oldFile, FileReader* in, const NewText& text) {
    const Attempt::Outcome otherwise = old ? Attempt::NotThisWay : Attempt::Failed;
    // A replacement would part the names of a file with more than one link (rule 3).
    if (old && old->links != 1 && JournalFolder(true).Ok())
        return {Attempt::NotThisWay, Status()};
    RemoveStaleTemporaries(path);
    Result<TempFile> made = CreateTempBeside(path);
    if (!made)
        return {otherwise, made.Why()};
    TempFile& temporary = made.Value();
    Status written = WriteNewText(in, text, temporary.file.Get());
    if (!written)
        return Discard(temporary, {Attempt::Failed, written});
    // Until here the temporary file is as it was made (private), also when the process dies.
    ReachWritePoint("complete");
    Status given = old ? os::GiveIdentityOf(oldFile, temporary.file.Get()) : os::GiveNewFileMode(temporary.file.Get());
    if (given)
        given = os::Flush(temporary.file.Get());
    if (!given)
        return Discard(temporary, {otherwise, given});
    temporary.file.Close();
    Status put = PutInPlace(temporary.name, path, old != nullptr);
    if (!put)
        return Discard(temporary, {otherwise, put});
    ReachWritePoint("renamed");
    return {Attempt::Done, Status()};
}

// The reason a save gives when the list's name came to stand for another file while it ran (a
// save on another lock domain replaced it): writing into the file it opened would be lost.
Status ReplacedMeanwhile(const Status& why) {
    std::string reason = "the list was replaced by another program while this copy saved it";
    return Status::Failed(why.Ok() ? EIO : why.Error(), why.Ok() ? reason : why.Reason() + "; " + reason);
}

// Why a write may not change what info describes, or success: it must be a regular file that
// someone may write.
Status Rewritable(const os::FileInfo& info) {
    if (info.kind == os::Kind::Missing)
        return Status::Failed(ENOENT);
    if (info.kind != os::Kind::Regular)
        return Status::NotARegularFile(info.kind == os::Kind::Directory);
    if ((info.mode & 0222) == 0)
        return os::ReadOnlyRefusal();  // read-only, also for a user who may write anything
    return {};
}

// The open file a write may change, and its description.
struct RewriteTarget {
    FileHandle file;
    os::FileInfo info;
};

Result<RewriteTarget> OpenForRewrite(const std::string& path) {
    Result<os::FileInfo> named = InfoAt(path, os::Links::Follow);
    Status usable = named ? Rewritable(named.Value()) : named.Why();
    if (!usable)
        return usable;
    Result<FileHandle> opened = OpenFile(path, os::Access::ReadWrite, os::Links::Follow);
    if (!opened)
        return opened.Why();
    Result<os::FileInfo> info = InfoOf(opened.Value().Get());
    if (!info)
        return info.Why();
    return RewriteTarget{std::move(opened.Value()), info.Value()};
}

Status RewriteExisting(const std::string& path, RewriteTarget& target, const NewTextPlanner& plan) {
    os::File file = target.file.Get();
    FileReader in(file);
    NewText text;
    Status planned = plan(&in, text);
    if (!planned)
        return planned;
    Attempt attempt = Replace(path, &target.info, file, &in, text);
    if (attempt.outcome != Attempt::NotThisWay)
        return attempt.status;
    if (!StillNames(file, path))
        return ReplacedMeanwhile(attempt.status);
    return OverwriteInPlace(file, target.info, text, attempt.status);
}
}  // namespace

Status RewriteFile(const std::string& path, const NewTextPlanner& plan) {
    Result<RewriteTarget> target = OpenForRewrite(path);
    if (target)
        return RewriteExisting(path, target.Value(), plan);
    if (target.Why().Error() != ENOENT)
        return target.Why();
    NewText text;
    Status planned = plan(nullptr, text);
    return planned ? Replace(path, nullptr, os::kNoFile, nullptr, text).status : planned;
}

Status WriteNewText(FileReader* old, const NewText& text, os::File out) {
    FileWriter writer(out);
    Status copied;
    if (old) {
        old->Seek(0);
        copied = CopyBytes(*old, text.keepUpTo, &writer);
    }
    if (copied && !writer.Write(text.insert.data(), text.insert.size()))
        copied = writer.Error();
    if (!copied)
        return copied;
    ReachWritePoint("partial");
    if (old) {
        copied = CopyBytes(*old, text.resumeAt - text.keepUpTo, nullptr);
        if (copied)
            copied = CopyToEnd(*old, writer);
        if (copied)
            copied = os::SetSize(out, writer.Position());  // a hole at the end is still the file's
    }
    return copied ? os::Flush(out) : copied;
}

bool StillNames(os::File file, const std::string& path) {
    Result<os::FileInfo> open = InfoOf(file);
    Result<os::FileInfo> named = InfoAt(path, os::Links::Follow);
    return open && named && named.Value().kind != os::Kind::Missing && open.Value().id.SameNumberAs(named.Value().id);
}

std::string WriteTarget(const std::string& path, std::optional<os::FileInfo>* described) {
    // The limit of links the system follows in one path.
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        Result<os::FileInfo> info = InfoAt(at, os::Links::DoNotFollow);
        std::string next;
        if (info && info.Value().kind != os::Kind::Link && described)
            *described = info.Value();
        if (!info || info.Value().kind != os::Kind::Link)
            return at;
        if (!os::LinkTarget(at, next))
            return path;
        at = IsAbsolute(next) ? next : InFolder(FolderOf(at), next);
    }
    return path;
}

std::string BackupName(const std::string& path) {
    std::string hidden(1, '.');
    return InFolder(FolderOf(path), hidden.append(FileNameOf(path)).append(".backup"));
}

void DiscardFile(const std::string& name) {
    static_cast<void>(os::Remove(name));  // best effort (FileRewrite.h)
}


}  // namespace ini
