// The main dialog as a user meets it: its opening state, adding and removing names with their
// refusals, the Mystery button, the keyboard (Enter, Tab, mnemonics) and every way of quitting.
#include "ClosingWays.h"
#include "DialogSession.h"

#include <filesystem>
#include <functional>
#include <tuple>

namespace {

using Names = std::vector<std::string>;

class MainDialogTest : public DialogSession {};

TEST_F(MainDialogTest, OpensWithTheStoredNamesInFileOrderAndNothingChosen) {
    StoreList("Zeta,alpha,Beta");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(driver.WindowTitle(), "Tablespin");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"Zeta", "alpha", "Beta"}));
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), LB_ERR);
        EXPECT_EQ(driver.Text(IDC_WINNER), "");
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "");
        EXPECT_EQ(driver.FocusedControl(), IDC_SPIN);
        EXPECT_TRUE(driver.IsEnabled(IDC_SPIN));
        EXPECT_FALSE(driver.IsChecked(IDC_FINAL));
        // Not dirty: quitting asks nothing.
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ListFileBytes(), before);
}

TEST_F(MainDialogTest, OpensEmptyWithoutAListFile) {
    RunMainDialog([&](Driver& driver) {
        EXPECT_TRUE(driver.ListEntries(IDC_RESTAURANT_LIST).empty());
        driver.PressKey(KeyEscape);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(std::filesystem::exists(ListPath()));
}

struct AddCase {
    const char* what;
    const char* stored;
    const char* typed;
    Names shown;
    const char* saved;  // the stored line after quitting with Yes; nullptr where the platform's
                        // INI writer decides (Wine 8.0's drops spaces after the '=')
};

class AddTest : public DialogSession, public testing::WithParamInterface<AddCase> {};

TEST_P(AddTest, PutsTheNameWhereTheSortedListBoxDoesAndSavesTheDisplayedOrder) {
    const AddCase& row = GetParam();
    StoreList(row.stored);
    RunMainDialog([&](Driver& driver) {
        AddName(driver, row.typed);
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), row.shown);
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "");
        EXPECT_TRUE(boxes.shown.empty());
        // The next name is typed at once: its letters name no button ("q" Quit, "n" No).
        EXPECT_EQ(driver.FocusedControl(), IDC_NEW_RESTAURANT);
        driver.Type("quinoa");
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "quinoa");
        EXPECT_TRUE(MainDialogOpen(driver));
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    if (row.saved != nullptr) {
        EXPECT_EQ(StoredLine(), row.saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, AddTest,
    testing::Values(AddCase{"ignoring case", "alpha,Delta", "charlie", {"alpha", "charlie", "Delta"}, "Items=alpha,charlie,Delta"},
                    AddCase{"among unsorted loaded names", "Zeta,alpha", "Mid", {"Mid", "Zeta", "alpha"}, "Items=Mid,Zeta,alpha"},
                    AddCase{"without its outer spaces", "b", "  Sushi Go  ", {"b", "Sushi Go"}, "Items=b,Sushi Go"},
                    AddCase{"a duplicate", "Pizza", "Pizza", {"Pizza", "Pizza"}, "Items=Pizza,Pizza"},
                    AddCase{"to an empty list", "", "Noodles", {"Noodles"}, "Items=Noodles"}));

// Names are bytes: ones that are not valid UTF-8 are shown as well as may be, and come back from
// the list box, the winner field and the save exactly as they were read.
TEST_F(MainDialogTest, NamesKeepTheirBytesThroughSpinAndSave) {
    StoreList("Caf\xe9,\xff\xfe,Deli");
    kernel.randValues = {70 - 33, 8};  // a spin of 28 steps from the top: it rests on entry 27 % 3 = 0
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"Caf\xe9", "\xff\xfe", "Deli"}));
        driver.Click(IDC_SPIN);
        EXPECT_EQ(driver.Text(IDC_WINNER), "Caf\xe9");
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 2);
        driver.Click(IDC_REMOVE);
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(StoredLine(), "Items=Caf\xe9,\xff\xfe");
}

TEST_F(MainDialogTest, AddWithAnEmptyEditBoxIsRefusedAndChangesNothing) {
    StoreList("a,b");
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_ADD);
        ExpectOneBox(boxes, "Nothing to add.", "User Headspace Error");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b"}));
        EXPECT_TRUE(MainDialogOpen(driver));
        driver.Click(IDCANCEL);  // still unchanged: no question
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

