// What a read of the list file through GetPrivateProfileSectionA found when it gave nothing: no
// list, or a file that could not be read. Implemented beside the reader in use: the portable
// one (PortableProfile.cpp, errno) or Windows' own (win32/ProfileReadError.cpp, GetLastError).
#pragma once

#include "CString.h"

// Clears the reader's error, before a read whose failure is to be told apart from a missing list.
void AfxClearProfileReadError();
// After GetPrivateProfileSectionA gave nothing: true when the file was read and had no such
// section, or the file or its folder is missing; false when it could not be read (a directory,
// no permission, a sharing violation while a backup or sync tool holds it, a read error).
bool AfxProfileSectionIsMissing();
// After GetPrivateProfileSectionA gave a section: true when the file went on past the part that
// is read (its first 1 MiB, for the portable reader) inside one of the section's lines, which
// then arrived cut short. Windows' own reader reads files whole.
bool AfxProfileSectionWasCutShort();
// Why the read failed, in the system's words, no full stop at the end (as AfxGetProfileErrorText).
CString AfxGetProfileReadErrorText();
