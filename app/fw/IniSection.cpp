// The INI section functions with the Windows contract, for platforms that have none, and the
// test seam that marks the points of a write where the process could die.
#include "IniSection.h"

#include "IniLineScanner.h"
#include "Profile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {
using Want = CIniLineScanner::Want;

constexpr std::size_t kChunkSize = 64 * 1024;
// The most of a file the reader looks at. The program's own section is at most 20,480 bytes;
// past this a file is not a list, and reading it all would hold the window back for as long
// as the file is big (a sparse file of any size costs nothing to make).
constexpr std::uint64_t kReadLimit = 1024 * 1024;
constexpr std::uint64_t kNoLimit = ~std::uint64_t{0};
// The least of a line the scanner keeps: a header name longer than this matches no section.
constexpr std::size_t kLeastLineCap = 4096;
#ifdef _WIN32
constexpr const char* kNewFileLineEnd = "\r\n";
#else
constexpr const char* kNewFileLineEnd = "\n";
#endif

ini::WritePointHook g_writePointHook = nullptr;

void ReachWritePoint(const char* point) {
    if (g_writePointHook)
        g_writePointHook(point);
}

#ifdef _WIN32
int SyncToDisk(std::FILE* file) { return _commit(_fileno(file)); }
long ProcessId() { return _getpid(); }
bool AllowsWriting(const std::string&) { return true; }
void SyncDirectoryOf(const std::string&) {}
#else
int SyncToDisk(std::FILE* file) { return fsync(fileno(file)); }
long ProcessId() { return static_cast<long>(getpid()); }
bool AllowsWriting(const std::string& path) { return access(path.c_str(), W_OK) == 0; }
// Makes the rename itself durable; a failure here loses nothing that is not already on disk.
void SyncDirectoryOf(const std::string& path) {
    int dir = open(fs::path(path).parent_path().string().c_str(), O_RDONLY | O_CLOEXEC);
    if (dir < 0)
        return;
    fsync(dir);
    close(dir);
}
#endif

char FoldCase(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool SameSectionName(const std::string& header, LPCSTR section) {
    std::string wanted(section);
    std::size_t first = wanted.find_first_not_of(" \t");
    std::size_t last = wanted.find_last_not_of(" \t");
    wanted = first == std::string::npos ? std::string() : wanted.substr(first, last - first + 1);
    if (wanted.size() != header.size())
        return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (FoldCase(wanted[i]) != FoldCase(header[i]))
            return false;
    return true;
}

// Opens path for reading when it names a regular file (not a directory, device or pipe).
std::FILE* OpenRegularFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(fs::status(path, error)))
        return nullptr;
    return std::fopen(path.c_str(), "rb");
}