struct RefusedName {
    const char* what;
    std::string typed;
    const char* message;
};

class AddRefusalTest : public DialogSession, public testing::WithParamInterface<RefusedName> {};

// A name the list file could not give back as it was typed is refused, not listed; it stays in
// the box for editing, and the list is unchanged (quitting asks nothing).
TEST_P(AddRefusalTest, KeepsTheNameInTheBoxAndTheListUnchanged) {
    const RefusedName& row = GetParam();
    StoreList("a");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        AddName(driver, row.typed);
        ExpectOneBox(boxes, row.message, "User Headspace Error");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a"}));
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), row.typed);
        // Back in the box with the name selected: what is typed next replaces it.
        EXPECT_EQ(driver.FocusedControl(), IDC_NEW_RESTAURANT);
        driver.Type("Deli");
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "Deli");
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ListFileBytes(), before);
}

const char kTooLong[] = "That name is too long: a name holds at most 255 letters (fewer with accents).";
const char kHasComma[] = "A name cannot have a comma: the list keeps its names apart with commas.";

INSTANTIATE_TEST_SUITE_P(
    Names, AddRefusalTest,
    testing::Values(RefusedName{"SpacesOnly", "   ", "Nothing to add."},
                    RefusedName{"Bytes256", std::string(255, 'n') + "x", kTooLong},
                    RefusedName{"Bytes256WithinSpaces", " " + std::string(256, 'n') + " ", kTooLong},
                    RefusedName{"CommaInside", "Fish, Chips", kHasComma},
                    RefusedName{"CommaAtEachEnd", ",Deli,", kHasComma},
                    RefusedName{"CommaAlone", ",", kHasComma}),
    [](const testing::TestParamInfo<RefusedName>& info) { return std::string(info.param.what); });

// The list file keeps names of up to 255 bytes from Add.
TEST_F(MainDialogTest, AddTakesTheLongestNameTheFileKeeps) {
    StoreList("a");
    const std::string longest(255, 'n');
    RunMainDialog([&](Driver& driver) {
        AddName(driver, longest);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", longest}));
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(StoredLine(), "Items=a," + longest);
}

TEST_F(MainDialogTest, RefusalsAreOwnedErrorBoxes) {
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_ADD);
        driver.Click(IDC_REMOVE);
        AddName(driver, "a,b");
        AddName(driver, std::string(256, 'x'));  // after the "a,b" kept in the box
    });
    ASSERT_EQ(boxes.shown.size(), 4u);
    for (const RecordingMessageBoxes::Box& box : boxes.shown) {
        EXPECT_TRUE(box.owned) << box.text;
        EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR)) << box.text;
    }
}

TEST_F(MainDialogTest, RemoveDeletesTheSelectedEntryAndLeavesNoneSelected) {
    StoreList("a,b,c");
    RunMainDialog([&](Driver& driver) {
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 1);
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 1);
        driver.Click(IDC_REMOVE);
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "c"}));
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), LB_ERR);
        EXPECT_TRUE(boxes.shown.empty());
        driver.Click(IDC_REMOVE);
        ExpectOneBox(boxes, "No restaurant is selected.", "User Headspace Error");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "c"}));
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(StoredLine(), "Items=a,c");
}

TEST_F(MainDialogTest, RemoveOnAnEmptyListIsRefused) {
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_REMOVE);
        ExpectOneBox(boxes, "No restaurant is selected.", "User Headspace Error");
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainDialogTest, AddingAndRemovingTheSameNameStillCountsAsAChange) {
    StoreList("a");
    const std::string before = ListFileBytes();
    RunMainDialog([&](Driver& driver) {
        AddName(driver, "b");
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 1);
        driver.Click(IDC_REMOVE);
        boxes.AnswerNext(IDNO);
        driver.Click(IDCANCEL);
    });
    ExpectOneBox(boxes, "Save Changes to Restaurant List ?", "Decision Time");
    EXPECT_EQ(ListFileBytes(), before);
}

TEST_F(MainDialogTest, TheMysteryButtonChangesNothing) {
    StoreList("a,b,c");
    RunMainDialog([&](Driver& driver) {
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 2);
        driver.Click(IDC_MYSTERY);
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b", "c"}));
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 2);
        EXPECT_EQ(driver.Text(IDC_WINNER), "");
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_TRUE(boxes.shown.empty());
}

