// NameEncoding: which 8-bit encoding the list's names are in, and so the bytes that text the
// user types becomes. The Linux program's names are always UTF-8; the Windows program's list
// may be in UTF-8 or in the system's ANSI code page, and follows the file it has read.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

enum class NameEncoding {
    Undetermined,  // nothing shows it: a new list, or one of plain ASCII names
    Ansi,          // the system's ANSI code page (Windows-1252 in Western Europe)
    Utf8,
};

// Whether the bytes are well-formed UTF-8: no stray or missing continuation bytes, no
// overlong forms, no surrogates, nothing past U+10FFFF. Plain ASCII (and "") is UTF-8.
bool IsUtf8Text(const std::string& bytes);

// The encoding a list's names show: UTF-8 when the file carries a UTF-8 mark, or when it has
// names beyond ASCII and every one of them is UTF-8; the ANSI code page when one of them is
// not; Undetermined when every name is plain ASCII.
NameEncoding NameEncodingOf(const std::vector<CString>& names, bool markedUtf8 = false);

// The encoding of the list the window shows, which the binding converts typed text into
// (CWnd::GetWindowText): in it where the text can be written so exactly, in UTF-8 otherwise
// (Undetermined: in the ANSI code page where it can be, else UTF-8). Set by the list file's
// glue whenever it has read the list; Undetermined until then.
void AfxSetNameEncoding(NameEncoding encoding);
NameEncoding AfxGetNameEncoding();
