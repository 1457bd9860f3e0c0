// Portable INI section functions with the contract of the Windows ones
// (GetPrivateProfileSectionA / WritePrivateProfileSectionA). Linux uses them as those
// functions; on Windows they are built too, so that tests can compare them with the system's.
//
// Reading: the section's lines, each ended by a NUL, then one more NUL. Returns the bytes placed,
// counting each line's NUL but not the final one; 0 when the file or the section is missing.
// A section that does not fit is cut and still ends with two NULs; the count is then nSize - 2.
// Section names match without regard to case, spaces inside the brackets ignored; LF, CRLF and
// CR line ends read alike; blank lines and ';' comment lines are not returned; spaces around
// the key, the '=' and the value are trimmed; of two sections of one name the first is used;
// a UTF-8 byte-order mark at the start is read as nothing. The file is read as a stream:
// reading stops when the section ends or the block is full.
//
// Writing: every line of the section is replaced by the block's lines (NUL-ended, the block
// ended by an empty line); the section keeps its place, or goes at the end of the file when
// new; a missing file is created; every other byte of the file stays as it was. The new file
// is written beside the old one, flushed and renamed over it (keeping its permissions), so the
// old list or the new one is on disk at every moment. Returns FALSE when it could not be written.
#pragma once

#include "Afx.h"

namespace ini {

DWORD GetSection(LPCSTR section, LPSTR block, DWORD size, LPCSTR path);
BOOL WriteSection(LPCSTR section, LPCSTR block, LPCSTR path);

// Test seam: called at each point of a write where the process could die: "partial" (the
// temporary file holds part of the new text), "complete" (it holds all of it, synced, and
// the old file is untouched) and "renamed" (it has replaced the old file). nullptr: none.
using WritePointHook = void (*)(const char* point);
void SetWritePointHook(WritePointHook hook);

}  // namespace ini