// Enter presses Spin (here refused for its two names) and leaves the typed name where it is.
TEST_F(MainDialogTest, EnterInTheEditBoxPressesSpinAndDoesNotAdd) {
    StoreList("a,b");
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_NEW_RESTAURANT);
        driver.Type("Pizza");
        driver.PressKey(KeyEnter);
        ExpectOneBox(boxes, "Oh just flip a coin.", "Heads or Tails");
        EXPECT_EQ(driver.Text(IDC_NEW_RESTAURANT), "Pizza");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b"}));
        EXPECT_TRUE(MainDialogOpen(driver));
        driver.Click(IDCANCEL);  // nothing was added: no question
    });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MainDialogTest, TabAndShiftTabVisitTheTabStopsInTemplateOrder) {
    RunMainDialog([&](Driver& driver) {
        std::vector<int> visited;
        for (int i = 0; i < 9; ++i) {
            driver.PressKey(KeyTab);
            visited.push_back(driver.FocusedControl());
        }
        EXPECT_EQ(visited, (std::vector<int>{IDC_RESTAURANT_LIST, IDC_STATIC, IDC_NEW_RESTAURANT, IDC_ADD, IDC_REMOVE,
                                             IDC_MYSTERY, IDCANCEL, IDC_FINAL, IDC_SPIN}));
        visited.clear();
        for (int i = 0; i < 9; ++i) {
            driver.PressKey(KeyTab, ModShift);
            visited.push_back(driver.FocusedControl());
        }
        EXPECT_EQ(visited, (std::vector<int>{IDC_FINAL, IDCANCEL, IDC_MYSTERY, IDC_REMOVE, IDC_ADD, IDC_NEW_RESTAURANT,
                                             IDC_STATIC, IDC_RESTAURANT_LIST, IDC_SPIN}));
    });
}

// Without a mouse: Tab reaches the list, the arrow keys, Home, End and the page keys move its
// selection (the whole list fits in the box: a page goes to its end), and Alt+R removes the
// selected name.
TEST_F(MainDialogTest, TheKeyboardSelectsANameInTheListAndRemovesIt) {
    StoreList("Deli,Noodle Bar,Taqueria,Wok");
    RunMainDialog([&](Driver& driver) {
        driver.PressKey(KeyTab);
        ASSERT_EQ(driver.FocusedControl(), IDC_RESTAURANT_LIST);
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), LB_ERR);  // the focus alone selects nothing
        const std::pair<unsigned, int> steps[] = {{KeyHome, 0},     {KeyDown, 1},   {KeyDown, 2}, {KeyEnd, 3},
                                                  {KeyUp, 2},       {KeyHome, 0},   {KeyUp, 0},   {KeyEnd, 3},
                                                  {KeyDown, 3},     {KeyPageUp, 0}, {KeyPageDown, 3},
                                                  {KeyUp, 2}};
        for (const auto& [key, selected] : steps) {
            driver.PressKey(key);
            EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), selected) << "after key " << key;
        }
        driver.PressKey('R', ModAlt);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"Deli", "Noodle Bar", "Wok"}));
        boxes.AnswerNext(IDNO);
        driver.PressKey('Q', ModAlt);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    ExpectOneBox(boxes, "Save Changes to Restaurant List ?", "Decision Time");
}

// Enter presses the push button that has the focus instead of Spin; it never closes the window.
TEST_F(MainDialogTest, EnterPressesTheFocusedPushButton) {
    StoreList("a,b");
    RunMainDialog([&](Driver& driver) {
        for (int i = 0; i < 4; ++i)
            driver.PressKey(KeyTab);  // to Add
        ASSERT_EQ(driver.FocusedControl(), IDC_ADD);
        driver.PressKey(KeyEnter);
        ExpectOneBox(boxes, "Nothing to add.", "User Headspace Error");
        ASSERT_EQ(driver.FocusedControl(), IDC_NEW_RESTAURANT);
        driver.PressKey(KeyTab);
        driver.PressKey(KeyTab);  // past Add to Remove
        driver.PressKey(KeyEnter);
        ExpectOneBox(boxes, "No restaurant is selected.", "User Headspace Error");
        driver.PressKey(KeyTab);  // to Mystery
        driver.PressKey(KeyEnter);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_TRUE(MainDialogOpen(driver));
    });
}

