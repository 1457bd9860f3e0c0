// The restaurant list file: which names a file gives the list box, and what a save writes.
#include "RestaurantList.h"

#include "Globals.h"
#include "LiteralBytes.h"
#include "OwnListBox.h"
#include "RecordingMessageBoxes.h"
#include "SystemWords.h"
#include "TempDir.h"
#include "fw/CListBox.h"
#include "fw/WindowStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// A folder in the list's place, in the same words on both systems, at the start and at a save.
const std::string kFolderReason = "is not a regular file";

// The list file of a test, in a fresh directory.
class ListFileTest : public testing::Test {
protected:
    void SetUp() override { g_strIniPath = m_dir.File("tablespin.ini").c_str(); }
    void TearDown() override { g_strIniPath = ""; }

    Names Load() {
        OwnListBox list;
        m_loaded = LoadRestaurantList(*list);
        EXPECT_EQ((*list).GetCurSel(), LB_ERR) << "a load selects nothing";
        return list.Entries();
    }
    // Saves the list box over the file as it stands, as though this window had loaded it.
    BOOL SaveOverTheFile(CListBox& list) {
        OwnListBox scratch;
        CLoadedList loaded = LoadRestaurantList(*scratch);
        m_boxes.shown.clear();
        return SaveRestaurantList(&m_owner, list, loaded);
    }

    CWnd m_owner;
    CLoadedList m_loaded;  // of the last Load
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

// A value of `bytes` bytes: names of 9 letters, each after a comma but the first, the last
// one shortened to make the length.
std::string NinesValue(std::size_t bytes) {
    std::string value;
    for (int i = 0; value.size() < bytes; ++i) {
        if (i > 0)
            value += ',';
        value.append(9, static_cast<char>('a' + i % 26));
    }
    value.resize(bytes);
    return value;
}

std::string Nine(std::size_t index) { return std::string(9, static_cast<char>('a' + index % 26)); }

struct LongListCase {
    const char* name;
    std::string value;  // of the Items line
    std::size_t namesShown;
    std::string lastShown;
    bool told;  // the list was cut, and the user is told
};
void PrintTo(const LongListCase& row, std::ostream* out) { *out << row.name; }

class LoadingALongList : public ListFileTest, public testing::WithParamInterface<LongListCase> {};

// The block holds 20,472 bytes of value; in NinesValue's lines that is 2,047 whole names, a
// comma and 2 bytes of the next name.
TEST_P(LoadingALongList, ShowsTheWholeNamesThatArrivedAndSaysSoOnce) {
    const LongListCase& row = GetParam();
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=" + row.value + "\n");
    Names names = Load();
    ASSERT_EQ(names.size(), row.namesShown);
    EXPECT_EQ(names.back(), row.lastShown);
    EXPECT_EQ(m_loaded.cut, row.told);
    EXPECT_TRUE(m_boxes.shown.empty()) << "the dialog says so once it is up";
    if (!row.told)
        return;
    TellListCutAtLoad(&m_owner, m_loaded);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].text, "Storage buffer exhausted.  The list file holds more names than fit; the first " +
                                         std::to_string(row.namesShown) + " were read, and saving will keep only those.");
    EXPECT_EQ(m_boxes.shown[0].caption, "Really Big Restaurant List");
    EXPECT_EQ(m_boxes.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
    EXPECT_TRUE(m_boxes.shown[0].owned);
}

const LongListCase kLongListCases[] = {
    {"ThirtyThousandBytesCutInsideAName", NinesValue(30000), 2047, Nine(2046), true},
    {"CutOneByteShortOfTheEnd", NinesValue(20473), 2047, Nine(2046), true},
    {"CutRightBeforeAComma", std::string(20472, 'x') + ",y", 1, std::string(20472, 'x'), true},
    {"ALineThatFillsTheBlockExactly", NinesValue(20472), 2048, Nine(2047).substr(0, 2), false},
};
INSTANTIATE_TEST_SUITE_P(Cases, LoadingALongList, testing::ValuesIn(kLongListCases),
                         [](const testing::TestParamInfo<LongListCase>& info) { return info.param.name; });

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
    OwnListBox list;
    list.Append(row.entries);
    EXPECT_TRUE(SaveOverTheFile(*list));
