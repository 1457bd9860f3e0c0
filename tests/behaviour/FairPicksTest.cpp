// The Fair Picks dialog: its system-menu entry, what it shows of the list file's section, what
// OK writes (the section alone, at once) and what Cancel leaves, its keys and its help context.
#include "FairPicks.h"
#include "ClosingWays.h"
#include "DialogSession.h"

namespace {

class FairPicksTest : public DialogSession {
protected:
    // What the dialog shows.
    struct Shown {
        bool skip;
        std::string days;
        bool daysEnabled;
        std::vector<std::string> places;
        std::vector<bool> out;
        std::vector<std::string> recent;
    };
    static Shown Look(Driver& dialog) {
        return {dialog.IsChecked(IDC_SKIP_RECENT), dialog.Text(IDC_SKIP_DAYS),
                dialog.IsEnabled(IDC_SKIP_DAYS),   dialog.ListEntries(IDC_OUT_TODAY),
                dialog.ListChecks(IDC_OUT_TODAY),  dialog.ListEntries(IDC_RECENT_PICKS)};
    }
    // Runs script in the Fair Picks dialog, opened from the main dialog's system menu; false
    // when it did not open.
    static bool InFairPicks(Driver& driver, const Driver::Script& script) {
        bool opened = false;
        driver.WhenDialogOpens([&](Driver& dialog) {
            opened = dialog.IsDialogOpen(IDD_FAIRPICKS);
            script(dialog);
        });
        driver.ChooseSystemMenuItem(IDM_FAIRPICKS);
        return opened;
    }
    // The main dialog, then the Fair Picks dialog with script; what it showed comes back.
    Shown LookAtFairPicks(const Driver::Script& before = [](Driver&) {}) {
        Shown shown{};
        RunMainDialog([&](Driver& driver) {
            before(driver);
            EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) { shown = Look(dialog); }));
        });
        return shown;
    }
    // The day `days` before today, as the section has it.
    std::string Day(int days = 0) { return LocalDay(kernel.time() - days * 86400); }
    void StoreListAndSection(const std::string& items, const std::string& section) {
        dir.Write("tablespin.ini", "[Restaurants]\nItems=" + items + "\n\n[Fair Picks]\n" + section);
    }
    // Toggles an entry's box from the keyboard, as a user reaches it.
    static void ToggleOut(Driver& dialog, int index) {
        dialog.ClickListEntry(IDC_OUT_TODAY, index);
        dialog.PressKey(KeySpace);
    }
};

TEST_F(FairPicksTest, TheEntryStandsBeforeAboutAndOpensTheDialogOnTheCheckBox) {
    RunMainDialog([&](Driver& driver) {
        std::vector<Driver::MenuItem> menu = driver.SystemMenu();
        ASSERT_GE(menu.size(), 4u);
        EXPECT_TRUE(menu[menu.size() - 3].separator);
        EXPECT_EQ(menu[menu.size() - 2].id, static_cast<UINT>(IDM_FAIRPICKS));
        EXPECT_EQ(menu[menu.size() - 2].text, "Fair Picks...");
        EXPECT_EQ(menu.back().id, static_cast<UINT>(IDM_ABOUTBOX));
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            EXPECT_EQ(dialog.WindowTitle(), "Fair Picks");
            EXPECT_EQ(dialog.FocusedControl(), IDC_SKIP_RECENT);
        }));
        EXPECT_TRUE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FairPicksTest, AFileWithoutTheSectionShowsSkippingOffAtFiveDaysAndNoPicks) {
    StoreList("Deli,Taqueria");
    Shown shown = LookAtFairPicks();
    EXPECT_FALSE(shown.skip);
    EXPECT_EQ(shown.days, std::to_string(kFirstSkipDays));
    EXPECT_FALSE(shown.daysEnabled);
    EXPECT_EQ(shown.places, (std::vector<std::string>{"Deli", "Taqueria"}));
    EXPECT_EQ(shown.out, (std::vector<bool>{false, false}));
    EXPECT_TRUE(shown.recent.empty());
}

