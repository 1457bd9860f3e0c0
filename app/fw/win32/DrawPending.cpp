// AfxDrawPendingNow on Win32: the system's controls draw as they change (LB_SETCURSEL draws at
// once), so nothing is pending.
#include "DrawPending.h"

void AfxDrawPendingNow() {}