#ifdef _WIN32
    // Windows' own functions lay out the rest of an existing file in their own way (Wine 8.0 drops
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
    {"LongNamesFromTheFileKept", "", {std::string(256, 'L'), "b", std::string(255, 'M')}, "long-names.ini",
     false, {std::string(256, 'L'), "b", std::string(255, 'M')}},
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

// A list anywhere in a file of any size is read whole, and a save replaces it where it stands,
// every byte around it kept.
TEST_F(ListFileTest, AListDeepInALargeFileIsReadAndSavedInItsPlace) {
    const std::string before = "[Other]\nk=" + std::string(3 * 1024 * 1024 / 2, 'o') + "\n";
    const std::string after = "\n[After]\nk=" + std::string(1024 * 1024, 'a') + "\n";
    m_dir.Write("tablespin.ini", before + "[Restaurants]\nItems=Alpha,Bravo,Delicatessen,Wok\n" + after);
    EXPECT_EQ(Load(), (Names{"Alpha", "Bravo", "Delicatessen", "Wok"}));
    EXPECT_FALSE(m_loaded.cut);
    OwnListBox list;
    list.Append({"Alpha", "Bravo", "Delicatessen", "Wok", "Zulu"});
    EXPECT_TRUE(SaveRestaurantList(&m_owner, *list, m_loaded));
    EXPECT_TRUE(m_boxes.shown.empty());
    EXPECT_EQ(m_dir.Read("tablespin.ini"), before + "[Restaurants]\nItems=Alpha,Bravo,Delicatessen,Wok,Zulu\n" + after);
}

// A list file that cannot be read opens no names, and says so: an empty window is never taken
// for an empty list. A missing one is an empty list, and says nothing.
TEST_F(ListFileTest, AListThatCannotBeReadIsToldAtLoad) {
    std::vector<std::pair<std::string, const char*>> files = {
        {m_dir.Path().string(), kFolderReason.c_str()},
        {m_dir.File("missing/tablespin.ini"), nullptr},
    };
#ifndef _WIN32
    // Not "Invalid argument": a pipe and a device in the list's place.
    ASSERT_EQ(mkfifo(m_dir.File("fifo.ini").c_str(), 0644), 0);
    files.push_back({m_dir.File("fifo.ini"), "is not a regular file"});
    files.push_back({"/dev/null", "is not a regular file"});
#endif
    for (const auto& [path, reason] : files) {
        SCOPED_TRACE(path);
        g_strIniPath = path.c_str();
        EXPECT_EQ(Load(), Names{});
        EXPECT_EQ(m_loaded.unreadable, reason ? reason : "");
        if (!reason)
            continue;
        m_boxes.shown.clear();
        TellListUnreadableAtLoad(&m_owner, m_loaded);
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].caption, "List Not Read");
        EXPECT_NE(m_boxes.shown[0].text.find(path + ": " + reason + "."), std::string::npos) << m_boxes.shown[0].text;
    }
}

TEST_F(ListFileTest, AFailedSaveSaysWhereAndWhyAndLeavesTheFile) {
    const std::string old = "[Restaurants]\nItems=old\n";
    m_dir.Write("tablespin.ini", old);
    OwnListBox list;
    list.Append({"new"});
    // A list file that is a directory, and one in a directory that does not exist.
    std::vector<std::pair<std::string, std::string>> unwritable = {
        {m_dir.Path().string(), kFolderReason},
        {m_dir.File("missing/tablespin.ini"), kNoFolderReason},
    };
#ifndef _WIN32
    ASSERT_EQ(mkfifo(m_dir.File("fifo.ini").c_str(), 0644), 0);
    unwritable.push_back({m_dir.File("fifo.ini"), "is not a regular file"});
#endif
    for (const auto& [path, reason] : unwritable) {
        SCOPED_TRACE(path);
        g_strIniPath = path.c_str();
        EXPECT_FALSE(SaveOverTheFile(*list));
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        const std::string& text = m_boxes.shown[0].text;
        EXPECT_EQ(m_boxes.shown[0].caption, "List Not Saved");
        EXPECT_TRUE(m_boxes.shown[0].owned);
        EXPECT_EQ(text.rfind("The restaurant list could not be saved, so the window stays open.\n\n" + path + ": ", 0), 0u)
            << text;
        EXPECT_NE(text.find(".\n\nFix that and quit again, or quit and answer No to leave without saving."),
                  std::string::npos) << text;
        // One cause, one reason: a folder in the list's place says at the save what it says as
        // the window opens.
        EXPECT_NE(text.find(path + ": " + reason + "."), std::string::npos) << text;
    }
    EXPECT_EQ(m_dir.Read("tablespin.ini"), old);
}

