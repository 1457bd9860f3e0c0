// The spin as a user starts it, by a click on Spin or by Enter: its pauses and tones (recorded,
// not slept or played), the highlight that runs down the list, the winner, the refusals of short
// lists and the Final box. The random numbers are fed: for a start delay d and a factor
// 1.02 + 0.01 r the spin draws d - 33 and r.
#include "DialogSession.h"
#include "FairPicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {
// Also notes what the user sees during each pause: the highlighted entry and the winner field.
class SpinSystem : public RecordingSystem {
public:
    void Sleep(DWORD dwMilliseconds) override {
        RecordingSystem::Sleep(dwMilliseconds);
        selections.push_back(Driver::Get().ListSelection(IDC_RESTAURANT_LIST));
        winnerFields.push_back(Driver::Get().Text(IDC_WINNER));
    }

    std::vector<int> selections;
    std::vector<std::string> winnerFields;
};

enum class StartBy { Click, Enter };

// What one spin did.
struct SpinRun {
    std::vector<DWORD> pauses;
    std::vector<DWORD> tones;
    std::vector<int> selections;  // the highlighted entry during each pause
    bool tenMsToneBeforeEachPause = false;
    bool fieldBlankThroughout = false;
    int randDrawn = 0;
    std::string winnerField;
    int selectionAfter = LB_ERR;

    DWORD PauseSum() const { return std::accumulate(pauses.begin(), pauses.end(), DWORD{0}); }
};

std::vector<std::string> Names(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back("Diner " + std::to_string(i));
    return names;
}

int RandForDelay(int startDelay) { return startDelay - 33; }

class SpinTest : public BasicDialogSession<SpinSystem> {
protected:
    // Runs the main dialog on a list file holding names (in this order); script acts inside it.
    void RunDialog(const std::vector<std::string>& names, const Driver::Script& script) {
        RunDialog(names, "", script);
    }
    // The same, with the text after the list in the file.
    void RunDialog(const std::vector<std::string>& names, const std::string& after, const Driver::Script& script) {
        std::string items;
        for (const std::string& name : names)
            items += (items.empty() ? "" : ",") + name;
        dir.Write("tablespin.ini", "[Restaurants]\r\nItems=" + items + "\r\n" + after);
        RunMainDialog(script);
    }

    // Feeds the spin its two random numbers, starts it and returns what it did.
    SpinRun Spin(Driver& driver, int randDelay, int randFactor, StartBy how = StartBy::Click) {
        kernel.calls.clear();
        kernel.selections.clear();
        kernel.winnerFields.clear();
        kernel.randValues = {randDelay, randFactor};
        int drawnBefore = kernel.randCalls;
        if (how == StartBy::Click)
            driver.Click(IDC_SPIN);
        else
            driver.PressKey(KeyEnter);
        return Record(driver, drawnBefore);
    }

private:
    SpinRun Record(Driver& driver, int drawnBefore) const {
        SpinRun run;
        run.pauses = kernel.Sleeps();
        run.tones = kernel.Tones();
        run.selections = kernel.selections;
        run.tenMsToneBeforeEachPause = kernel.calls.size() == 2 * run.pauses.size();
        for (std::size_t i = 0; run.tenMsToneBeforeEachPause && i < kernel.calls.size(); ++i) {
            const RecordingSystem::Call& call = kernel.calls[i];
            run.tenMsToneBeforeEachPause = i % 2 == 0 ? call.kind == RecordingSystem::Call::Beep && call.duration == 10
                                                      : call.kind == RecordingSystem::Call::Sleep;
        }
        run.fieldBlankThroughout = std::all_of(kernel.winnerFields.begin(), kernel.winnerFields.end(),
                                               [](const std::string& text) { return text == " "; });
        run.randDrawn = kernel.randCalls - drawnBefore;
        run.winnerField = driver.Text(IDC_WINNER);
        run.selectionAfter = driver.ListSelection(IDC_RESTAURANT_LIST);
        return run;
    }
};

