// Planning a section write: finding the section's place and building the text put in.
#include "IniWritePlan.h"

#include "FileHandle.h"
#include "IniReading.h"
#include "IniSectionSearch.h"
#include "os/OsFiles.h"
#include "os/OsText.h"

#include <cstring>

namespace ini {
namespace {
std::string SectionBody(LPCSTR block, const std::string& lineEnd) {
    std::string body;
    for (LPCSTR line = block; line && *line; line += std::strlen(line) + 1)
        body.append(line).append(lineEnd);
    return body;
}

// The scanner's offsets in a UTF-16 file stand for units (Utf16As::Units): made the file's. A
// stray last byte of a file of an odd size is no unit: the file's text ends before it, so a new
// section goes in before it and the byte stays last.
Status PlaceInUtf16File(FileReader& file, SectionPlace& place) {
    auto fileOffset = [](std::uint64_t unit) { return text::kUtf16MarkSize + 2 * unit; };
    place.headerEnd = fileOffset(place.headerEnd);
    place.bodyEnd = fileOffset(place.bodyEnd);
    Result<os::FileInfo> known = InfoOf(file.File());
    if (!known)
        return known.Why();
    place.fileSize = known.Value().size & ~std::uint64_t{1};
    return {};
}
}  // namespace

SectionPlace PlaceInNewFile() {
    SectionPlace place;
    place.lineEnd = os::NewFileLineEnd();
    return place;
}

Status FindSection(FileReader& file, LPCSTR section, SectionPlace& place) {
    SectionSearch search(section);
    using Want = ini::LineScanner::Want;
    ini::LineScanner scanner(kLeastLineCap, Want::HeadersOnly, [&](const ini::Line& line) -> Want {
        place.lastLineHasLineEnd = line.hasLineEnd;
        switch (search.Place(line)) {
        case SectionSearch::Header:
            place.found = true;
            place.headerEnd = place.bodyEnd = line.end;
            place.headerHasLineEnd = line.hasLineEnd;
            break;
        case SectionSearch::Inside:
            if (line.kind != ini::Line::Blank)
                place.bodyEnd = line.end;  // blank lines after the last entry stay, as separators
            break;
        case SectionSearch::After:
            place.ended = true;
            return Want::Stop;
        case SectionSearch::Before:
            break;
        }
        return Want::HeadersOnly;  // kinds and offsets are all the writer needs
    });
    file.Seek(0);
    Status read = ScanFile(file, scanner, Utf16As::Units, &place.encoding);
    place.fileSize = scanner.Offset();
    place.lineEnd = scanner.FirstLineEnd().empty() ? os::NewFileLineEnd() : scanner.FirstLineEnd();
    if (!read || !IsUtf16(place.encoding))
        return read;
    return PlaceInUtf16File(file, place);
}

NewText PlanNewText(const SectionPlace& place, LPCSTR section, LPCSTR block) {
    const std::string& lineEnd = place.lineEnd;
    std::string body = SectionBody(block, lineEnd);
    NewText planned;
    if (place.found) {
        std::string before = place.headerHasLineEnd || body.empty() ? "" : lineEnd;
        planned = {place.headerEnd, before + body, place.bodyEnd};
    } else {
        std::string before = place.lastLineHasLineEnd ? "" : lineEnd;
        planned = {place.fileSize, before + "[" + section + "]" + lineEnd + body, place.fileSize};
    }
    if (IsUtf16(place.encoding))
        planned.insert = text::BytesOf(os::TextToUtf16(planned.insert), place.encoding);
    return planned;
}

Status PlanSectionWrite(FileReader* old, LPCSTR section, LPCSTR block, NewText& text) {
    SectionPlace place = PlaceInNewFile();
    if (old) {
        Status found = FindSection(*old, section, place);
        if (!found)
            return found;
    }
    text = PlanNewText(place, section, block);
    return {};
}

}  // namespace ini