// A push button that the mouse or its mnemonic has given the focus takes Enter, as one reached
// with Tab does: here Remove, with no name selected. Add hands the focus back to the name box,
// where Enter is Spin's again.
TEST_F(MainDialogTest, EnterAfterAClickOrAMnemonicPressesThatButtonAgain) {
    for (bool byMnemonic : {false, true}) {
        SCOPED_TRACE(byMnemonic ? "Alt+A, Alt+R" : "a click on Add, on Remove");
        boxes.shown.clear();
        RunMainDialog([&](Driver& driver) {
            driver.Click(IDC_NEW_RESTAURANT);
            driver.Type("d");
            if (byMnemonic)
                driver.PressKey('A', ModAlt);
            else
                driver.Click(IDC_ADD);
            ASSERT_EQ(driver.FocusedControl(), IDC_NEW_RESTAURANT);
            driver.PressKey(KeyEnter);
            ExpectOneBox(boxes, "Sorry. No lunch today.", "Infinite Spin");
            if (byMnemonic)
                driver.PressKey('R', ModAlt);
            else
                driver.Click(IDC_REMOVE);
            ExpectOneBox(boxes, "No restaurant is selected.", "User Headspace Error");
            ASSERT_EQ(driver.FocusedControl(), IDC_REMOVE);
            driver.PressKey(KeyEnter);
            ExpectOneBox(boxes, "No restaurant is selected.", "User Headspace Error");
        });
    }
}

struct MnemonicCase {
    unsigned key;
    int focused;            // the control that has the focus afterwards
    const char* boxText;    // the box it brings up, or nullptr
    bool finalChecked;
};

// With Alt, or without it while a button has the focus (as Spin has at the start): buttons take
// no typing, so a plain letter is a mnemonic there too.
class MnemonicTest : public DialogSession,
                     public testing::WithParamInterface<std::tuple<MnemonicCase, unsigned>> {};

TEST_P(MnemonicTest, TheMarkedLetterActsOnItsControl) {
    const MnemonicCase& row = std::get<0>(GetParam());
    RunMainDialog([&](Driver& driver) {
        ASSERT_EQ(driver.FocusedControl(), IDC_SPIN);
        driver.PressKey(row.key, std::get<1>(GetParam()));
        EXPECT_EQ(driver.FocusedControl(), row.focused);
        if (row.boxText != nullptr) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, row.boxText);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
        EXPECT_EQ(driver.IsChecked(IDC_FINAL), row.finalChecked);
        EXPECT_TRUE(MainDialogOpen(driver));
    });
}

INSTANTIATE_TEST_SUITE_P(Keys, MnemonicTest,
                         testing::Combine(testing::Values(MnemonicCase{'N', IDC_NEW_RESTAURANT, nullptr, false},
                                                          MnemonicCase{'A', IDC_NEW_RESTAURANT, "Nothing to add.", false},
                                                          MnemonicCase{'R', IDC_REMOVE, "No restaurant is selected.", false},
                                                          MnemonicCase{'M', IDC_MYSTERY, nullptr, false},
                                                          MnemonicCase{'S', IDC_SPIN, "Sorry. No lunch today.", false},
                                                          MnemonicCase{'F', IDC_FINAL, nullptr, true}),
                                          testing::Values(ModAlt, ModNone)));

TEST_F(MainDialogTest, AltNThenTypingAndAltAAddsTheName) {
    RunMainDialog([&](Driver& driver) {
        driver.PressKey('N', ModAlt);
        driver.Type("Curry House");
        driver.PressKey('A', ModAlt);
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"Curry House"}));
        boxes.AnswerNext(IDYES);
        driver.PressKey('Q', ModAlt);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_EQ(StoredLine(), "Items=Curry House");
}

