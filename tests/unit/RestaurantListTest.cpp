// The restaurant list file: which names a file gives the list box, and what a save writes.
#include "listfile/RestaurantList.h"

#include "Globals.h"
#include "LiteralBytes.h"
#include "RecordingMessageBoxes.h"
#include "TempDir.h"
#include "fw/CListBox.h"
#include "fw/WindowStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// A list box of its own, as the main dialog's is: sorted, and empty at the start.
class ListBox {
public:
    ListBox() { m_list.Create(LBS_SORT); }
    ~ListBox() { m_list.DestroyWindow(); }
    CListBox& operator*() { return m_list; }

    void Append(const Names& names) {
        for (const std::string& name : names)
            m_list.InsertString(-1, name.c_str());
    }
    Names Entries() const {
        Names names;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString text;
            m_list.GetText(i, text);
            names.push_back(text.Bytes());
        }
        return names;
    }

private:
    CListBox m_list;
};

// The list file of a test, in a fresh directory.
class ListFileTest : public testing::Test {
protected:
    void SetUp() override { g_strIniPath = m_dir.File("tablespin.ini").c_str(); }
    void TearDown() override { g_strIniPath = ""; }

    Names Load() {
        ListBox list;
        LoadRestaurantList(*list);
        EXPECT_EQ((*list).GetCurSel(), LB_ERR) << "a load selects nothing";
        return list.Entries();
    }

    TempDir m_dir;
    RecordingMessageBoxes m_boxes;
};

struct LoadCase {
    const char* name;
    std::string file;
    Names names;
};
void PrintTo(const LoadCase& row, std::ostream* out) { *out << row.name; }

class Loading : public ListFileTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(Loading, GivesTheNamesInTheFilesOrder) {
    m_dir.Write("tablespin.ini", GetParam().file);
    EXPECT_EQ(Load(), GetParam().names);
    EXPECT_TRUE(m_boxes.shown.empty());
}

