// How a list file's text is stored, as its first bytes tell: the one answer that the reader,
// the writer and the program's glue share.
#pragma once

#include <cstddef>

namespace ini {

// 8-bit text without a byte-order mark (UTF-8 or a code page, name by name), 8-bit text with a
// UTF-8 mark, or UTF-16 with its mark (FF FE: little endian, FE FF: big endian).
enum class FileText { NoMark, Utf8Mark, Utf16LE, Utf16BE };

constexpr bool IsUtf16(FileText text) { return text == FileText::Utf16LE || text == FileText::Utf16BE; }

// What a file's first count bytes announce.
FileText FileTextOf(const char* bytes, std::size_t count);

}  // namespace ini
