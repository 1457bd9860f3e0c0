// The INI section functions with the Windows contract: reading a section into a block, and
// replacing a section whole in the file (FileRewrite.h).
#include "IniSection.h"

#include "FileRewrite.h"
#include "IniReading.h"
#include "IniSectionBlock.h"
#include "IniWritePlan.h"
#include "Utf16Text.h"

#include <cerrno>

namespace ini {
namespace {
SectionRead Outcome(const Status& read, DWORD count) {
    if (read)
        return {ReadOutcome::Found, count, {}};
    if (read.Error() == ENOENT || read.Error() == ENOTDIR)
        return {ReadOutcome::Gone, count, {}};
    return {ReadOutcome::Unreadable, count, read};
}

// What the open file's first bytes say of its text.
FileText TextOf(os::File file) {
    unsigned char start[3] = {};
    std::size_t got = 0;
    if (!os::ReadAt(file, 0, start, sizeof start, got))
        return FileText::NoMark;  // the read that follows meets the same failure and says so
    return FileTextOf(reinterpret_cast<const char*>(start), got);
}
}  // namespace

SectionRead GetSection(LPCSTR section, LPSTR block, DWORD size, const std::string& path) {
    if (block == nullptr || size == 0)
        return Outcome(Status::Failed(EINVAL), 0);
    if (size == 1) {
        block[0] = '\0';
        return Outcome(Status::Failed(EINVAL), 0);
    }
    SectionBlock out(block, size);
    Result<FileHandle> file = section ? OpenRegularFile(path) : Result<FileHandle>(Status::Failed(EINVAL));
    Status read = file.Why();
    FileText text = FileText::NoMark;
    if (file) {
        text = TextOf(file.Value().Get());
        FileReader reader(file.Value().Get());
        read = ReadSection(reader, section, size, out);
    }
    DWORD count = out.Finish();
    SectionRead found = Outcome(read, count);
    // A file read whole that has no such section holds no list.
    if (found.outcome == ReadOutcome::Found && count == 0)
        found = SectionRead{ReadOutcome::Gone, 0, {}};
    found.text = text;
    return found;
}

Status WriteSection(LPCSTR section, LPCSTR block, const std::string& path) {
    if (section == nullptr)
        return Status::Failed(EINVAL);
    auto plan = [&](FileReader* old, NewText& text) { return PlanSectionWrite(old, section, block, text); };
    return RewriteFile(WriteTarget(path), plan);
}

}  // namespace ini
