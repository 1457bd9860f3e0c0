// CWaitCursor: the wait cursor over the program's windows for the object's life, as MFC's:
// shown while the program waits for something outside it (another copy's save). Each binding
// implements it (qt/CWaitCursor.cpp, win32/CWaitCursor.cpp); objects nest.
#pragma once

#include "Afx.h"

class CWaitCursor {
public:
    // Shows the wait cursor at once, before the wait begins.
    CWaitCursor();
    // The cursor as it was.
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    [[maybe_unused]] HCURSOR m_hPrevious = nullptr;  // Win32: the cursor it replaced (unused elsewhere)
};