#ifdef _WIN32
// A list marked read-only: the save says so in the system's words, and where the mark is cleared.
TEST_F(ListFileTest, AReadOnlyListSaysWhereToClearTheMark) {
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=old\n");
    const std::string path = m_dir.File("tablespin.ini");
    g_strIniPath = path.c_str();
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    EXPECT_EQ(loaded.unreadable, "") << "a read-only list reads";
    (*list).AddString("new");
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(SaveRestaurantList(&m_owner, *list, loaded));
    ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(path + ": " + SystemWords(ERROR_ACCESS_DENIED) +
                                         ". The file is marked read-only: clear Read-only in the file's Properties."),
              std::string::npos)
        << m_boxes.shown[0].text;
}
#endif

TEST_F(ListFileTest, AddedNamesSaveAtTheirSortedPlaceAndLoadBackThere) {
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=Zorba,Alpha,Mango\n");
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    (*list).AddString("beta");
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    Names shown = list.Entries();
    EXPECT_EQ(shown, (Names{"Zorba", "Alpha", "beta", "Mango"}));  // where the binary search lands
    EXPECT_EQ(Load(), shown);
}

// ---- Two copies of the program on one list ----

struct SharedCase {
    const char* name;
    std::string loaded;        // the Items value this window loaded
    Names removed;             // what this window removed, by name, in order
    Names added;               // what it added
    std::string theirs;        // the Items value another copy saved meanwhile
    std::string written;       // the Items value this window's save leaves
};
void PrintTo(const SharedCase& row, std::ostream* out) { *out << row.name; }

class SavingASharedList : public ListFileTest, public testing::WithParamInterface<SharedCase> {};

TEST_P(SavingASharedList, CarriesThisWindowsChangesOverToTheOtherCopysList) {
    const SharedCase& row = GetParam();
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=" + row.loaded + "\n");
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    for (const std::string& name : row.removed) {
        Names entries = list.Entries();
        (*list).DeleteString(static_cast<UINT>(std::find(entries.begin(), entries.end(), name) - entries.begin()));
    }
    for (const std::string& name : row.added)
        (*list).AddString(name.c_str());
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=" + row.theirs + "\n");
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    EXPECT_EQ(WithoutCarriageReturns(m_dir.Read("tablespin.ini")), "[Restaurants]\nItems=" + row.written + "\n");
    EXPECT_TRUE(m_boxes.shown.empty());
}