const LoadCase kLoadCases[] = {
    {"NoSection", "[Other]\nItems=a,b\n", {}},
    {"EmptySection", "[Restaurants]\n", {}},
    {"BareItems", "[Restaurants]\nItems=\n", {}},
    {"OneName", "[Restaurants]\nItems=a\n", {"a"}},
    {"FileOrderNotSorted", "[Restaurants]\nItems=c,a,b\n", {"c", "a", "b"}},
    {"EmptyFieldBetween", "[Restaurants]\nItems=a,,b\n", {"a", "", "b"}},
    {"EmptyFieldFirst", "[Restaurants]\nItems=,a\n", {"", "a"}},
    {"EmptyFieldLast", "[Restaurants]\nItems=a,\n", {"a", ""}},
    {"OnlyAComma", "[Restaurants]\nItems=,\n", {"", ""}},
    {"SpacesAroundCommasKept", "[Restaurants]\nItems= a , b \n", {"a ", " b"}},
    {"BareItemsThenAnotherLine", "[Restaurants]\nItems=\nMore=x\n", {""}},
    {"KeyNeverCompared", "[Restaurants]\nNames=a,b\n", {"a", "b"}},
    {"ShortKeyShiftsTheValue", "[Restaurants]\nList=a,b\n", {"", "b"}},
    {"OnlyTheFirstLineRead", "[Restaurants]\nOther=1\nItems=a,b\n", {"1"}},
    {"OtherSectionsIgnored", "[A]\nItems=x\n[Restaurants]\nItems=a\n[B]\nItems=y\n", {"a"}},
    {"CrLfFile", "[Restaurants]\r\nItems=a,b\r\n", {"a", "b"}},
    {"CrOnlyFile", "[Other]\rx=1\r[Restaurants]\rItems=a,b\r", {"a", "b"}},
    {"NoFinalNewline", "[Restaurants]\nItems=a,b", {"a", "b"}},
    {"ByteOrderMark", "\xEF\xBB\xBF[Restaurants]\nItems=a\n", {"a"}},
    {"NulEndsTheValue", Bytes("[Restaurants]\nItems=a,b\0,c\n"), {"a", "b"}},
    {"HighBytesKept", "[Restaurants]\nItems=\xC3\xA9t\xC3\xA9,\x80\xFF\x01\n", {"\xC3\xA9t\xC3\xA9", "\x80\xFF\x01"}},
    {"NoLimitOnANamesLength", "[Restaurants]\nItems=" + std::string(1000, 'x') + ",y\n", {std::string(1000, 'x'), "y"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, Loading, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(ListFileTest, AMissingFileGivesAnEmptyList) { EXPECT_EQ(Load(), Names{}); }

TEST_F(ListFileTest, ASectionLongerThanTheBlockLoadsThePartThatArrived) {
    // 3,000 names of 9 bytes and a comma: 30,000 bytes, cut by the block at 20,478.
    std::string file = "[Restaurants]\nItems=";
    for (int i = 0; i < 3000; ++i) {
        if (i > 0)
            file += ',';
        file.append(9, static_cast<char>('a' + i % 26));
    }
    m_dir.Write("tablespin.ini", file + "\n");
    Names names = Load();
    ASSERT_EQ(names.size(), 2048u);  // 20,472 bytes of value: 2,047 whole names and 2 bytes
    EXPECT_EQ(names[2046], std::string(9, static_cast<char>('a' + 2046 % 26)));
    EXPECT_EQ(names.back(), std::string(2, static_cast<char>('a' + 2047 % 26)));
}

// ---- Saving ----

std::string Golden(const std::string& name) {
    std::ifstream in(std::string(TABLESPIN_GOLDEN_DIR) + "/" + name, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Windows writes CRLF line ends where this program's own functions write LF.
std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

Names Repeat(const Names& head, const Names& tail) {
    Names names = head;
    names.insert(names.end(), tail.begin(), tail.end());
    return names;
}

// 79 names of 255 bytes: a line of 20,229 bytes.
Names NearlyFull() {
    Names names;
    for (int i = 0; i < 79; ++i)
        names.push_back(std::string(255, static_cast<char>('a' + i % 26)));
    return names;
}

struct SaveCase {
    const char* name;
    std::string before;  // the file's text before the save; empty: no file
    Names entries;       // in display order
    const char* golden;  // what the file holds afterwards
    bool truncated;      // the save says the list was cut
    Names loadedBack;
};
void PrintTo(const SaveCase& row, std::ostream* out) { *out << row.name; }

class Saving : public ListFileTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(Saving, WritesTheDisplayedList) {
    const SaveCase& row = GetParam();
    if (!row.before.empty())
        m_dir.Write("tablespin.ini", row.before);
    ListBox list;
    list.Append(row.entries);
    CWnd owner;
    EXPECT_TRUE(SaveRestaurantList(&owner, *list));
#ifdef _WIN32
    // Windows' own functions lay out the rest of an existing file in their own way (Wine drops
    // blank lines and the blanks around '='): only a new file's bytes are fixed there.
    if (row.before.empty())
#endif
    {
        EXPECT_EQ(WithoutCarriageReturns(m_dir.Read("tablespin.ini")), Golden(row.golden));
    }
    std::vector<RecordingMessageBoxes::Box> expected;
    if (row.truncated)
        expected.push_back({"Storage buffer exhausted.  Truncating list.", "Really Big Restaurant List",
                            MB_OK | MB_ICONINFORMATION, true});
    ASSERT_EQ(m_boxes.shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_boxes.shown[i].text, expected[i].text);
        EXPECT_EQ(m_boxes.shown[i].caption, expected[i].caption);
        EXPECT_EQ(m_boxes.shown[i].type, expected[i].type);
        EXPECT_TRUE(m_boxes.shown[i].owned);
    }
    EXPECT_EQ(Load(), row.loadedBack);
}

const SaveCase kSaveCases[] = {
    {"EmptyList", "", {}, "empty-list.ini", false, {}},
    {"DisplayOrderKept", "", {"Taco Town", "Burger Barn", "Noodle Bar"}, "file-order.ini", false,
     {"Taco Town", "Burger Barn", "Noodle Bar"}},
    {"NamesAsBytes", "", {"a", "", " b ", "x,y", "\xC3\xA9t\xC3\xA9", "\xFF\x80;[z]"}, "odd-names.ini", false,
     {"a", "", " b ", "x", "y", "\xC3\xA9t\xC3\xA9", "\xFF\x80;[z]"}},
    {"OverlongNameLeftOutWithoutComma", "", {std::string(256, 'L'), "b", std::string(255, 'M')}, "long-names.ini",
     false, {"b", std::string(255, 'M')}},
    {"OnlyAnEmptyName", "", {""}, "only-empty-name.ini", false, {}},
    {"OtherSectionsAndKeys", "; kept\n[A]\nx = 1\n\n[Restaurants]\nItems=old\nOther=2\n\n[B]\ny=2\n", {"new"},
     "other-sections.ini", false, {"new"}},
    {"FillsTheBlockExactly", "", Repeat(NearlyFull(), {std::string(248, 'Z'), "x"}), "fills-block.ini", true,
     Repeat(NearlyFull(), {std::string(248, 'Z')})},
    {"OverflowLeavesOutTheRest", "", Repeat(NearlyFull(), {std::string(255, 'Y'), "short"}),
     "overflows-block.ini", true, NearlyFull()},
};
INSTANTIATE_TEST_SUITE_P(Cases, Saving, testing::ValuesIn(kSaveCases),
                         [](const testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

TEST_F(ListFileTest, AFailedSaveSaysSoAndLeavesTheFile) {
    const std::string old = "[Restaurants]\nItems=old\n";
    m_dir.Write("tablespin.ini", old);
    ListBox list;
    list.Append({"new"});
    CWnd owner;
    // A list file that is a directory, and one in a directory that does not exist.
    g_strIniPath = m_dir.File("").c_str();
    EXPECT_FALSE(SaveRestaurantList(&owner, *list));
    g_strIniPath = m_dir.File("missing/tablespin.ini").c_str();
    EXPECT_FALSE(SaveRestaurantList(&owner, *list));
    EXPECT_EQ(m_dir.Read("tablespin.ini"), old);
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(ListFileTest, AddedNamesSaveAtTheirSortedPlaceAndLoadBackThere) {
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=Zorba,Alpha,Mango\n");
    ListBox list;
    LoadRestaurantList(*list);
    (*list).AddString("beta");
    CWnd owner;
    ASSERT_TRUE(SaveRestaurantList(&owner, *list));
    Names shown = list.Entries();
    EXPECT_EQ(shown, (Names{"Zorba", "Alpha", "beta", "Mango"}));  // where the binary search lands
    EXPECT_EQ(Load(), shown);
}
}  // namespace
