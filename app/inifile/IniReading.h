// Reading an INI file through the line scanner: what the section reader and the write planner
// share, and the section reader itself.
#pragma once

#include "FileHandle.h"

#include "BaseTypes.h"
#include "FileStream.h"
#include "LineScanner.h"
#include "IniSectionBlock.h"
#include "Utf16Text.h"

#include <cstdint>
#include <string>

namespace ini {

// The bytes read from a file at a time.
constexpr std::size_t kChunkSize = 64 * 1024;
// The least of a line's text the scanner keeps (header names have their own cap, the same for
// every scanner: kHeaderNameCap).
constexpr std::size_t kLeastLineCap = 4096;
constexpr std::uint64_t kNoLimit = ~std::uint64_t{0};
// The most of a file the reader looks at. The program's own section is at most 20,480 bytes;
// past this a file is not a list, and reading it all would hold the window back for as long
// as the file is big (a sparse file of any size costs nothing to make). The writer keeps to
// it too: it writes no section that the reader would not read.
constexpr std::uint64_t kReadLimit = 1024 * 1024;

// Whether a header's name (as the scanner gives it) names section: ASCII case ignored,
// blanks at the ends of section ignored.
bool SameSectionName(const std::string& header, LPCSTR section);
// Opens path for reading when it names a regular file (not a directory, device or pipe);
// otherwise why (ENOENT: nothing there; EISDIR: a directory; EINVAL: another kind, both
// Status::NotARegularFile).
Result<FileHandle> OpenRegularFile(const std::string& path);
// How a UTF-16 file reaches the scanner: as the program's text (what the reader gives), or one
// byte per code unit, ASCII as itself and any other unit as 0x80, so that the scanner's offset
// d stands for the file's offset 2 + 2d (what the writer needs; the lines' kinds, header names
// of ASCII and line ends are the same either way).
enum class Utf16As { Text, Units };
// Feeds the file from its position to the scanner, at most limit bytes of it, as though the
// file ended there; the read error when there was one. A file that starts with a UTF-16 byte-order mark is read
// as UTF-16 (Utf16As), the mark itself as nothing; encoding, when given, receives which it was.
Status ScanFile(FileReader& file, ini::LineScanner& scanner, std::uint64_t limit = kNoLimit,
              Utf16As as = Utf16As::Text, FileText* encoding = nullptr);
// Copies the lines of the first section named `section` in the file's first 1 MiB into out;
// the read error when there was one, and EFBIG when the file goes on past its first 1 MiB
// inside a line of the section, which out then holds cut short.
Status ReadSection(FileReader& file, LPCSTR section, DWORD size, SectionBlock& out);

}  // namespace ini