const SharedCase kSharedCases[] = {
    {"BothAdded", "Deli,Pizza", {}, {"Curry"}, "Deli,Pizza,Sushi", "Curry,Deli,Pizza,Sushi"},
    {"ThisRemovedTheOtherAdded", "Deli,Pizza", {"Pizza"}, {}, "Deli,Pizza,Sushi", "Deli,Sushi"},
    {"BothRemovedTheSameName", "Deli,Pizza,Sushi", {"Pizza"}, {}, "Deli,Sushi", "Deli,Sushi"},
    {"OneOfTwoEqualNamesGoes", "Deli,Deli,Pizza", {"Deli"}, {"Deli"}, "Deli,Deli,Pizza,Wok", "Deli,Deli,Pizza,Wok"},
    {"RemovedOnceOfTwo", "Deli,Deli,Pizza", {"Deli"}, {}, "Deli,Deli,Pizza,Wok", "Deli,Pizza,Wok"},
    {"TheFilesOrderKept", "b,a", {}, {"c"}, "z,b,a", "z,b,a,c"},
    {"TheOtherCopyEmptiedIt", "Deli,Pizza", {"Deli"}, {"Wok"}, "", "Wok"},
    {"UnchangedFileSavesThisList", "Deli,Pizza", {"Deli"}, {"Wok"}, "Deli,Pizza", "Pizza,Wok"},
    {"BothAddedTheSameName", "Deli,Pizza", {}, {"Sushi"}, "Deli,Pizza,Sushi", "Deli,Pizza,Sushi"},
    {"TheOtherAddedItOnceThisTwice", "Deli,Pizza", {}, {"Sushi", "Sushi"}, "Deli,Sushi,Pizza", "Deli,Sushi,Sushi,Pizza"},
    {"BothAddedOneThisAnother", "Deli", {}, {"Sushi", "Wok"}, "Deli,Sushi", "Deli,Sushi,Wok"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SavingASharedList, testing::ValuesIn(kSharedCases),
                         [](const testing::TestParamInfo<SharedCase>& info) { return info.param.name; });

// ---- A list that is gone, or cannot be read, when the save reads it again ----

struct VanishedCase {
    const char* name;
    const char* fileThen;  // what the file holds at the save; nullptr: no file
    std::string written;   // the whole file after the save
};
void PrintTo(const VanishedCase& row, std::ostream* out) { *out << row.name; }

class SavingAVanishedList : public ListFileTest, public testing::WithParamInterface<VanishedCase> {};

// Loaded Alpha, Bravo, Charlie, then added Delta: whatever took the list away, the window's
// whole list is what the file holds afterwards.
TEST_P(SavingAVanishedList, WritesTheWindowsWholeList) {
    const VanishedCase& row = GetParam();
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=Alpha,Bravo,Charlie\n");
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    (*list).AddString("Delta");
    std::filesystem::remove(m_dir.File("tablespin.ini"));
    if (row.fileThen)
        m_dir.Write("tablespin.ini", row.fileThen);
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    EXPECT_EQ(WithoutCarriageReturns(m_dir.Read("tablespin.ini")), row.written);
    EXPECT_TRUE(m_boxes.shown.empty());
}

const VanishedCase kVanishedCases[] = {
    {"FileDeleted", nullptr, "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n"},
    {"FileEmptied", "", "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n"},
    {"SectionRemovedByHand", "[Other]\nk=v\n", "[Other]\nk=v\n[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n"},
    {"SectionEmptiedByHand", "[Restaurants]\n[Other]\nk=v\n", "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n[Other]\nk=v\n"},
};
INSTANTIATE_TEST_SUITE_P(Cases, SavingAVanishedList, testing::ValuesIn(kVanishedCases),
                         [](const testing::TestParamInfo<VanishedCase>& info) { return info.param.name; });

// A list file that is there but cannot be read again at the save (no read permission; on
// Windows, a backup or sync tool holding it): nothing is written, and the user is told why.
TEST_F(ListFileTest, AListThatCannotBeReadAgainIsNotWritten) {
#ifndef _WIN32
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
#endif
    const std::string old = "[Restaurants]\nItems=Alpha,Bravo\n";
    m_dir.Write("tablespin.ini", old);
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    (*list).AddString("Delta");
#ifdef _WIN32
    HANDLE held = ::CreateFileA(m_dir.File("tablespin.ini").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(SaveRestaurantList(&m_owner, *list, loaded));
    ::CloseHandle(held);
#else
    std::filesystem::permissions(m_dir.File("tablespin.ini"), std::filesystem::perms::owner_write);
    EXPECT_FALSE(SaveRestaurantList(&m_owner, *list, loaded));
    std::filesystem::permissions(m_dir.File("tablespin.ini"), std::filesystem::perms::owner_all);
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].text.find(": Permission denied."), std::string::npos) << m_boxes.shown[0].text;
#endif
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.shown[0].caption, "List Not Saved");
    EXPECT_EQ(m_dir.Read("tablespin.ini"), old);
}

// A window that saves twice (the save question has no owner, so a second Quit asks again):
// the second save starts from what the first wrote, also when another copy saved in between.
TEST_F(ListFileTest, ASecondSaveFromTheSameWindowAddsNothingTwice) {
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=Alpha,Bravo,Charlie\n");
    OwnListBox list;
    CLoadedList loaded = LoadRestaurantList(*list);
    (*list).AddString("Delta");
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    EXPECT_EQ(WithoutCarriageReturns(m_dir.Read("tablespin.ini")), "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta\n");
    m_dir.Write("tablespin.ini", "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta,Echo\n");
    ASSERT_TRUE(SaveRestaurantList(&m_owner, *list, loaded));
    EXPECT_EQ(WithoutCarriageReturns(m_dir.Read("tablespin.ini")),
              "[Restaurants]\nItems=Alpha,Bravo,Charlie,Delta,Echo\n");
}
}  // namespace
