// Reading an INI file: section names, the file as scanned lines, one section's lines.
#include "IniReading.h"

#include "AsciiCase.h"
#include "IniSectionSearch.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace ini {
namespace {
using Want = CIniLineScanner::Want;
}  // namespace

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

std::FILE* OpenRegularFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(fs::status(path, error)))
        return nullptr;
    return std::fopen(path.c_str(), "rb");
}

bool ScanFile(std::FILE* file, CIniLineScanner& scanner, std::uint64_t limit) {
    std::vector<char> chunk(kChunkSize);
    for (std::uint64_t left = limit;;) {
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

void ReadSection(std::FILE* file, LPCSTR section, DWORD size, SectionBlock& out) {
    SectionSearch search(section);
    CIniLineScanner scanner(std::max<std::size_t>(size, kLeastLineCap), Want::HeadersOnly, [&](const CIniLine& line) -> Want {
        switch (search.Place(line)) {
        case SectionSearch::Before:
            return Want::HeadersOnly;
        case SectionSearch::Inside:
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
    ScanFile(file, scanner, kReadLimit);
}

}  // namespace ini