// The highlight of each pause steps from start down the list to the next entry the spin may
// land on (eligible: those; empty: every entry), wrapping after the last entry; the entry of the
// last pause is the winner.
void ExpectWalk(const SpinRun& run, int start, const std::vector<std::string>& names,
                const std::vector<int>& eligible = {}) {
    std::vector<int> stops = eligible;
    if (stops.empty()) {
        stops.resize(names.size());
        std::iota(stops.begin(), stops.end(), 0);
    }
    const auto first = std::find(stops.begin(), stops.end(), start);
    ASSERT_NE(first, stops.end()) << "the start is one of the stops";
    ASSERT_FALSE(run.selections.empty());
    const std::size_t at = static_cast<std::size_t>(first - stops.begin());
    for (std::size_t i = 0; i < run.selections.size(); ++i)
        ASSERT_EQ(run.selections[i], stops[(at + i) % stops.size()]) << "pause " << i;
    int winner = stops[(at + run.pauses.size() - 1) % stops.size()];
    EXPECT_EQ(run.selectionAfter, winner);
    EXPECT_EQ(run.winnerField, names[static_cast<std::size_t>(winner)]);
}
}  // namespace

TEST_F(SpinTest, KnownStartCombinationsGiveTheirFigures) {
    struct Row {
        int randDelay, randFactor;  // as rand returns them
        std::size_t steps;
        DWORD pauseSum, firstTone, lastTone, lastPause;  // lastTone 0: not checked
    };
    const Row rows[] = {
        {RandForDelay(33), 0, 173, 50121, 1467, 503, 1017},  // the longest spin
        {RandForDelay(70), 8, 28, 10322, 1430, 583, 1009},   // the shortest
        {RandForDelay(75), 8, 28, 11058, 1425, 0, 1081},
        {RandForDelay(54), 4, 51, 17657, 1446, 0, 1054},
        {RandForDelay(42), 0, 160, 48797, 1458, 0, 1000},    // final delay 1000.61
        {RandForDelay(43), 8, 34, 11601, 1457, 501, 1099},   // the longest last pause
        {43 * 700 + RandForDelay(70), 9 * 3000 + 8, 28, 10322, 1430, 583, 1009},  // only remainders count
    };
    RunDialog(Names(3), [&](Driver& driver) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << "rand " << row.randDelay << ", " << row.randFactor);
            SpinRun run = Spin(driver, row.randDelay, row.randFactor);
            ASSERT_EQ(run.pauses.size(), row.steps);
            EXPECT_EQ(run.PauseSum(), row.pauseSum);
            EXPECT_EQ(run.pauses.back(), row.lastPause);
            EXPECT_TRUE(run.tenMsToneBeforeEachPause);
            EXPECT_EQ(run.tones.front(), row.firstTone);
            if (row.lastTone != 0) {
                EXPECT_EQ(run.tones.back(), row.lastTone);
            }
            EXPECT_EQ(run.randDrawn, 2);
        }
    });
}

