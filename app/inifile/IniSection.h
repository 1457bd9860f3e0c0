// Portable INI section functions with the contract of the Windows ones
// (GetPrivateProfileSectionA / WritePrivateProfileSectionA). Both programs use them: Windows'
// own reader takes no path past MAX_PATH and gives a file's bytes through the ANSI code page,
// this one takes the program's UTF-8 path as it is and gives the file's bytes as they are. On
// Windows the tests compare them with the system's.
//
// Reading: the section's lines, each ended by a NUL, then one more NUL. Returns the bytes placed,
// counting each line's NUL but not the final one; 0 when the file or the section is missing
// (or the path names no regular file). A section that does not fit is cut and still ends with
// two NULs; the count is then nSize - 2, as it also is for a section that fills the block to
// its last byte. Section names match without regard to (ASCII) case, blanks inside the
// brackets at the name's ends ignored however many, text after the last ']' ignored (a name of
// more than 4,096 bytes names no section, LineScanner.h); LF, CRLF and CR line ends read alike, and
// so does a last line without one; blank lines and ';' comment lines are not returned, lines
// without '=' are; blanks (spaces, tabs) at the ends of a line and on either side of its first
// '=' are dropped; a NUL ends a line's text; of two sections of one name the first is used;
// a UTF-8 byte-order mark at the start is read as nothing; a file that starts with a UTF-16
// byte-order mark (FF FE or FE FF) is read as UTF-16 text, its lines given in UTF-8 on both
// systems (os::Utf16ToText), so that every letter of it survives a save.
// The file is read as a stream in bounded memory, whatever its size (as Windows' own reader, the
// section may stand anywhere in it): reading stops when the section ends or when the block is
// full; a sparse file's holes are passed over unread.
//
// The read gives what it found as a value (SectionRead): the section (Found); Gone when the file
// was read and had no such section or the file or its folder is missing; Unreadable, with the
// system's reason, when the file could not be read (a directory, no permission, a read error),
// so that a caller can tell a list that is gone from one it could not read.
//
// Writing: the section's lines, from its header up to its last line that is not blank, are
// replaced by the block's lines (NUL-ended, the block ended by an empty line), written as they
// are with the line end the file already uses (a new file: CRLF on Windows, LF elsewhere), and
// in a UTF-16 file as UTF-16 in its byte order (a stray odd last byte staying last). The
// header line keeps its spelling; blank lines after the section stay; the section keeps its
// place, or goes at the end of the file when new; a missing file is created; every other byte
// of the file stays as it was. A symbolic link is written through; the file is replaced or
// overwritten in place as RewriteFile (FileRewrite.h) chooses, keeping its owner, group,
// mode, links and extended attributes. Returns why, and leaves the old file as it was, when the
// file could not be written: a path that is a directory or no regular file, a file without
// write permission, a missing directory, or one that takes no new file when there is none, a
// full disk.
#pragma once

#include "BaseTypes.h"
#include "FileText.h"
#include "StoreStatus.h"

#include <string>

namespace ini {

enum class ReadOutcome { Found, Gone, Unreadable };

struct SectionRead {
    ReadOutcome outcome = ReadOutcome::Gone;
    DWORD count = 0;       // the bytes placed in the block, as GetPrivateProfileSectionA counts them
    Status status;         // with Unreadable: the failure (its reason in the system's words); else success
    FileText text = FileText::NoMark;  // of the file read (NoMark when there was none)
};

// The reader and the writer, with the contract above; the program calls them under their
// Windows names (ProfileSections.h).
SectionRead GetSection(LPCSTR section, LPSTR block, DWORD size, const std::string& path);
Status WriteSection(LPCSTR section, LPCSTR block, const std::string& path);

}  // namespace ini