// Feeds the file from its current position to the scanner, at most limit bytes of it, as
// though the file ended there; false on a read error.
bool ScanFile(std::FILE* file, CIniLineScanner& scanner, std::uint64_t limit = kNoLimit) {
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

// The reader's output: NUL-ended lines, then one more NUL. A line that does not fit is cut,
// the block still ends in two NULs and the count is then size - 2, as Windows has it.
class SectionBlock {
public:
    SectionBlock(LPSTR block, DWORD size) : m_block(block), m_size(size) {}

    // False when the line did not fit whole (the block is then full).
    bool Add(const std::string& line) {
        if (m_used + line.size() + 2 <= m_size) {
            std::memcpy(m_block + m_used, line.data(), line.size());
            m_used += line.size();
            m_block[m_used++] = '\0';
            return true;
        }
        std::size_t room = m_size - 2 > m_used ? m_size - 2 - m_used : 0;
        std::memcpy(m_block + m_used, line.data(), room);
        m_block[m_size - 2] = '\0';
        m_block[m_size - 1] = '\0';
        m_cut = true;
        return false;
    }

    // Ends the block; returns the count. A block filled to its last byte counts size - 2 too.
    DWORD Finish() {
        if (m_cut)
            return m_size - 2;
        m_block[m_used] = '\0';
        if (m_used == 0)
            m_block[1] = '\0';
        return static_cast<DWORD>(m_used <= m_size - 2 ? m_used : m_size - 2);
    }

private:
    LPSTR m_block;
    std::size_t m_size;
    std::size_t m_used = 0;
    bool m_cut = false;
};

// Copies the lines of the first section named `section` from file into out.
void ReadSection(std::FILE* file, LPCSTR section, DWORD size, SectionBlock& out) {
    bool inSection = false;
    CIniLineScanner scanner(std::max<std::size_t>(size, kLeastLineCap), Want::HeadersOnly, [&](const CIniLine& line) -> Want {
        if (line.kind == CIniLine::Header) {
            if (inSection)
                return Want::Stop;  // the section has ended
            inSection = !line.clipped && SameSectionName(line.text, section);
        } else if (inSection && line.kind == CIniLine::Entry && !out.Add(line.text)) {
            return Want::Stop;  // the block is full
        }
        return inSection ? Want::Everything : Want::HeadersOnly;
    });
    ScanFile(file, scanner, kReadLimit);
}

// Where the section stands in the old file, and what the writer needs to know of its form.
struct SectionPlace {
    bool found = false;
    std::uint64_t headerEnd = 0;      // just after the header line
    bool headerHasLineEnd = true;
    std::uint64_t bodyEnd = 0;        // just after the section's last line that is not blank
    bool lastLineHasLineEnd = true;   // of the whole file; known when the section was not found
    std::uint64_t fileSize = 0;       // known when the section was not found
    std::string lineEnd = kNewFileLineEnd;  // the one the file uses, for the lines written
};

bool FindSection(std::FILE* file, LPCSTR section, SectionPlace& place) {
    bool inSection = false;
    CIniLineScanner scanner(kLeastLineCap, Want::HeadersOnly, [&](const CIniLine& line) -> Want {
        place.lastLineHasLineEnd = line.hasLineEnd;
        if (line.kind == CIniLine::Header) {
            if (inSection)
                return Want::Stop;
            if (line.clipped || !SameSectionName(line.text, section))
                return Want::HeadersOnly;
            inSection = place.found = true;
            place.headerEnd = place.bodyEnd = line.end;
            place.headerHasLineEnd = line.hasLineEnd;
        } else if (inSection && line.kind != CIniLine::Blank) {
            place.bodyEnd = line.end;  // blank lines after the last entry stay, as separators
        }
        return Want::HeadersOnly;  // kinds and offsets are all the writer needs
    });
    bool read = ScanFile(file, scanner);
    place.fileSize = scanner.Offset();
    place.lineEnd = scanner.FirstLineEnd().empty() ? kNewFileLineEnd : scanner.FirstLineEnd();
    return read;
}

// The new file: the old bytes up to keepUpTo, then insert, then the old bytes from resumeAt on.
struct NewText {
    std::uint64_t keepUpTo = 0;
    std::string insert;
    std::uint64_t resumeAt = 0;
};

std::string SectionBody(LPCSTR block, const std::string& lineEnd) {
    std::string body;
    for (LPCSTR line = block; line && *line; line += std::strlen(line) + 1)
        body.append(line).append(lineEnd);
    return body;
}

NewText PlanNewText(const SectionPlace& place, LPCSTR section, LPCSTR block) {
    const std::string& lineEnd = place.lineEnd;
    std::string body = SectionBody(block, lineEnd);
    if (place.found) {
        std::string before = place.headerHasLineEnd || body.empty() ? "" : lineEnd;
        return {place.headerEnd, before + body, place.bodyEnd};
    }
    std::string before = place.lastLineHasLineEnd ? "" : lineEnd;
    return {place.fileSize, before + "[" + section + "]" + lineEnd + body, place.fileSize};
}

// Copies count bytes (or, with copyAll, everything to the end) from in to out; out may be
// nullptr to skip them.
bool CopyBytes(std::FILE* in, std::uint64_t count, std::FILE* out, bool copyAll = false) {
    std::vector<char> chunk(kChunkSize);
    while (copyAll || count > 0) {
        std::size_t want = copyAll || count > chunk.size() ? chunk.size() : static_cast<std::size_t>(count);
        std::size_t got = std::fread(chunk.data(), 1, want, in);
        if (out && std::fwrite(chunk.data(), 1, got, out) != got)
            return false;
        count -= copyAll ? 0 : got;
        if (got < want)
            return copyAll && !std::ferror(in);
    }
    return true;
}

bool WriteNewText(std::FILE* old, const NewText& text, std::FILE* out) {
    if (old) {
        std::rewind(old);
        if (!CopyBytes(old, text.keepUpTo, out))
            return false;
    }
    if (std::fwrite(text.insert.data(), 1, text.insert.size(), out) != text.insert.size() ||
        std::fflush(out) != 0)
        return false;
    ReachWritePoint("partial");
    if (old && !(CopyBytes(old, text.resumeAt - text.keepUpTo, nullptr) && CopyBytes(old, 0, out, true)))
        return false;
    return std::fflush(out) == 0 && SyncToDisk(out) == 0;
}

std::string TempPathBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp" + std::to_string(ProcessId()) + "-" + std::to_string(counter++);
}

