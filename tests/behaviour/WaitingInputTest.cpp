// Input that arrives while the main dialog is busy. A spin handles none of it: keys, clicks and
// close requests wait in the queue and are handled once the spin has ended, in the order they
// came. And the quit question has no owner, so the main window stays usable while it is open: a
// second Quit asks again, and No to that one closes the window under the first.
#include "BusySystem.h"
#include "DialogSession.h"

namespace {
class WaitingInputTest : public DialogSession {
protected:
    void SetUp() override {
        DialogSession::SetUp();
        StoreList("a,b,c");
        busy.randValues = {70 - 33, 8, 75 - 33, 8};  // 28 steps (10322 ms), then 28 (11058 ms)
    }

    BusySystem busy;  // over the session's kernel
};

TEST_F(WaitingInputTest, KeysPressedDuringASpinAreHandledAfterItInTheirOrder) {
    std::string typedDuringSpin = "?";
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_NEW_RESTAURANT);  // Enter in the edit box spins; letters are typed
        busy.duringPause = [&] {
            driver.QueueKey('X');
            driver.QueueKey('Y');
            driver.QueueKey(KeyEnter);
            typedDuringSpin = driver.Text(IDC_NEW_RESTAURANT);
        };
        driver.PressKey(KeyEnter);
        const std::vector<DWORD> pauses = busy.Sleeps();
        ASSERT_EQ(pauses.size(), 56u) << "the Enter pressed during the spin spins once more, afterwards";
        EXPECT_EQ(SumOfPauses(pauses, 0, 28), 10322u) << "the first spin ran undisturbed to its end";
        EXPECT_EQ(SumOfPauses(pauses, 28, 56), 11058u);
        EXPECT_EQ(typedDuringSpin, "");
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "xy");
        EXPECT_EQ(driver.Text(IDC_WINNER), "a") << "28 steps from the first spin's winner, entry 0 (27 % 3)";
    });
}

// A click on Final during the spin comes after the spin's Final test: Spin stays enabled.
TEST_F(WaitingInputTest, AClickDuringASpinIsHandledAfterIt) {
    bool checkedDuringSpin = true;
    RunMainDialog([&](Driver& driver) {
        busy.duringPause = [&] {
            driver.QueueClick(IDC_FINAL);
            checkedDuringSpin = driver.IsChecked(IDC_FINAL);
        };
        driver.Click(IDC_SPIN);
        EXPECT_EQ(busy.Sleeps().size(), 28u);
        EXPECT_FALSE(checkedDuringSpin);
        EXPECT_TRUE(driver.IsChecked(IDC_FINAL));
        EXPECT_TRUE(driver.IsEnabled(IDC_SPIN));
        EXPECT_EQ(driver.Text(IDC_WINNER), "a");
    });
}

// A message posted to the dialog during the spin (as the program posts its own, or another
// program does) is handled after it: a posted Spin starts the second spin only once the first
// has ended, and a posted Add leaves the list as the spin counted it.
TEST_F(WaitingInputTest, AMessagePostedDuringASpinIsHandledAfterIt) {
    for (int posted : {IDC_SPIN, IDC_ADD}) {
        SCOPED_TRACE(posted == IDC_SPIN ? "Spin" : "Add");
        busy.randValues = {70 - 33, 8, 75 - 33, 8};
        busy.calls.clear();
        std::size_t entriesDuringSpin = 0;
        RunMainDialog([&](Driver& driver) {
            driver.Click(IDC_NEW_RESTAURANT);
            driver.Type("d");
            busy.duringPause = [&] {
                driver.Dialog().PostMessage(WM_COMMAND, MakeCommandWParam(static_cast<UINT>(posted), BN_CLICKED), 0);
                busy.BindingSleep(1);
                entriesDuringSpin = driver.ListEntries(IDC_RESTAURANT_LIST).size();
            };
            driver.Click(IDC_SPIN);
            const std::vector<DWORD> pauses = busy.Sleeps();
            EXPECT_EQ(entriesDuringSpin, 3u);
            if (posted == IDC_SPIN) {
                ASSERT_EQ(pauses.size(), 56u);
                EXPECT_EQ(SumOfPauses(pauses, 0, 28), 10322u) << "the first spin ran undisturbed to its end";
                EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST).size(), 3u);
            } else {
                EXPECT_EQ(pauses.size(), 28u);
                EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (std::vector<std::string>{"a", "b", "c", "d"}));
            }
            EXPECT_EQ(driver.Text(IDC_WINNER), "a");
        });
    }
}

// The close request waits for the spin, then takes the quit path: asking first after a change.
TEST_F(WaitingInputTest, ACloseRequestDuringASpinClosesTheWindowAfterIt) {
    for (bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "after a change" : "unchanged");
        boxes.shown.clear();
        busy.randValues = {70 - 33, 8};
        busy.calls.clear();
        bool openDuringSpin = false;
        std::size_t boxesDuringSpin = 99;
        RunMainDialog([&](Driver& driver) {
            if (changed) {
                AddName(driver, "d");
                boxes.AnswerNext(IDNO);
            }
            busy.duringPause = [&] {
                driver.QueueCloseRequest();
                openDuringSpin = MainDialogOpen(driver);
                boxesDuringSpin = boxes.shown.size();
            };
            driver.Click(IDC_SPIN);
            EXPECT_EQ(busy.Sleeps().size(), 28u) << "the spin ran to its end";
            EXPECT_TRUE(openDuringSpin);
            EXPECT_EQ(boxesDuringSpin, 0u);
            EXPECT_FALSE(MainDialogOpen(driver));
        });
        ASSERT_EQ(boxes.shown.size(), changed ? 1u : 0u);
        if (changed) {
            EXPECT_EQ(boxes.shown[0].caption, "Decision Time");
        }
    }
}

// As the dialog manager has it: the inner No ends the dialog at once; the first question stays
// open, and its Yes then saves the list all the same.
TEST_F(WaitingInputTest, ASecondQuitWhileTheQuestionIsOpenClosesTheWindowOnNo) {
    bool openAfterInnerNo = true;
    RunMainDialog([&](Driver& driver) {
        AddName(driver, "d");
        boxes.AnswerNext(IDNO);   // the inner question, answered first
        boxes.AnswerNext(IDYES);  // then the first one
        boxes.WhileNextIsOpen([&] {
            EXPECT_TRUE(driver.IsEnabled(IDCANCEL)) << "the question has no owner: the window stays usable";
            driver.Click(IDCANCEL);
            openAfterInnerNo = MainDialogOpen(driver);
        });
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].caption, "Decision Time");
    EXPECT_FALSE(boxes.shown[1].owned);
    EXPECT_FALSE(openAfterInnerNo);
    EXPECT_EQ(StoredLine(), "Items=a,b,c,d");
}
}  // namespace
