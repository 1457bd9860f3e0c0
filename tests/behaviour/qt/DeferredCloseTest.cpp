// The Qt binding's Sleep keeps the window alive, so the window manager's close request can arrive
// in the middle of a spin: it must wait until the spin has ended, then close as usual, never
// entering the quit path inside the spin. (On Windows no message is handled during Sleep at all.)
#include "DialogSession.h"

namespace {

// Asks to close the window, once, during the spin's first pause.
class CloseDuringSpinKernel : public RecordingKernel {
public:
    void Sleep(DWORD dwMilliseconds) override {
        RecordingKernel::Sleep(dwMilliseconds);
        if (Sleeps().size() != 1)
            return;
        Driver::Get().ClickCloseBox();
        openAfterRequest = Driver::Get().IsDialogOpen(IDD_TABLESPIN_DIALOG);
        boxesDuringSpin = questions->shown.size();
    }

    RecordingMessageBoxes* questions = nullptr;
    bool openAfterRequest = false;
    std::size_t boxesDuringSpin = 0;
};

class DeferredCloseTest : public BasicDialogSession<CloseDuringSpinKernel> {
protected:
    void SetUp() override {
        BasicDialogSession::SetUp();
        kernel.questions = &boxes;
        StoreList("a,b,c");
        kernel.randValues = {70 - 33, 8};  // start delay 70 ms, factor 1.10: 28 steps
    }
};

TEST_F(DeferredCloseTest, ACloseRequestDuringASpinClosesAfterIt) {
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_SPIN);
        EXPECT_TRUE(kernel.openAfterRequest);
        EXPECT_EQ(kernel.Sleeps().size(), 28u);  // the spin ran to its end
        EXPECT_FALSE(driver.IsDialogOpen(IDD_TABLESPIN_DIALOG));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DeferredCloseTest, AfterAChangeTheQuestionComesOnceTheSpinHasEnded) {
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_NEW_RESTAURANT);
        driver.Type("d");
        driver.Click(IDC_ADD);
        boxes.AnswerNext(IDNO);
        driver.Click(IDC_SPIN);
        EXPECT_EQ(kernel.boxesDuringSpin, 0u);
        EXPECT_EQ(kernel.Sleeps().size(), 28u);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "Decision Time");
        EXPECT_FALSE(driver.IsDialogOpen(IDD_TABLESPIN_DIALOG));
    });
}

}  // namespace
