// Reading an INI file: section names, the file as scanned lines, one section's lines.
#include "IniReading.h"

#include "AsciiCase.h"
#include "IniSectionSearch.h"
#include "os/OsText.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace ini {
namespace {
using Want = ini::LineScanner::Want;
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

Result<FileHandle> OpenRegularFile(const std::string& path) {
    Result<os::FileInfo> known = InfoAt(path, os::Links::Follow);
    if (!known)
        return known.Why();
    if (known.Value().kind == os::Kind::Missing)
        return Status::Failed(ENOENT);
    if (known.Value().kind != os::Kind::Regular)
        return Status::NotARegularFile(known.Value().kind == os::Kind::Directory);
    return OpenFile(path, os::Access::Read, os::Links::Follow);
}

namespace {
// Hands a file's chunks to the scanner in the form it reads them: 8-bit files as they are, UTF-16
// files (after their mark) as Utf16As says, a unit split across two chunks carried over.
class ChunkFeed {
public:
    ChunkFeed(ini::LineScanner& scanner, Utf16As as) : m_scanner(scanner), m_as(as) {}

    // False once the scanner has stopped.
    bool Feed(const char* bytes, std::size_t count) {
        if (m_first) {
            m_first = false;
            m_encoding = FileTextOf(bytes, count);
            if (IsUtf16(m_encoding)) {
                bytes += text::kUtf16MarkSize;
                count -= text::kUtf16MarkSize;
                // A second U+FEFF after the mark is text to the reader and the writer alike.
                m_scanner.TextHasNoMark();
            }
        }
        if (!IsUtf16(m_encoding))
            return m_scanner.Feed(bytes, count);
        m_pending.append(bytes, count);
        std::u16string units = text::UnitsOf(m_pending.data(), m_pending.size(), m_encoding);
        m_pending.erase(0, units.size() * 2);
        std::string shown = m_as == Utf16As::Units ? AsUnitBytes(units) : AsText(units);
        return shown.empty() || m_scanner.Feed(shown.data(), shown.size());
    }
    FileText Encoding() const { return m_encoding; }

private:
    static std::string AsUnitBytes(const std::u16string& units) {
        std::string bytes(units.size(), '\x80');
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i] < 0x80)
                bytes[i] = static_cast<char>(units[i]);
        return bytes;
    }
    // A high surrogate at the end waits for its partner in the next chunk.
    std::string AsText(std::u16string& units) {
        units.insert(0, m_heldUnit);
        m_heldUnit.clear();
        if (!units.empty() && units.back() >= 0xD800 && units.back() < 0xDC00) {
            m_heldUnit = units.back();
            units.pop_back();
        }
        return os::Utf16ToText(units);
    }

    ini::LineScanner& m_scanner;
    Utf16As m_as;
    bool m_first = true;
    FileText m_encoding = FileText::NoMark;
    std::string m_pending;     // an odd byte of a UTF-16 unit
    std::u16string m_heldUnit;
};

// Hands the scanner the NULs of a hole at the file's position (a sparse file's unwritten
// bytes) without reading them; false once the scanner has stopped.
bool FeedHole(FileReader& file, ini::LineScanner& scanner) {
    std::uint64_t hole = file.PassOverHole();
    return hole == 0 || scanner.FeedNuls(hole);
}
}  // namespace

Status ScanFile(FileReader& file, ini::LineScanner& scanner, Utf16As as, FileText* encoding) {
    std::vector<char> chunk(kChunkSize);
    ChunkFeed feed(scanner, as);
    bool stopped = false;
    for (bool first = true;; first = false) {
        if (!first && !IsUtf16(feed.Encoding()) && !FeedHole(file, scanner)) {
            stopped = true;
            break;
        }
        std::size_t got = file.Read(chunk.data(), chunk.size());
        if (got > 0 && !feed.Feed(chunk.data(), got)) {
            stopped = true;
            break;
        }
        if (got < chunk.size())
            break;
    }
    if (encoding)
        *encoding = feed.Encoding();
    if (stopped)
        return {};
    if (!file.Error().Ok())
        return file.Error();
    scanner.Finish();
    return {};
}

Status ReadSection(FileReader& file, LPCSTR section, DWORD size, SectionBlock& out) {
    SectionSearch search(section);
    ini::LineScanner scanner(std::max<std::size_t>(size, kLeastLineCap), Want::HeadersOnly, [&](const ini::Line& line) -> Want {
        switch (search.Place(line)) {
        case SectionSearch::Before:
            return Want::HeadersOnly;
        case SectionSearch::Inside:
            if (line.kind == ini::Line::Entry && !out.Add(line.text))
                return Want::Stop;  // the block is full
            return Want::Everything;
        case SectionSearch::Header:
            return Want::Everything;
        case SectionSearch::After:
            break;
        }
        return Want::Stop;  // the section has ended
    });
    return ScanFile(file, scanner);
}

}  // namespace ini