// Over all 43 x 9 start combinations, each spin chained to the last: every spin keeps to the
// ranges of a spin's course, and together they reach each bound exactly.
TEST_F(SpinTest, EveryStartCombinationKeepsToTheCourseOfASpin) {
    const std::vector<std::string> names = Names(4);
    std::size_t fewestSteps = 1000, mostSteps = 0;
    DWORD shortest = 100000, longest = 0, shortestWithTones = 100000, longestWithTones = 0;
    DWORD lowFirstPause = 1000, highFirstPause = 0, lowLastPause = 2000, highLastPause = 0;
    DWORD highTone = 0, lowTone = 2000;
    RunDialog(names, [&](Driver& driver) {
        int start = 0;  // nothing selected: the top entry
        for (int delay = 33; delay <= 75 && !HasFailure(); ++delay) {
            for (int r = 0; r <= 8 && !HasFailure(); ++r) {
                SCOPED_TRACE(testing::Message() << "start delay " << delay << ", r " << r);
                SpinRun run = Spin(driver, RandForDelay(delay), r);
                ASSERT_TRUE(run.tenMsToneBeforeEachPause);
                EXPECT_EQ(run.tones.front(), static_cast<DWORD>(1500 - delay));
                for (std::size_t i = 1; i < run.tones.size(); ++i)
                    ASSERT_EQ(run.tones[i], 1500 - run.pauses[i - 1]) << "each tone: 1500 minus the pause before";
                for (std::size_t i = 0; i + 1 < run.pauses.size(); ++i)
                    ASSERT_LT(run.pauses[i], 1000u) << "only the last pause reaches a second";
                ExpectWalk(run, start, names);
                start = run.selectionAfter;

                fewestSteps = std::min(fewestSteps, run.pauses.size());
                mostSteps = std::max(mostSteps, run.pauses.size());
                shortest = std::min(shortest, run.PauseSum());
                longest = std::max(longest, run.PauseSum());
                DWORD withTones = run.PauseSum() + 10 * static_cast<DWORD>(run.tones.size());
                shortestWithTones = std::min(shortestWithTones, withTones);
                longestWithTones = std::max(longestWithTones, withTones);
                lowFirstPause = std::min(lowFirstPause, run.pauses.front());
                highFirstPause = std::max(highFirstPause, run.pauses.front());
                lowLastPause = std::min(lowLastPause, run.pauses.back());
                highLastPause = std::max(highLastPause, run.pauses.back());
                highTone = std::max(highTone, *std::max_element(run.tones.begin(), run.tones.end()));
                lowTone = std::min(lowTone, *std::min_element(run.tones.begin(), run.tones.end()));
                ASSERT_TRUE(std::is_sorted(run.tones.rbegin(), run.tones.rend())) << "no tone higher than the last";
            }
        }
    });
    EXPECT_EQ(fewestSteps, 28u);
    EXPECT_EQ(mostSteps, 173u);
    EXPECT_EQ(shortest, 10322u);
    EXPECT_EQ(longest, 50121u);
    EXPECT_EQ(shortestWithTones, 10602u);
    EXPECT_EQ(longestWithTones, 51851u);
    EXPECT_EQ(lowFirstPause, 33u);
    EXPECT_EQ(highFirstPause, 82u);
    EXPECT_EQ(lowLastPause, 1000u);
    EXPECT_EQ(highLastPause, 1099u);
    EXPECT_EQ(highTone, 1467u);
    EXPECT_EQ(lowTone, 501u);
}

TEST_F(SpinTest, HighlightStartsOnTheSelectionAndWrapsAfterTheLastEntry) {
    struct Row {
        int count;
        int selected;  // clicked before the spin; LB_ERR: none
        int start;     // the entry of the first pause
    };
    const Row rows[] = {
        {3, LB_ERR, 0},  // winner (N - 1) mod 3
        {3, 1, 1},       // a selected entry stays put for the first pause
        {3, 2, 2},       // the last entry: the second pause is on the first
        {20, 19, 19},    // the same in a list longer than the box
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.count << " entries, selected " << row.selected);
        const std::vector<std::string> names = Names(row.count);
        RunDialog(names, [&](Driver& driver) {
            if (row.selected != LB_ERR)
                driver.ClickListEntry(IDC_RESTAURANT_LIST, row.selected);
            SpinRun run = Spin(driver, RandForDelay(70), 8);
            ASSERT_EQ(run.pauses.size(), 28u);
            EXPECT_TRUE(run.fieldBlankThroughout);
            ExpectWalk(run, row.start, names);
        });
    }
}

