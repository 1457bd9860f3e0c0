// A screen reader's press action on a button during a spin (through the button's accessible
// interface, as AT-SPI's DoAction reaches it): the press waits for the spin, and neither its
// command nor the check box's check state changes anything under it. (Qt gives a pressed check
// box the focus at once, as a click does; the Final test counts that focus.) The Windows
// counterpart is win32/SentCommandTest.cpp.
#include "BusySystem.h"
#include "DialogSession.h"

#include "app/fw/qt/QtDialogWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <chrono>

namespace {
class AssistivePressTest : public DialogSession {
protected:
    void SetUp() override {
        DialogSession::SetUp();
        StoreList("a,b,c");
        busy.randValues = {70 - 33, 8, 75 - 33, 8};  // 28 steps (10322 ms), then 28 (11058 ms)
    }

    // Presses the control as an assistive tool does, then waits in the spin's own pauses for
    // longer than the button's delayed click.
    void PressDuringPause(Driver& driver, int controlId) {
        auto* window = QtDialogWindow::FromWidget(reinterpret_cast<QWidget*>(driver.Dialog().m_hWnd));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window->Control(controlId));
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until)
            busy.BindingSleep(5);
    }

    // The held press clicks at its timer's next turn, once the spin is over.
    static void LetThePressCome() { QTest::qWait(300); }

    BusySystem busy;
};

TEST_F(AssistivePressTest, APressOnSpinRunsAfterTheSpin) {
    RunMainDialog([&](Driver& driver) {
        busy.duringPause = [&] { PressDuringPause(driver, IDC_SPIN); };
        driver.Click(IDC_SPIN);
        LetThePressCome();
        const std::vector<DWORD> pauses = busy.Sleeps();
        ASSERT_EQ(pauses.size(), 56u);
        EXPECT_EQ(SumOfPauses(pauses, 0, 28), 10322u) << "the first spin ran undisturbed to its end";
        EXPECT_EQ(SumOfPauses(pauses, 28, 56), 11058u);
    });
}

TEST_F(AssistivePressTest, APressOnFinalWaitsForTheSpin) {
    bool checkedDuringSpin = true;
    RunMainDialog([&](Driver& driver) {
        busy.duringPause = [&] {
            PressDuringPause(driver, IDC_FINAL);
            checkedDuringSpin = driver.IsChecked(IDC_FINAL);
        };
        driver.Click(IDC_SPIN);
        LetThePressCome();
        EXPECT_EQ(busy.Sleeps().size(), 28u);
        EXPECT_FALSE(checkedDuringSpin);
        EXPECT_TRUE(driver.IsChecked(IDC_FINAL));
    });
}
}  // namespace
