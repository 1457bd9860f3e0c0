// Why the list file's profile function failed, in the system's own words.
#pragma once

#include "CString.h"

// The system's text for the error that the last profile function to fail left behind
// (GetLastError on Windows, errno elsewhere): "Access is denied", "Permission denied",
// "No space left on device". No full stop or line end at the end. Call it right after the
// failed call, before anything else can replace the error.
CString AfxGetProfileErrorText();
