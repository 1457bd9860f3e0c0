// A list shared by the two programs: each one's file, written from names typed into it, is kept
// here as a golden file (golden/<program>-wrote.ini), and each program reads the other's and
// shows the same letters. The Linux program writes UTF-8; the Windows one writes a typed name in
// its ANSI code page where it fits, in UTF-8 where it does not.
#include "DialogSession.h"
#include "FairPicks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {
using Names = std::vector<std::string>;

// The names as typed (UTF-8), in the order both programs' sorted list boxes give them.
const Names kTyped = {
    "B\xC3\xA4" "ckerei M\xC3\xBC" "ller",        // Bäckerei Müller
    "Caf\xC3\xA9 Zo\xC3\xAB",                     // Café Zoë
    "\xC5\x81\xC3\xB3" "d\xC5\xBA Pierogi",       // Łódź Pierogi
    "\xE6\x98\xBC\xE9\xA3\x9F",                   // 昼食
};

std::string GoldenPath(const std::string& program) {
    return std::string(TABLESPIN_SHARED_LIST_DIR) + "/" + program + "-wrote.ini";
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SharedListTest : public DialogSession {};

TEST_F(SharedListTest, WritesTypedNamesAsItsGoldenFileSays) {
    RunMainDialog([&](Driver& driver) {
        for (const std::string& name : {kTyped[1], kTyped[3], kTyped[0], kTyped[2]})
            AddName(driver, name);
        EXPECT_EQ(driver.ShownListEntries(IDC_RESTAURANT_LIST), kTyped);
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    const std::string golden = GoldenPath(TABLESPIN_THIS_PROGRAM);
    if (ReadWhole(golden) != ListFileBytes()) {
        const std::string written = std::string(TABLESPIN_THIS_PROGRAM) + "-wrote.ini";
        std::ofstream(written, std::ios::binary) << ListFileBytes();
        ADD_FAILURE() << "the list file written differs from " << golden << "; if the change is meant, copy "
                      << written << " (in the test's working directory) there and run both programs' tests";
    }
}

TEST_F(SharedListTest, ReadsTheOtherProgramsFileWithTheSameLettersAndKeepsItsBytes) {
    const std::string theirs = ReadWhole(GoldenPath(TABLESPIN_OTHER_PROGRAM));
    ASSERT_NE(theirs.find("Items="), std::string::npos) << GoldenPath(TABLESPIN_OTHER_PROGRAM);
    dir.Write("tablespin.ini", theirs);
    const std::string theirLine = StoredLine();
    const std::string typed = "\xC3\x86r\xC3\xB8 Fisk";  // Ærø Fisk: Æ sorts as AE, so first
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(driver.ShownListEntries(IDC_RESTAURANT_LIST), kTyped);
        driver.Click(IDC_SPIN);  // the winner field shows the name as the list does
        const std::string winner = driver.ShownText(IDC_WINNER);
        EXPECT_NE(std::find(kTyped.begin(), kTyped.end(), winner), kTyped.end()) << winner;
        AddName(driver, typed);
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    // Their names keep their bytes. The typed name is UTF-8 either way: the Linux program types
    // UTF-8, and the Windows program follows the Linux list's UTF-8 (though Æ and ø are in its
    // code page).
    EXPECT_EQ(StoredLine(), "Items=" + typed + "," + theirLine.substr(6));
    Names now = kTyped;
    now.insert(now.begin(), typed);
    RunMainDialog([&](Driver& driver) { EXPECT_EQ(driver.ShownListEntries(IDC_RESTAURANT_LIST), now); });
}

// The fair picks of the other program's file name its places in that file's bytes (a code
// page's or UTF-8): the place out today is left out by those bytes, and the pick is recorded in
// the bytes of the list's entry. With the second place out, 173 steps (rand giving 0) from the
// top entry end on the third entry; without the section they would end on the first.
TEST_F(SharedListTest, TheOtherProgramsPlacesAreLeftOutAndRecordedByTheirBytes) {
    const std::string theirs = ReadWhole(GoldenPath(TABLESPIN_OTHER_PROGRAM));
    dir.Write("tablespin.ini", theirs);
    std::vector<std::string> entries;
    std::istringstream items(StoredLine().substr(6));
    for (std::string entry; std::getline(items, entry, ',');)
        entries.push_back(entry);
    ASSERT_EQ(entries.size(), kTyped.size());
    const std::string today = LocalDay(kernel.time());
    dir.Write("tablespin.ini", theirs + "[Fair Picks]\r\nSkip=0\r\nPicks=\r\nOut=" + today + " " + entries[1] + "\r\n");
    RunMainDialog([&](Driver& driver) {
        driver.Click(IDC_SPIN);
        EXPECT_EQ(driver.ShownText(IDC_WINNER), kTyped[2]);
        driver.Click(IDCANCEL);
    });
    const std::string file = ListFileBytes(), picks = "Picks=" + today + " " + entries[2];
    const std::size_t at = file.find(picks);
    ASSERT_NE(at, std::string::npos) << file;
    EXPECT_NE(std::string("\r\n").find(file[at + picks.size()]), std::string::npos) << "the whole line: " << file;
    EXPECT_EQ(file.substr(0, theirs.size()), theirs) << "the list as it was";
}

struct MarkedCase {
    const char* what;
    std::string items;  // the Items= line's value in a file with a UTF-8 mark
    Names shown;
    std::string typed;
};

void PrintTo(const MarkedCase& row, std::ostream* out) { *out << row.what; }

class MarkedListTest : public DialogSession, public testing::WithParamInterface<MarkedCase> {};

// A list saved as "UTF-8 with BOM" (Notepad's way) stays UTF-8 with its mark, and a typed name
// joins it in UTF-8 even where the ANSI code page holds it.
TEST_P(MarkedListTest, StaysUtf8WithItsMark) {
    const MarkedCase& row = GetParam();
    dir.Write("tablespin.ini", "\xEF\xBB\xBF[Restaurants]\r\nItems=" + row.items + "\r\n");
    RunMainDialog([&](Driver& driver) {
        EXPECT_EQ(driver.ShownListEntries(IDC_RESTAURANT_LIST), row.shown);
        AddName(driver, row.typed);
        boxes.AnswerNext(IDYES);
        driver.Click(IDCANCEL);
    });
    EXPECT_EQ(ListFileBytes().substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(StoredLine(), "Items=" + row.items + "," + row.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, MarkedListTest,
    testing::Values(MarkedCase{"UTF-8 names", "Caf\xC3\xA9 Zo\xC3\xAB,\xC5\x81\xC3\xB3" "d\xC5\xBA Pierogi",
                               {"Caf\xC3\xA9 Zo\xC3\xAB", "\xC5\x81\xC3\xB3" "d\xC5\xBA Pierogi"}, "Zo\xC3\xAB"},
                    MarkedCase{"ASCII names", "Deli,Pho", {"Deli", "Pho"}, "Z\xC3\xBCrich Grill"}),
    [](const testing::TestParamInfo<MarkedCase>& info) {
        std::string name = info.param.what;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });
}  // namespace