TEST_F(SpinTest, ListsOfFewerThanThreeAreRefusedWithoutDrawing) {
    struct Row {
        int count;
        const char* text;
        const char* caption;
    };
    const Row rows[] = {
        {0, "Sorry. No lunch today.", "Empty Restaurant List"},
        {1, "Sorry. No lunch today.", "Infinite Spin"},
        {2, "Oh just flip a coin.", "Heads or Tails"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.count << " entries");
        boxes.shown.clear();
        RunDialog(Names(row.count), [&](Driver& driver) {
            driver.Click(IDC_FINAL);  // a Final spin, were it one
            SpinRun run = Spin(driver, 5, 5);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, row.text);
            EXPECT_EQ(boxes.shown[0].caption, row.caption);
            EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
            EXPECT_EQ(boxes.shown[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
            EXPECT_TRUE(boxes.shown[0].owned);
            EXPECT_EQ(run.randDrawn, 0);
            EXPECT_TRUE(kernel.calls.empty());
            EXPECT_EQ(run.winnerField, " ");
            EXPECT_TRUE(driver.IsEnabled(IDC_SPIN));
        });
    }
}

TEST_F(SpinTest, RefusalBlanksThePreviousWinner) {
    RunDialog(Names(3), [&](Driver& driver) {
        SpinRun first = Spin(driver, RandForDelay(70), 8);
        ASSERT_NE(first.winnerField, " ");
        driver.Click(IDC_REMOVE);  // the winner, still selected
        SpinRun refused = Spin(driver, 0, 0);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "Heads or Tails");
        EXPECT_EQ(refused.winnerField, " ");
        EXPECT_EQ(refused.randDrawn, 0);
    });
}

