// AfxAnnounce on Win32: nothing is spoken; the Windows program's controls are Windows' own, and
// a screen reader reads the list box as it changes.
#include "Announcement.h"

void AfxAnnounce(CWnd*, const CString&) {}
