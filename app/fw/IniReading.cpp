// Reading an INI file: section names, the file as scanned lines, one section's lines.
#include "IniReading.h"

#include "AsciiCase.h"
#include "IniSectionSearch.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace ini {
namespace {
using Want = CIniLineScanner::Want;
}  // namespace

// Trims the wanted name as the scanner trims a header's, so " Data " matches "[data]"; a name of
// blanks alone matches "[]". section must not be null.
bool SameSectionName(const std::string& header, LPCSTR section) {
    std::string wanted(section);
    std::size_t first = wanted.find_first_not_of(" \t");
    std::size_t last = wanted.find_last_not_of(" \t");
    wanted = first == std::string::npos ? std::string() : wanted.substr(first, last - first + 1);
    if (wanted.size() != header.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (FoldAsciiCase(wanted[i]) != FoldAsciiCase(header[i]))
            return false;
    return true;
}

// Tests the type before opening, as POSIX lets fopen open a directory for reading. fs::status
// reports through error, so errno is set by hand for the caller.
std::FILE* OpenRegularFile(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (fs::is_regular_file(status))
        return std::fopen(path.c_str(), "rb");
    if (status.type() == fs::file_type::not_found)
        errno = ENOENT;
    else if (error)
        errno = error.default_error_condition().value();
    else
        errno = fs::is_directory(status) ? EISDIR : EINVAL;
    return nullptr;
}

// Reads at most limit bytes. A handler's Stop counts as success and skips Finish; a read error
// returns false before Finish, so that a broken-off line is not reported as the last one.
bool ScanFile(std::FILE* file, CIniLineScanner& scanner, std::uint64_t limit) {
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t left = limit;;) {
        // With 10 bytes left and a larger chunk, want is 10, so nothing past the limit is taken
        // from the file.
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), left));
        std::size_t got = std::fread(chunk.data(), 1, want, file);
        left -= got;
        if (got > 0 && !scanner.Feed(chunk.data(), got))
            return true;
        if (got < want || left == 0)
            break;
    }
    if (std::ferror(file))
        return false;
    scanner.Finish();
    return true;
}

bool ReadSection(std::FILE* file, LPCSTR section, DWORD size, SectionBlock& out) {
    SectionSearch search(section);
    bool lastLineAtLimit = false;  // the section's last line so far ends where the reading does
    // The cap is never below size, so that a line is not clipped to less than the caller asked
    // for. Entries before the section can be skipped, hence HeadersOnly at first.
    CIniLineScanner scanner(std::max<std::size_t>(size, kLeastLineCap), Want::HeadersOnly, [&](const CIniLine& line) -> Want {
        switch (search.Place(line)) {
        case SectionSearch::Before:
            return Want::HeadersOnly;
        case SectionSearch::Inside:
            lastLineAtLimit = !line.hasLineEnd && line.end == kReadLimit;
            // A full block is no failure: ScanFile then returns true.
            if (line.kind == CIniLine::Entry && !out.Add(line.text))
                return Want::Stop;  // the block is full
            return Want::Everything;
        case SectionSearch::Header:
            return Want::Everything;
        case SectionSearch::After:
            break;
        }
        return Want::Stop;  // the section has ended
    });
    if (!ScanFile(file, scanner, kReadLimit))
        return false;
    // A last line that ends exactly at the limit is whole only if the file ends there too; one
    // more byte tells.
    if (lastLineAtLimit && std::fgetc(file) != EOF) {
        errno = EFBIG;  // the line goes on past the part that is read
        return false;
    }
    return true;
}

}  // namespace ini