// The places as the main list has them now, its unsaved add included; out only for today.
TEST_F(FairPicksTest, ShowsTheSkipTodaysOutsAndTheRecentPicksNewestFirst) {
    StoreListAndSection("Zeta,Deli,Taqueria", "Skip=3\nPicks=" + Day(20) + " Zeta," + Day(1) + " Deli," + Day() +
                                                  " Taqueria\nOut=" + Day(1) + " Zeta," + Day() + " Deli\n");
    Shown shown = LookAtFairPicks([](Driver& driver) { AddName(driver, "Bistro"); });
    EXPECT_TRUE(shown.skip);
    EXPECT_EQ(shown.days, "3");
    EXPECT_TRUE(shown.daysEnabled);
    EXPECT_EQ(shown.places, (std::vector<std::string>{"Bistro", "Zeta", "Deli", "Taqueria"}));
    EXPECT_EQ(shown.out, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(shown.recent, (std::vector<std::string>{Day() + " Taqueria", Day(1) + " Deli", Day(20) + " Zeta"}));
}

class FairPicksOkTest : public FairPicksTest, public testing::WithParamInterface<ClosingWay> {};

// OK writes the section at once, without a question; the list's unsaved add stays unsaved.
TEST_P(FairPicksOkTest, WritesTheChoicesAndOnlyThem) {
    StoreList("Deli,Taqueria");
    RunMainDialog([&](Driver& driver) {
        AddName(driver, "Bistro");
        EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);
            EXPECT_TRUE(dialog.IsEnabled(IDC_SKIP_DAYS));
            ToggleOut(dialog, 2);
            Close(dialog, GetParam());
            EXPECT_FALSE(dialog.IsDialogOpen(IDD_FAIRPICKS));
        }));
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(StoredLine(), "Items=Deli,Taqueria");
        EXPECT_NE(ListFileBytes().find("[Fair Picks]"), std::string::npos);
        EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) {
            Shown shown = Look(dialog);
            EXPECT_TRUE(shown.skip);
            EXPECT_EQ(shown.days, std::to_string(kFirstSkipDays));
            EXPECT_EQ(shown.out, (std::vector<bool>{false, false, true}));
        }));
        boxes.AnswerNext(IDNO);
        driver.Click(IDCANCEL);  // the add still waits for the question
    });
    ExpectOneBox(boxes, "Save Changes to Restaurant List ?", "Decision Time");
    EXPECT_EQ(StoredLine(), "Items=Deli,Taqueria");
}

INSTANTIATE_TEST_SUITE_P(Ways, FairPicksOkTest, testing::Values(ClosingWay::OkButton, ClosingWay::Enter),
                         ClosingWayName);

class FairPicksCancelTest : public FairPicksTest, public testing::WithParamInterface<ClosingWay> {};

TEST_P(FairPicksCancelTest, WritesNothing) {
    StoreListAndSection("Deli,Taqueria", "Skip=2\nOut=" + Day() + " Deli\n");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);
            ToggleOut(dialog, 0);
            ToggleOut(dialog, 1);
            Close(dialog, GetParam());
            EXPECT_FALSE(dialog.IsDialogOpen(IDD_FAIRPICKS));
        }));
        EXPECT_TRUE(MainDialogOpen(driver));
    });
    EXPECT_EQ(ListFileBytes(), before);
    EXPECT_TRUE(boxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, FairPicksCancelTest,
                         testing::Values(ClosingWay::QuitButton, ClosingWay::Escape, ClosingWay::CloseBox,
                                         ClosingWay::AltF4),
                         ClosingWayName);

// A section that cannot be written is told, owned by the dialog, which stays open with the
// choices; Cancel then closes it.
TEST_F(FairPicksTest, ASectionNotWrittenKeepsTheDialogOpen) {
    g_strIniPath = (dir.Path() / "gone" / "tablespin.ini").string().c_str();
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);
            dialog.Click(IDOK);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].caption, "Fair Picks Not Saved");
            EXPECT_TRUE(boxes.shown[0].owned);
            EXPECT_TRUE(dialog.IsDialogOpen(IDD_FAIRPICKS));
            EXPECT_TRUE(dialog.IsChecked(IDC_SKIP_RECENT));
            dialog.PressKey(KeyEscape);
            EXPECT_FALSE(dialog.IsDialogOpen(IDD_FAIRPICKS));
        }));
    });
}

// OK with nothing changed writes nothing: a file without the section keeps its bytes.
TEST_F(FairPicksTest, OkWithNothingChangedLeavesTheFileAsItWas) {
    StoreList("Deli,Taqueria");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            ToggleOut(dialog, 1);
            ToggleOut(dialog, 1);
            dialog.Click(IDOK);
        }));
    });
    EXPECT_EQ(ListFileBytes(), before);
}

