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
// Feeds the file from its position to its end to the scanner, or until the scanner stops; the
// read error when there was one. A file that starts with a UTF-16 byte-order mark is read as
// UTF-16 (Utf16As), the mark itself as nothing; encoding, when given, receives which it was.
// The file is read in chunks, so a file of any size takes bounded memory; a hole in a sparse
// file (its NUL bytes, never written) is passed over without reading it.
Status ScanFile(FileReader& file, ini::LineScanner& scanner, Utf16As as = Utf16As::Text, FileText* encoding = nullptr);
// Copies the lines of the first section named `section` into out; the read error when there
// was one.
Status ReadSection(FileReader& file, LPCSTR section, DWORD size, SectionBlock& out);

}  // namespace ini
