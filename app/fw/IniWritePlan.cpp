// Planning a section write: finding the section's place and building the text put in.
#include "IniWritePlan.h"

#include "IniReading.h"
#include "IniSectionSearch.h"
#include "OsFiles.h"
#include "OsText.h"

#include <cerrno>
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
bool PlaceInUtf16File(std::FILE* file, SectionPlace& place) {
    auto fileOffset = [](std::uint64_t unit) { return text::kUtf16MarkSize + 2 * unit; };
    place.headerEnd = fileOffset(place.headerEnd);
    place.bodyEnd = fileOffset(place.bodyEnd);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return false;
    long size = std::ftell(file);
    if (size < 0)
        return false;
    place.fileSize = static_cast<std::uint64_t>(size) & ~std::uint64_t{1};
    return true;
}

bool ReaderSeesSection(const SectionPlace& place, const NewText& text) {
    bool scannedToItsEnd = place.ended || place.fileSize <= kReadLimit;
    return scannedToItsEnd && text.keepUpTo + text.insert.size() <= kReadLimit;
}
}  // namespace

SectionPlace PlaceInNewFile() {
    SectionPlace place;
    place.lineEnd = os::NewFileLineEnd();
    return place;
}

bool FindSection(std::FILE* file, LPCSTR section, SectionPlace& place) {
    SectionSearch search(section);
    using Want = CIniLineScanner::Want;
    CIniLineScanner scanner(kLeastLineCap, Want::HeadersOnly, [&](const CIniLine& line) -> Want {
        place.lastLineHasLineEnd = line.hasLineEnd;
        switch (search.Place(line)) {
        case SectionSearch::Header:
            place.found = true;
            place.headerEnd = place.bodyEnd = line.end;
            place.headerHasLineEnd = line.hasLineEnd;
            break;
        case SectionSearch::Inside:
            if (line.kind != CIniLine::Blank)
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
    bool read = ScanFile(file, scanner, kReadLimit + 1, Utf16As::Units, &place.encoding);
    place.fileSize = scanner.Offset();
    place.lineEnd = scanner.FirstLineEnd().empty() ? os::NewFileLineEnd() : scanner.FirstLineEnd();
    return read && (place.encoding == text::FileEncoding::Bytes || PlaceInUtf16File(file, place));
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
    if (place.encoding != text::FileEncoding::Bytes)
        planned.insert = text::BytesOf(os::TextToUtf16(planned.insert), place.encoding);
    return planned;
}

bool PlanSectionWrite(std::FILE* old, LPCSTR section, LPCSTR block, NewText& text) {
    SectionPlace place = PlaceInNewFile();
    if (old && !FindSection(old, section, place))
        return false;
    text = PlanNewText(place, section, block);
    if (ReaderSeesSection(place, text))
        return true;
    errno = EFBIG;
    return false;
}

}  // namespace ini
