// Telling a screen reader, once and politely, what a command just changed where the focus does
// not show it (a name added to or removed from the list). Each binding has its own
// (qt/Announcement.cpp, win32/Announcement.cpp, null/Announcement.cpp).
#pragma once

#include "CString.h"

class CWnd;

// Has assistive technology speak `text` once, on behalf of the control `pAbout`, whose dialog
// owns the announcement. The same text twice in a row is spoken twice.
void AfxAnnounce(CWnd* pAbout, const CString& text);
