// The About box: its system-menu entry, the commands that open it, and every way of closing it,
// after which the main dialog is as it was.
#include "ClosingWays.h"
#include "DialogSession.h"

namespace {

class AboutBoxTest : public DialogSession {
protected:
    // What the user sees of the main dialog, to compare before and after the box.
    struct MainState {
        std::vector<std::string> entries;
        int selection;
        std::string winner;
        bool spinEnabled;
        bool operator==(const MainState&) const = default;
    };
    static MainState Look(Driver& driver) {
        return {driver.ListEntries(IDC_RESTAURANT_LIST), driver.ListSelection(IDC_RESTAURANT_LIST),
                driver.Text(IDC_WINNER), driver.IsEnabled(IDC_SPIN)};
    }
};

// After the separator, the Fair Picks entry, then About, the last.
TEST_F(AboutBoxTest, TheSystemMenuEndsWithASeparatorAndTheAboutEntry) {
    RunMainDialog([&](Driver& driver) {
        std::vector<Driver::MenuItem> menu = driver.SystemMenu();
        ASSERT_GE(menu.size(), 4u);
        EXPECT_TRUE(menu[menu.size() - 3].separator);
        EXPECT_EQ(menu[menu.size() - 2].id, static_cast<UINT>(IDM_FAIRPICKS));
        EXPECT_FALSE(menu.back().separator);
        EXPECT_EQ(menu.back().id, static_cast<UINT>(IDM_ABOUTBOX));
        EXPECT_EQ(menu.back().text, "&About Tablespin...");
        bool hasClose = std::any_of(menu.begin(), menu.end(), [](const Driver::MenuItem& item) {
            return !item.separator && item.id == SC_CLOSE;
        });
        EXPECT_TRUE(hasClose);
    });
}

TEST_F(AboutBoxTest, TheEntryOpensTheBoxWithTheFocusOnOk) {
    RunMainDialog([&](Driver& driver) {
        bool opened = false;
        driver.WhenDialogOpens([&](Driver& about) {
            opened = true;
            EXPECT_EQ(about.WindowTitle(), "About Tablespin");
            EXPECT_EQ(about.FocusedControl(), IDOK);
            EXPECT_TRUE(about.IsDialogOpen(IDD_TABLESPIN_DIALOG));
        });
        driver.ChooseSystemMenuItem(IDM_ABOUTBOX);
        EXPECT_TRUE(opened);
    });
}

// The platform keeps the low four bits of system commands: 0x0010 to 0x001F all mean About;
// 0x0020 is the Fair Picks entry's.
TEST_F(AboutBoxTest, CommandsWhoseLowBitsDifferOpenItAndTheNextDoesNot) {
    RunMainDialog([&](Driver& driver) {
        for (UINT command = 0x0010; command <= 0x001F; ++command) {
            bool opened = false;
            driver.WhenDialogOpens([&](Driver&) { opened = true; });
            driver.SendSysCommand(command);
            EXPECT_TRUE(opened) << "command " << command;
        }
        bool fairPicks = false;
        driver.WhenDialogOpens([&](Driver& opened) { fairPicks = opened.IsDialogOpen(IDD_FAIRPICKS); });
        driver.SendSysCommand(0x0020);
        EXPECT_TRUE(fairPicks);
        // No script is queued: a box opening now fails the test.
        driver.SendSysCommand(0x0030);
        EXPECT_FALSE(driver.IsDialogOpen(IDD_ABOUTBOX));
        EXPECT_TRUE(MainDialogOpen(driver));
    });
}

class AboutCloseTest : public AboutBoxTest, public testing::WithParamInterface<ClosingWay> {};

TEST_P(AboutCloseTest, ReturnsToTheMainDialogWithNothingChanged) {
    StoreList("Zeta,alpha,Beta");
    RunMainDialog([&](Driver& driver) {
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 2);
        MainState before = Look(driver);
        for (int opening = 0; opening < 2; ++opening) {  // afresh each time
            bool closedByItself = false;
            driver.WhenDialogOpens([&](Driver& about) {
                Close(about, GetParam());
                closedByItself = !about.IsDialogOpen(IDD_ABOUTBOX);
            });
            driver.ChooseSystemMenuItem(IDM_ABOUTBOX);
            EXPECT_TRUE(closedByItself) << "opening " << opening;
            EXPECT_TRUE(MainDialogOpen(driver));
            EXPECT_TRUE(Look(driver) == before);
        }
        // The box changed nothing: quitting asks no question.
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutCloseTest,
                         testing::Values(ClosingWay::OkButton, ClosingWay::Enter, ClosingWay::Escape,
                                         ClosingWay::CloseBox, ClosingWay::AltF4, ClosingWay::SystemMenuClose),
                         ClosingWayName);

}  // namespace