// A save that cannot be written keeps the window open with the list, so nothing is lost;
// quitting again and answering No then closes without saving.
TEST_F(MainDialogTest, AFailedSaveKeepsTheWindowOpenWithTheList) {
    // A list file that cannot be read says so as the window opens, before anything else.
    struct Unwritable {
        const char* what;
        std::filesystem::path path;
        std::size_t toldAtOpen;
    };
    const std::vector<Unwritable> unwritable = {
        {"the list file is a directory", dir.Path() / "tablespin.ini", 1},
        {"its directory does not exist", dir.Path() / "gone" / "tablespin.ini", 0},
    };
    std::filesystem::create_directory(unwritable[0].path);
    for (const auto& [what, path, toldAtOpen] : unwritable) {
        SCOPED_TRACE(what);
        g_strIniPath = path.string().c_str();
        boxes.shown.clear();
        RunMainDialog([&](Driver& driver) {
            AddName(driver, "Pizza");
            if (toldAtOpen) {
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].caption, "List Not Read");
                EXPECT_TRUE(boxes.shown[0].owned);
            }
            boxes.AnswerNext(IDYES);
            driver.Click(IDCANCEL);
            ASSERT_EQ(boxes.shown.size(), toldAtOpen + 2);
            EXPECT_EQ(boxes.shown[toldAtOpen + 1].caption, "List Not Saved");
            EXPECT_NE(boxes.shown[toldAtOpen + 1].text.find(path.string() + ": "), std::string::npos) << "names the file";
            EXPECT_TRUE(boxes.shown[toldAtOpen + 1].owned);
            EXPECT_TRUE(MainDialogOpen(driver));
            EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"Pizza"}));
            boxes.AnswerNext(IDNO);
            driver.Click(IDCANCEL);
            EXPECT_FALSE(MainDialogOpen(driver));
        });
        EXPECT_EQ(boxes.shown.size(), toldAtOpen + 3);
    }
}

// A list longer than the file's block is shown as far as it could be read, and the window
// says so as it opens.
TEST_F(MainDialogTest, AListCutAtLoadIsToldAsTheWindowOpens) {
    std::string value = std::string(20000, 'x');
    for (int i = 0; i < 100; ++i)
        value += ",Name" + std::to_string(i);
    StoreList(value);
    RunMainDialog([&](Driver& driver) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].caption, "Really Big Restaurant List");
        EXPECT_TRUE(boxes.shown[0].owned);
        EXPECT_NE(boxes.shown[0].text.find("the first 69 were read"), std::string::npos) << boxes.shown[0].text;
        Names entries = driver.ListEntries(IDC_RESTAURANT_LIST);
        // 20,472 bytes of value: the long name, Name0 to Name67, then the fragment "Name6"
        ASSERT_EQ(entries.size(), 69u);
        EXPECT_EQ(entries.front(), std::string(20000, 'x')) << "the long name is shown whole";
        EXPECT_EQ(entries.back(), "Name67");
        driver.Click(IDCANCEL);
    });
}

