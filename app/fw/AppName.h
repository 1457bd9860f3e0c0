// The names the framework takes from the executable's path.
#pragma once

#include "CString.h"

// The application-name rule: the executable's file name without its extension, in the case
// the path was reported in. The extension's dot is looked for in the file name only, and
// a file name without a dot is used whole.
CString AfxAppNameFromModulePath(LPCSTR lpszModulePath);
// The help file: the executable's path with ".HLP" in place of its extension (added if none).
CString AfxHelpPathFromModulePath(LPCSTR lpszModulePath);
