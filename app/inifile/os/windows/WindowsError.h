// The system's errors as the INI store's results: the error number that RewriteFile's contract
// gives (errno's values), Windows' own code beside it, and Windows' own words for it
// (FormatMessageW), so that a reason reads as every other program on the system says it.
#pragma once

#include "StoreStatus.h"

#include <string>

#include <windows.h>

namespace os {

// The error number the store's contracts give for a Windows error (EIO for the others).
int ErrnoOf(DWORD error);
// Windows' message for error in the user's language, as UTF-8 with no line end or full stop at
// its end; empty where the system has none.
std::string MessageOf(DWORD error);
// The failure a Windows error is: its error number, its code, and Windows' words (the C
// library's for its number where Windows has none).
ini::Status FailureOf(DWORD error);

}  // namespace os
