// Rewriting a file: replaced through a hidden temporary file where that keeps the file what it
// was, otherwise overwritten in place through a roll-forward journal (InPlaceJournal.h).
#include "FileRewrite.h"

#include "IniSection.h"
#include "InPlaceJournal.h"
#include "PathNames.h"
#include "Temporaries.h"

#include <cerrno>

namespace ini {
namespace {
WritePointHook g_writePointHook = nullptr;

// How a replacement went: done, failed, or not this way (the file is to be written in place,
// and why a replacement could not be made, for when that cannot be either).
struct Attempt {
    enum Outcome { Done, Failed, NotThisWay } outcome;
    Status status;
};

Attempt Discard(os::File file, const std::string& name, Attempt attempt) {
    os::Close(file);
    DiscardFile(name);
    return attempt;
}

// Writes the new text to a temporary file and puts it in path's place. old: the file there
// now (nullptr: none), open as oldFile and read through in.
Attempt Replace(const std::string& path, const os::FileInfo* old, os::File oldFile, FileReader* in, const NewText& text) {
    const Attempt::Outcome otherwise = old ? Attempt::NotThisWay : Attempt::Failed;
    // A replacement would part the names of a file with more than one link.
    if (old && old->links != 1 && os::JournalFolder(true).Ok())
        return {Attempt::NotThisWay, Status()};
    RemoveStaleTemporaries(path);
    std::string name;
    os::File file = os::kNoFile;
    Status made = CreateTempBeside(path, name, file);
    if (!made)
        return {otherwise, made};
    Status written = WriteNewText(in, text, file);
    if (!written)
        return Discard(file, name, {Attempt::Failed, written});
    // Until here the temporary file is as it was made (private), also when the process dies.
    ReachWritePoint("complete");
    Status given = old ? os::GiveIdentityOf(oldFile, file) : os::GiveNewFileMode(file);
    if (given)
        given = os::Flush(file);
    if (!given)
        return Discard(file, name, {otherwise, given});
    os::Close(file);
    Status put = os::PutInPlace(name, path, BackupName(path), old != nullptr);
    if (!put)
        return Discard(os::kNoFile, name, {otherwise, put});
    ReachWritePoint("renamed");
    return {Attempt::Done, Status()};
}

// The reason a save gives when the list's name came to stand for another file while it ran (a
// save on another lock domain replaced it): writing into the file it opened would be lost.
Status ReplacedMeanwhile(const Status& why) {
    std::string reason = "the list was replaced by another program while this copy saved it";
    return Status::Failed(why.Ok() ? EIO : why.Error(), why.Ok() ? reason : why.Reason() + "; " + reason);
}

// Opens the file a write may change: a regular file that someone may write.
Status OpenForRewrite(const std::string& path, os::File& file, os::FileInfo& info) {
    Status known = os::InfoAt(path, os::Links::Follow, info);
    if (known && info.kind == os::Kind::Missing)
        return Status::Failed(ENOENT);
    if (known && info.kind != os::Kind::Regular)
        known = Status::Failed(info.kind == os::Kind::Directory ? EISDIR : EINVAL);
    else if (known && (info.mode & 0222) == 0)
        known = os::ReadOnlyRefusal();  // read-only, also for a user who may write anything
    if (known)
        known = os::Open(path, os::Access::ReadWrite, os::Links::Follow, file);
    if (known)
        known = os::InfoOf(file, info);
    if (!known)
        os::Close(file);
    return known;
}

Status RewriteExisting(const std::string& path, os::File file, os::FileInfo& info, const NewTextPlanner& plan) {
    FileReader in(file);
    NewText text;
    Status planned = plan(&in, text);
    if (!planned)
        return planned;
    Attempt attempt = Replace(path, &info, file, &in, text);
    if (attempt.outcome != Attempt::NotThisWay)
        return attempt.status;
    if (!StillNames(file, path))
        return ReplacedMeanwhile(attempt.status);
    return OverwriteInPlace(file, info, text, attempt.status);
}
}  // namespace

Status RewriteFile(const std::string& path, const NewTextPlanner& plan) {
    os::File file = os::kNoFile;
    os::FileInfo info;
    Status opened = OpenForRewrite(path, file, info);
    if (!opened && opened.Error() != ENOENT)
        return opened;
    if (!opened) {
        NewText text;
        Status planned = plan(nullptr, text);
        return planned ? Replace(path, nullptr, os::kNoFile, nullptr, text).status : planned;
    }
    Status done = RewriteExisting(path, file, info, plan);
    os::Close(file);
    return done;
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
    }
    return copied ? os::Flush(out) : copied;
}

bool StillNames(os::File file, const std::string& path) {
    os::FileInfo open, named;
    return os::InfoOf(file, open) && os::InfoAt(path, os::Links::Follow, named) && named.kind != os::Kind::Missing &&
           open.id.SameNumberAs(named.id);
}

std::string WriteTarget(const std::string& path) {
    // The limit of links the system follows in one path.
    constexpr int kMostLinks = 40;
    std::string at = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        os::FileInfo info;
        std::string next;
        if (!os::InfoAt(at, os::Links::DoNotFollow, info) || info.kind != os::Kind::Link)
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

void ReachWritePoint(const char* point) {
    if (g_writePointHook)
        g_writePointHook(point);
}

void SetWritePointHook(WritePointHook hook) { g_writePointHook = hook; }

}  // namespace ini