// Two copies of the program on one list: another copy saves while this window is open; this
// window's save keeps that copy's names along with its own.
TEST_F(MainDialogTest, SavingKeepsTheNamesAnotherCopySavedMeanwhile) {
    StoreList("Deli,Pizza,Sushi");
    RunMainDialog([&](Driver& driver) {
        AddName(driver, "Curry House");
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 3);  // Sushi
        driver.Click(IDC_REMOVE);
        StoreList("Deli,Pizza,Sushi,Wok");  // the other copy added Wok
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_EQ(StoredLine(), "Items=Curry House,Deli,Pizza,Wok");
}

// The list as the save finds it again, and a second Quit while the save question is open (the
// question has no owner, so the window still takes clicks): the window loaded Alpha, Bravo,
// Charlie and added Delta; each case leaves each name in the file once.
struct SaveAgainstCase {
    const char* name;
    std::function<void(const TempDir&)> meanwhile;  // what happens to the file before Quit
    bool quitTwice;                                 // Quit again while asked, Yes to both
    std::string stored;                             // the Items line afterwards
};
void PrintTo(const SaveAgainstCase& row, std::ostream* out) { *out << row.name; }

class SaveAgainstTest : public DialogSession, public testing::WithParamInterface<SaveAgainstCase> {};

TEST_P(SaveAgainstTest, WritesEachNameOnce) {
    const SaveAgainstCase& row = GetParam();
    StoreList("Alpha,Bravo,Charlie");
    RunMainDialog([&](Driver& driver) {
        AddName(driver, "Delta");
        row.meanwhile(dir);
        boxes.AnswerNext(IDYES);
        if (row.quitTwice) {
            boxes.AnswerNext(IDYES);
            boxes.WhileNextIsOpen([&] { driver.Click(IDCANCEL); });
        }
        driver.Click(IDCANCEL);
        EXPECT_FALSE(MainDialogOpen(driver));
    });
    EXPECT_EQ(boxes.shown.size(), row.quitTwice ? 2u : 1u) << "only the save questions";
    EXPECT_EQ(StoredLine(), row.stored);
}

const auto kNothing = [](const TempDir&) {};
const SaveAgainstCase kSaveAgainstCases[] = {
    {"FileUnchanged", kNothing, false, "Items=Alpha,Bravo,Charlie,Delta"},
    {"FileDeleted", [](const TempDir& dir) { std::filesystem::remove(dir.File("tablespin.ini")); }, false,
     "Items=Alpha,Bravo,Charlie,Delta"},
    {"SectionRemovedByHand", [](const TempDir& dir) { dir.Write("tablespin.ini", "[Other]\nk=v\n"); }, false,
     "Items=Alpha,Bravo,Charlie,Delta"},
    {"AnotherCopyAddedTheSameName",
     [](const TempDir& dir) { dir.Write("tablespin.ini", "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n"); }, false,
     "Items=Alpha,Bravo,Charlie,Delta"},
    {"SecondQuitAnsweredYes", kNothing, true, "Items=Alpha,Bravo,Charlie,Delta"},
    {"SecondQuitAfterAnotherCopySaved",
     [](const TempDir& dir) { dir.Write("tablespin.ini", "[Restaurants]\nItems=Alpha,Bravo,Charlie,Echo\n"); }, true,
     "Items=Alpha,Bravo,Charlie,Delta,Echo"},
    {"SecondQuitAfterTheFileWasDeleted", [](const TempDir& dir) { std::filesystem::remove(dir.File("tablespin.ini")); },
     true, "Items=Alpha,Bravo,Charlie,Delta"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SaveAgainstTest, testing::ValuesIn(kSaveAgainstCases),
                         [](const testing::TestParamInfo<SaveAgainstCase>& info) { return info.param.name; });

// Every way of closing the window ends in the same quit path.
class QuitTest : public DialogSession, public testing::WithParamInterface<ClosingWay> {
protected:
    // Opens on "b", optionally adds "a", closes the given way (answering the question if asked).
    void Quit(bool change, int answer) {
        StoreList("b");
        boxes.shown.clear();
        RunMainDialog([&](Driver& driver) {
            if (change)
                AddName(driver, "a");
            if (change)
                boxes.AnswerNext(answer);
            Close(driver, GetParam());
            EXPECT_FALSE(MainDialogOpen(driver));
        });
    }
};

TEST_P(QuitTest, WithoutAChangeClosesAtOnceAndLeavesTheFile) {
    Quit(false, 0);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ListFileBytes(), "[Restaurants]\nItems=b\n");
}

TEST_P(QuitTest, AfterAChangeAsksAndYesSaves) {
    Quit(true, IDYES);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Save Changes to Restaurant List ?");
    EXPECT_EQ(boxes.shown[0].caption, "Decision Time");
    EXPECT_EQ(boxes.shown[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_FALSE(boxes.shown[0].owned);
    EXPECT_EQ(StoredLine(), "Items=a,b");
}

TEST_P(QuitTest, AfterAChangeNoClosesWithoutSaving) {
    Quit(true, IDNO);
    ExpectOneBox(boxes, "Save Changes to Restaurant List ?", "Decision Time");
    EXPECT_EQ(ListFileBytes(), "[Restaurants]\nItems=b\n");
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         testing::Values(ClosingWay::QuitButton, ClosingWay::QuitMnemonic, ClosingWay::Escape,
                                         ClosingWay::CloseBox, ClosingWay::AltF4, ClosingWay::SystemMenuClose),
                         ClosingWayName);

// An added name moves the entries after it down; the selected entry stays selected where it went,
// so Remove then takes that entry and no other.
TEST_F(MainDialogTest, AddKeepsTheSelectedEntrySelected) {
    StoreList("b,d");
    RunMainDialog([&](Driver& driver) {
        driver.ClickListEntry(IDC_RESTAURANT_LIST, 1);
        AddName(driver, "a");
        AddName(driver, "C");
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b", "C", "d"}));
        EXPECT_EQ(driver.ListSelection(IDC_RESTAURANT_LIST), 3);
        driver.Click(IDC_REMOVE);
        EXPECT_EQ(driver.ListEntries(IDC_RESTAURANT_LIST), (Names{"a", "b", "C"}));
        boxes.AnswerNext(IDNO);
        driver.Click(IDCANCEL);
    });
}

}  // namespace
