// The Qt binding's wait cursor: over the program's windows for the object's life, nested, and
// the cursor as it was afterwards.
#include "CWaitCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include <optional>

namespace {
std::optional<Qt::CursorShape> OverrideShape() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? std::optional<Qt::CursorShape>(cursor->shape()) : std::nullopt;
}

TEST(QtWaitCursor, ShowsTheWaitCursorWhileItLivesAndPutsTheOldOneBack) {
    ASSERT_FALSE(OverrideShape());
    {
        CWaitCursor waiting;
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        {
            CWaitCursor again;
            EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
        }
        EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    }
    EXPECT_FALSE(OverrideShape());
}
}  // namespace