// The Final box's state word at the end of a spin: checked, or holding the focus, disables Spin
// for good; otherwise Spin stays enabled and the next spin starts from the winner.
TEST_F(SpinTest, FinalStateAtTheEndDecidesWhetherSpinIsDisabled) {
    struct Row {
        const char* what;
        int clicksOnFinal;  // 1: checked; 2: unchecked again, the focus left on it
        StartBy start;
        bool disabled;
    };
    const Row rows[] = {
        {"checked, Spin clicked", 1, StartBy::Click, true},
        {"checked, Enter", 1, StartBy::Enter, true},
        {"unchecked but focused, Enter", 2, StartBy::Enter, true},
        {"unchecked, Spin clicked", 0, StartBy::Click, false},
        {"unchecked, focus moved to Spin by the click on it", 2, StartBy::Click, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<std::string> names = Names(5);
        RunDialog(names, [&](Driver& driver) {
            for (int i = 0; i < row.clicksOnFinal; ++i)
                driver.Click(IDC_FINAL);
            SpinRun run = Spin(driver, RandForDelay(70), 8, row.start);
            ASSERT_EQ(run.pauses.size(), 28u) << "the spin runs in full";
            EXPECT_EQ(run.winnerField, names[27 % 5]);
            ASSERT_EQ(driver.IsEnabled(IDC_SPIN), !row.disabled);
            if (row.disabled) {
                if (driver.IsChecked(IDC_FINAL))
                    driver.Click(IDC_FINAL);
                EXPECT_FALSE(driver.IsEnabled(IDC_SPIN)) << "unchecking Final enables nothing";
                SpinRun none = Spin(driver, 0, 0, StartBy::Enter);
                EXPECT_EQ(none.randDrawn, 0) << "Enter starts no spin while Spin is disabled";
            } else {
                SpinRun next = Spin(driver, RandForDelay(33), 0);
                ExpectWalk(next, 27 % 5, names);
            }
        });
    }
}

TEST_F(SpinTest, OutsideTheNtFamilyTheSpinIsSilent) {
    kernel.version = 0x80000000UL | 0x0A00;  // top bit set
    RunDialog(Names(3), [&](Driver& driver) {
        SpinRun run = Spin(driver, RandForDelay(70), 8);
        EXPECT_TRUE(run.tones.empty());
        EXPECT_EQ(run.pauses.size(), 28u);
        EXPECT_EQ(run.PauseSum(), 10322u);
    });
}

TEST_F(SpinTest, GeneratorIsSeededOnceFromTheClockAndEachSpinDrawsTwo) {
    RunDialog(Names(3), [&](Driver& driver) {
        EXPECT_EQ(Spin(driver, 1, 2).randDrawn, 2);
        EXPECT_EQ(Spin(driver, 3, 4).randDrawn, 2);
    });
    EXPECT_EQ(kernel.seeds, std::vector<unsigned int>{static_cast<unsigned int>(kernel.time())});
}

// A spin changes what is shown, not the list: quitting after spins asks no question.
TEST_F(SpinTest, SpinsAreNoChangeToTheList) {
    RunDialog(Names(3), [&](Driver& driver) {
        Spin(driver, RandForDelay(70), 8);
        Spin(driver, RandForDelay(75), 8, StartBy::Enter);
        driver.Click(IDCANCEL);
        EXPECT_FALSE(driver.IsDialogOpen(IDD_TABLESPIN_DIALOG));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

// The list file's [Fair Picks] section on: the highlight steps over the places picked in the
// last Skip days and those out today, the course otherwise as it was, and the winner is
// recorded as the day's pick at once.
class FairSpinTest : public SpinTest {
protected:
    // The local day n days before the clock's today.
    std::string Day(int n) { return LocalDay(kernel.time() - static_cast<std::time_t>(n) * 86400); }
    std::string Section(int skip, const std::string& picks, const std::string& out = "") {
        return "\r\n[Fair Picks]\r\nSkip=" + std::to_string(skip) + "\r\nPicks=" + picks + "\r\nOut=" + out + "\r\n";
    }
    // The value of the section's line key= in the file as it is now.
    std::string FileValue(const std::string& key) const {
        const std::string bytes = ListFileBytes();
        std::size_t section = bytes.find("[Fair Picks]");
        std::size_t start = bytes.find("\n" + key + "=", section);
        if (section == std::string::npos || start == std::string::npos)
            return "(none)";
        start += key.size() + 2;
        return bytes.substr(start, bytes.find_first_of("\r\n", start) - start);
    }
};

TEST_F(FairSpinTest, TheHighlightStepsOnlyOnPlacesTheSpinMayLandOn) {
    struct Row {
        const char* what;
        int names;
        int skip;
        std::vector<std::pair<int, int>> picks, out;  // (days before today, entry)
        int selected;                                 // LB_ERR: none
        std::vector<int> eligible;
        int start;
    };
    const Row rows[] = {
        {"yesterday's and today's picks", 6, 2, {{1, 1}, {0, 3}}, {}, LB_ERR, {0, 2, 4, 5}, 0},
        {"a skipped selection: the next eligible entry", 6, 2, {{1, 1}, {0, 3}}, {}, 1, {0, 2, 4, 5}, 2},
        {"out today, out on other days no matter", 6, 0, {}, {{0, 0}, {0, 2}, {1, 4}}, LB_ERR, {1, 3, 4, 5}, 1},
        {"the last entry skipped: the start wraps to the first", 6, 1, {{0, 5}}, {}, 5, {0, 1, 2, 3, 4}, 0},
        {"fewer than three left: the longest ago back", 4, 3, {{2, 0}, {1, 1}, {0, 2}}, {}, LB_ERR, {0, 1, 3}, 0},
        {"the section there but off: every entry", 4, 0, {{0, 1}}, {}, 2, {0, 1, 2, 3}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<std::string> names = Names(row.names);
        std::string picks, out;
        for (auto [days, entry] : row.picks)
            picks += (picks.empty() ? "" : ",") + Day(days) + " " + names[static_cast<std::size_t>(entry)];
        for (auto [days, entry] : row.out)
            out += (out.empty() ? "" : ",") + Day(days) + " " + names[static_cast<std::size_t>(entry)];
        RunDialog(names, Section(row.skip, picks, out), [&](Driver& driver) {
            if (row.selected != LB_ERR)
                driver.ClickListEntry(IDC_RESTAURANT_LIST, row.selected);
            SpinRun run = Spin(driver, RandForDelay(70), 8);
            ASSERT_EQ(run.pauses.size(), 28u) << "the course as it was";
            EXPECT_EQ(run.PauseSum(), 10322u);
            EXPECT_TRUE(run.tenMsToneBeforeEachPause);
            EXPECT_EQ(run.tones.front(), 1430u);
            EXPECT_EQ(run.randDrawn, 2);
            ExpectWalk(run, row.start, names, row.eligible);
            // Today's pick is the winner, in place of an earlier one of today; other days' stay.
            std::string recorded;
            for (auto [days, entry] : row.picks) {
                if (days != 0)
                    recorded +=
                        (recorded.empty() ? "" : ",") + Day(days) + " " + names[static_cast<std::size_t>(entry)];
            }
            recorded += (recorded.empty() ? "" : ",") + Day(0) + " " + run.winnerField;
            EXPECT_EQ(FileValue("Picks"), recorded);
            EXPECT_TRUE(boxes.shown.empty());
        });
    }
}

// The refusals count the places the spin may land on, with their texts and captions; a refused
// spin draws nothing and records nothing.
TEST_F(FairSpinTest, FewerThanThreePlacesToLandOnAreRefused) {
    struct Row {
        int names;
        int skip;
        std::vector<int> pickedToday, outToday;
        const char* caption;
    };
    const Row rows[] = {
        {3, 0, {}, {0}, "Heads or Tails"},
        {3, 0, {}, {0, 2}, "Infinite Spin"},
        {3, 0, {}, {0, 1, 2}, "Empty Restaurant List"},
        {4, 1, {0}, {1, 2}, "Heads or Tails"},  // today's pick comes back, the places out do not
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        const std::vector<std::string> names = Names(row.names);
        std::string picks, out;
        for (int entry : row.pickedToday)
            picks = Day(0) + " " + names[static_cast<std::size_t>(entry)];
        for (int entry : row.outToday)
            out += (out.empty() ? "" : ",") + Day(0) + " " + names[static_cast<std::size_t>(entry)];
        boxes.shown.clear();
        RunDialog(names, Section(row.skip, picks, out), [&](Driver& driver) {
            const std::string before = ListFileBytes();
            SpinRun run = Spin(driver, 5, 5);
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].caption, row.caption);
            EXPECT_EQ(boxes.shown[0].text,
                      row.caption == std::string("Heads or Tails") ? "Oh just flip a coin." : "Sorry. No lunch today.");
            EXPECT_EQ(run.randDrawn, 0);
            EXPECT_EQ(run.winnerField, " ");
            EXPECT_EQ(ListFileBytes(), before);
        });
    }
}

// A file without the section spins as it always did and is not written by a spin, also while
// the list has unsaved changes.
TEST_F(FairSpinTest, AFileWithoutTheSectionIsNotWrittenByASpin) {
    const std::vector<std::string> names = Names(3);
    RunDialog(names, "\r\n[Other]\r\nkey=1\r\n", [&](Driver& driver) {
        const std::string before = ListFileBytes();
        ExpectWalk(Spin(driver, RandForDelay(70), 8), 0, names);
        AddName(driver, "Diner 3");
        Spin(driver, RandForDelay(33), 0);
        EXPECT_EQ(ListFileBytes(), before);
        EXPECT_TRUE(boxes.shown.empty());
    });
}

// The pick is written at once, without the list's unsaved changes, which still wait for the
// question at quit; a later spin that day replaces it.
TEST_F(FairSpinTest, ThePickIsWrittenAtOnceWithoutTheListsUnsavedChanges) {
    const std::vector<std::string> names = Names(3);
    RunDialog(names, Section(0, Day(1) + " Diner 0"), [&](Driver& driver) {
        AddName(driver, "Diner 3");
        SpinRun first = Spin(driver, RandForDelay(70), 8);
        EXPECT_EQ(FileValue("Picks"), Day(1) + " Diner 0," + Day(0) + " " + first.winnerField);
        EXPECT_EQ(StoredLine(), "Items=Diner 0,Diner 1,Diner 2");
        SpinRun second = Spin(driver, RandForDelay(54), 4);
        ASSERT_NE(second.winnerField, first.winnerField);
        EXPECT_EQ(FileValue("Picks"), Day(1) + " Diner 0," + Day(0) + " " + second.winnerField);
        EXPECT_TRUE(boxes.shown.empty());
        boxes.AnswerNext(IDNO);
        driver.Click(IDCANCEL);
    });
    ExpectOneBox(boxes, "Save Changes to Restaurant List ?", "Decision Time");
    EXPECT_EQ(StoredLine(), "Items=Diner 0,Diner 1,Diner 2");
}
