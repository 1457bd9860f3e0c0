// Why the list file's profile function failed, in the system's own words.
#pragma once

#include "CString.h"

// The system's text for the error that the last profile write to fail left behind (errno,
// where the framework's writer leaves its reason on every system): "Permission denied",
// "No space left on device". No full stop or line end at the end. Call it right after the
// failed call, before anything else can replace the error.
CString AfxGetProfileErrorText();