// A number of days the section keeps no picks for is refused; the dialog stays open.
TEST_F(FairPicksTest, DaysOutsideOneToSixtyAreRefused) {
    StoreList("Deli,Taqueria");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [&](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);
            for (const char* days : {"0", "61"}) {
                dialog.Click(IDC_SKIP_DAYS);
                dialog.PressKey(KeyEnd);
                for (int i = 0; i < 3; ++i)
                    dialog.PressKey(KeyBackspace);
                dialog.Type(days);
                dialog.Click(IDOK);
                EXPECT_TRUE(dialog.IsDialogOpen(IDD_FAIRPICKS)) << days;
                ExpectOneBox(boxes, "Enter a number of days from 1 to 60.", "Fair Picks");
                EXPECT_EQ(dialog.FocusedControl(), IDC_SKIP_DAYS);
            }
        }));
    });
    EXPECT_EQ(ListFileBytes(), before);
}

TEST_F(FairPicksTest, TheDaysBoxTakesOnlyDigits) {
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);
            dialog.Click(IDC_SKIP_DAYS);
            dialog.PressKey(KeyEnd);
            dialog.Type("1x-");
            EXPECT_EQ(dialog.Text(IDC_SKIP_DAYS), std::to_string(kFirstSkipDays) + "1");
        }));
    });
}

// A number the file holds stands, whatever it is: OK with it changed nothing.
TEST_F(FairPicksTest, DaysBeyondSixtyReadFromTheFileStand) {
    StoreListAndSection("Deli,Taqueria", "Skip=90\n");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            EXPECT_EQ(dialog.Text(IDC_SKIP_DAYS), "90");
            dialog.Click(IDOK);
            EXPECT_FALSE(dialog.IsDialogOpen(IDD_FAIRPICKS));
        }));
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ListFileBytes(), before);
}

// Each label's mnemonic leads to its control; the check box's toggles it.
TEST_F(FairPicksTest, MnemonicsReachEveryControl) {
    StoreList("Deli,Taqueria");
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            dialog.PressKey('S', ModAlt);
            EXPECT_TRUE(dialog.IsChecked(IDC_SKIP_RECENT));
            EXPECT_TRUE(dialog.IsEnabled(IDC_SKIP_DAYS));
            const std::pair<unsigned, int> keys[] = {
                {'D', IDC_SKIP_DAYS}, {'O', IDC_OUT_TODAY}, {'R', IDC_RECENT_PICKS}, {'D', IDC_SKIP_DAYS}};
            for (auto [key, control] : keys) {
                dialog.PressKey(key, ModAlt);
                EXPECT_EQ(dialog.FocusedControl(), control) << static_cast<char>(key);
            }
        }));
    });
}

// Reached from the keyboard, the list has its first place ready for Space, before any arrow key.
TEST_F(FairPicksTest, SpaceInTheListChecksTheFirstPlaceAtFirst) {
    StoreList("Deli,Taqueria");
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            dialog.PressKey('O', ModAlt);
            dialog.PressKey(KeySpace);
            EXPECT_EQ(dialog.ListChecks(IDC_OUT_TODAY), (std::vector<bool>{true, false}));
        }));
    });
}

TEST_F(FairPicksTest, TabVisitsTheControlsInOrder) {
    StoreList("Deli,Taqueria");
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            dialog.Click(IDC_SKIP_RECENT);  // the days box takes part once skipping is on
            const int order[] = {IDC_SKIP_DAYS, IDC_OUT_TODAY, IDC_RECENT_PICKS, IDOK, IDCANCEL, IDC_SKIP_RECENT};
            for (int control : order) {
                dialog.PressKey(KeyTab);
                EXPECT_EQ(dialog.FocusedControl(), control);
            }
        }));
    });
}

TEST_F(FairPicksTest, F1GivesTheDialogsOwnContext) {
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(InFairPicks(driver, [](Driver& dialog) {
            dialog.PressKey(KeyF1);
            dialog.PressKey('O', ModAlt);  // also from the check list
            dialog.PressKey(KeyF1);
        }));
    });
    ASSERT_EQ(kernel.helpCalls.size(), 2u);
    for (const auto& call : kernel.helpCalls) {
        EXPECT_EQ(call.command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(call.data, static_cast<ULONG_PTR>(HID_BASE_RESOURCE + IDD_FAIRPICKS));
    }
}

}  // namespace
