// The Win32 binding's wait cursor: the system's own for the object's life, then the cursor as
// it was.
#include "Win32Platform.h"

#include "CWaitCursor.h"

#include <gtest/gtest.h>

namespace {
TEST(Win32WaitCursor, ShowsTheSystemsWaitCursorWhileItLivesAndPutsTheOldOneBack) {
    HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
    ::SetCursor(arrow);
    {
        CWaitCursor waiting;
        EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_WAIT));
    }
    EXPECT_EQ(::GetCursor(), arrow);
}
}  // namespace
