// The one way the Win32 binding includes <windows.h>: before the framework's headers, and with
// the macros undone that would otherwise rename the framework's own member functions
// (CWnd::MessageBox, CString::LoadString, ...) in this binding's files only.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef STRICT
#define STRICT
#endif
#include <windows.h>

#undef AppendMenu
#undef GetWindowText
#undef GetWindowTextLength
#undef LoadIcon
#undef LoadString
#undef MessageBox
#undef PostMessage
#undef SendMessage
#undef SetWindowText

#include "Afx.h"
