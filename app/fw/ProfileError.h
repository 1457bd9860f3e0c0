// Why the list file's profile function failed, in the system's own words.
#pragma once

#include "CString.h"

// The system's text for the error that the last profile function to fail left behind
// (GetLastError on Windows, errno elsewhere): "Access is denied", "Permission denied",
// "No space left on device". No full stop or line end at the end. Call it right after the
// failed call, before anything else can replace the error.
CString AfxGetProfileErrorText();

// Clears that error, before a read whose failure is to be told apart from a missing list.
void AfxClearProfileError();
// After GetPrivateProfileSectionA gave nothing: true when the file was read and had no such
// section, or the file or its folder is missing; false when it could not be read (a directory,
// no permission, a sharing violation while a backup or sync tool holds it, a read error).
bool AfxProfileSectionIsMissing();
// After GetPrivateProfileSectionA gave a section: true when the file went on past the part that
// is read (its first 1 MiB, on systems without the profile functions) inside one of the
// section's lines, which then arrived cut short; Windows' own functions read files whole.
bool AfxProfileSectionWasCutShort();
