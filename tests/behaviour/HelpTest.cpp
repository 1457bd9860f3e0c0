// F1: the help engine on the executable's help file, with the context of the dialog that has the
// focus; nothing with Shift, Ctrl or Alt held; a message when the engine cannot be started.
#include "DialogSession.h"

namespace {

class HelpTest : public DialogSession {
protected:
    const std::string kHelpFile = std::string(kTestModulePath) + ".HLP";
};

TEST_F(HelpTest, F1InEachDialogGivesItsOwnContext) {
    RunMainDialog([&](Driver& driver) {
        driver.PressKey(KeyF1);
        driver.Click(IDC_NEW_RESTAURANT);  // also with the focus in the edit box
        driver.PressKey(KeyF1);
        driver.WhenDialogOpens([](Driver& about) { about.PressKey(KeyF1); });
        driver.ChooseSystemMenuItem(IDM_ABOUTBOX);
    });
    const ULONG_PTR mainContext = HID_BASE_RESOURCE + IDD_TABLESPIN_DIALOG;
    const ULONG_PTR aboutContext = HID_BASE_RESOURCE + IDD_ABOUTBOX;
    ASSERT_EQ(kernel.helpCalls.size(), 3u);
    const ULONG_PTR expected[] = {mainContext, mainContext, aboutContext};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kernel.helpCalls[i].path, kHelpFile);
        EXPECT_EQ(kernel.helpCalls[i].command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(kernel.helpCalls[i].data, expected[i]) << "call " << i;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HelpTest, F1WithAModifierDoesNothing) {
    RunMainDialog([&](Driver& driver) {
        for (unsigned modifier : {ModShift, ModCtrl, ModAlt})
            driver.PressKey(KeyF1, modifier);
        EXPECT_TRUE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(kernel.helpCalls.empty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(HelpTest, AHelpEngineThatCannotStartIsReported) {
    kernel.helpResult = FALSE;
    RunMainDialog([&](Driver& driver) {
        driver.PressKey(KeyF1);
        EXPECT_TRUE(MainDialogOpen(driver));
    });
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Failed to launch help.");
    EXPECT_EQ(boxes.shown[0].caption, "tablespin");
    EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

}  // namespace
