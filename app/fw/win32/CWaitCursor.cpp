// CWaitCursor on Win32: the system's wait cursor. The thread takes no messages while it waits,
// so no WM_SETCURSOR puts the class cursor back meanwhile.
#include "Win32Platform.h"

#include "CWaitCursor.h"

CWaitCursor::CWaitCursor() { m_hPrevious = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT)); }

CWaitCursor::~CWaitCursor() { ::SetCursor(m_hPrevious); }