// Writes the new text to a file beside path, with the old file's permissions when there is
// one; returns its name, or "" when it could not be written (it is then gone again).
std::string WriteFileBeside(const std::string& path, std::FILE* old, const NewText& text) {
    std::string temp = TempPathBeside(path);
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        return "";
    bool written = WriteNewText(old, text, out);
    written = std::fclose(out) == 0 && written;
    std::error_code error;
    if (written && old)
        fs::permissions(temp, fs::status(path, error).permissions(), error);
    if (written && !error)
        return temp;
    std::remove(temp.c_str());
    return "";
}

// Renames the new file over path: at every moment one of the two files is the whole of path.
bool PutInPlace(const std::string& temp, const std::string& path) {
    ReachWritePoint("complete");
    std::error_code error;
    fs::rename(temp, path, error);
    if (error) {
        std::remove(temp.c_str());
        return false;
    }
    SyncDirectoryOf(path);
    ReachWritePoint("renamed");
    return true;
}

// The file a write goes to: a symbolic link's target, so that the link stays a link.
std::string WriteTarget(LPCSTR path) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)))
        return path;
    fs::path target = fs::canonical(path, error);
    return error ? std::string(path) : target.string();
}

// Whether a write may replace what stands at path; exists tells whether anything does.
bool MayReplace(const std::string& path, bool& exists) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    exists = status.type() != fs::file_type::not_found;
    if (!exists)
        return true;
    if (error || status.type() != fs::file_type::regular)
        return false;
    // A file without any write permission is read-only, even for a user who could replace it.
    constexpr fs::perms anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) != fs::perms::none && AllowsWriting(path);
}
}  // namespace

namespace ini {

DWORD GetSection(LPCSTR section, LPSTR block, DWORD size, LPCSTR path) {
    if (block == nullptr || size == 0)
        return 0;
    if (size == 1) {
        block[0] = '\0';
        return 0;
    }
    SectionBlock out(block, size);
    std::FILE* file = section && path ? OpenRegularFile(path) : nullptr;
    if (file) {
        ReadSection(file, section, size, out);
        std::fclose(file);
    }
    return out.Finish();
}

BOOL WriteSection(LPCSTR section, LPCSTR block, LPCSTR path) {
    if (section == nullptr || path == nullptr)
        return FALSE;
    std::string target = WriteTarget(path);
    bool exists = false;
    if (!MayReplace(target, exists))
        return FALSE;
    std::FILE* old = exists ? OpenRegularFile(target) : nullptr;
    if (exists && !old)
        return FALSE;
    SectionPlace place;
    std::string temp;
    if (!old || FindSection(old, section, place))
        temp = WriteFileBeside(target, old, PlanNewText(place, section, block));
    // Windows renames nothing over a file that is still open.
    if (old)
        std::fclose(old);
    return !temp.empty() && PutInPlace(temp, target) ? TRUE : FALSE;
}

void SetWritePointHook(WritePointHook hook) { g_writePointHook = hook; }

}  // namespace ini

#ifndef _WIN32
DWORD GetPrivateProfileSectionA(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    return ini::GetSection(lpAppName, lpReturnedString, nSize, lpFileName);
}

BOOL WritePrivateProfileSectionA(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName) {
    return ini::WriteSection(lpAppName, lpString, lpFileName);
}
#endif
