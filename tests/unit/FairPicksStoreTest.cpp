// The [Fair Picks] section between the list file and the windows: what a record and the
// dialog's choices write (the exact bytes), a file without the section left as it is, the
// messages of a failed write, and a record that a kill interrupts.
#include "FairPicksStore.h"

#include "Globals.h"
#include "RecordingMessageBoxes.h"
#include "SystemWords.h"
#include "TempDir.h"
#include "TestFolder.h"
#include "fw/CWnd.h"
#include "Recovery.h"
#include "TestSeams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
class FairPicksStoreTest : public testing::Test {
protected:
    void SetUp() override { g_strIniPath = m_dir.File("tablespin.ini").c_str(); }
    void TearDown() override { g_strIniPath = ""; }

    static std::string Golden(const std::string& name) {
        std::ifstream in(std::string(TABLESPIN_GOLDEN_DIR) + "/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    CWnd m_owner;
    TempDir m_dir;
    RecordingMessageBoxes m_boxes;
};

// Turned on by the dialog, two days' picks, a place out: the section beside the list, in the
// file's own line ends, in exactly this form.
TEST_F(FairPicksStoreTest, TheSectionWrittenBesideTheList) {
    const std::string list = "[Restaurants]\nItems=Deli,Noodle Bar,Taqueria\n";
    m_dir.Write("tablespin.ini", list);
    CFairPicks chosen;
    chosen.skipDays = 5;
    ASSERT_TRUE(SaveFairPicksChoices(&m_owner, LoadFairPicks(), chosen, "2027-01-02"));
    ASSERT_TRUE(RecordPick(&m_owner, "Deli", "2027-01-02"));
    CFairPicks opened = LoadFairPicks();
    chosen = opened;
    chosen.out.push_back({"2027-01-03", "Taqueria"});
    ASSERT_TRUE(SaveFairPicksChoices(&m_owner, opened, chosen, "2027-01-03"));
    ASSERT_TRUE(RecordPick(&m_owner, "Noodle Bar", "2027-01-03"));
    EXPECT_EQ(m_dir.Read("tablespin.ini"), Golden("fair-picks.ini"));
    EXPECT_TRUE(m_boxes.shown.empty());
    // Read back as written.
    CFairPicks read = LoadFairPicks();
    EXPECT_EQ(read.skipDays, 5);
    ASSERT_EQ(read.picks.size(), 2u);
    EXPECT_EQ(read.picks[1].name, "Noodle Bar");
    EXPECT_TRUE(IsOutToday(read, "Taqueria", "2027-01-03"));
}

// A record into a file without the section writes nothing, and makes no file where there is
// none. A section header without lines is no section, as the profile functions read it.
TEST_F(FairPicksStoreTest, ARecordLeavesAFileWithoutTheSectionAsItIs) {
    const std::string files[] = {"[Restaurants]\r\nItems=Deli,Wok\r\n", "[Other]\nk=v\n\n[Restaurants]\nItems=\n",
                                 "[Restaurants]\nItems=Deli,Wok\n[Fair Picks]\n"};
    for (const std::string& file : files) {
        m_dir.Write("tablespin.ini", file);
        EXPECT_FALSE(LoadStoredFairPicks().has_value());
        EXPECT_TRUE(RecordPick(&m_owner, "Deli", "2027-01-03"));
        EXPECT_EQ(m_dir.Read("tablespin.ini"), file);
    }
    std::filesystem::remove(m_dir.File("tablespin.ini"));
    EXPECT_TRUE(RecordPick(&m_owner, "Deli", "2027-01-03"));
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("tablespin.ini")));
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(FairPicksStoreTest, AFailedWriteSaysWhereAndWhy) {
    g_strIniPath = m_dir.File("missing/tablespin.ini").c_str();
    const std::string where = m_dir.File("missing/tablespin.ini") + ": " + kNoFolderReason + ".";
    struct Row {
        bool (*write)(CWnd*);
        const char* text;
        const char* caption;
    };
    const Row rows[] = {
        {[](CWnd* owner) { return RecordPick(owner, "Wok", "2027-01-03") != FALSE; },
         "The day's pick, Wok, could not be recorded in the list file.", "Pick Not Recorded"},
        {[](CWnd* owner) {
             return SaveFairPicksChoices(owner, CFairPicks(), CFairPicks{3, {}, {}}, "2027-01-03") != FALSE;
         },
         "The fair picks could not be saved.", "Fair Picks Not Saved"},
    };
    for (const Row& row : rows) {
        m_boxes.shown.clear();
        EXPECT_FALSE(row.write(&m_owner));
        ASSERT_EQ(m_boxes.shown.size(), 1u);
        EXPECT_EQ(m_boxes.shown[0].text, std::string(row.text) + "\n\n" + where);
        EXPECT_EQ(m_boxes.shown[0].caption, row.caption);
        EXPECT_EQ(m_boxes.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
        EXPECT_TRUE(m_boxes.shown[0].owned);
    }
}

// A process that dies while its record is written leaves, once the next start has recovered,
// the old section or the new one, whole, and the list as it was.
struct KillCase {
    bool inPlace;  // the file has a second hard link, so it is overwritten in place
    const char* point;
    bool recorded;
};
void PrintTo(const KillCase& row, std::ostream* out) {
    *out << (row.inPlace ? "in place, " : "replaced, ") << row.point;
}

class RecordKilled : public testing::TestWithParam<KillCase> {};

const char* g_killPoint = nullptr;
constexpr int kKilled = 42;

void RecordAndDie(const char* point) {
    g_killPoint = point;
    ini::SetWritePointHook([](const char* reached) {
        if (std::strcmp(reached, g_killPoint) == 0)
            std::_Exit(kKilled);
    });
    CWnd owner;
    RecordingMessageBoxes boxes;
    RecordPick(&owner, "Wok", "2027-01-03");
    std::_Exit(0);
}

TEST_P(RecordKilled, LeavesTheOldSectionOrTheNew) {
    TestFolder dir;
    const std::string list = "[Restaurants]\nItems=Deli,Wok\n\n";
    const std::string before = list + "[Fair Picks]\nSkip=2\nPicks=2027-01-02 Deli\nOut=2027-01-03 Pho\n";
    const std::string after = list + "[Fair Picks]\nSkip=2\nPicks=2027-01-02 Deli,2027-01-03 Wok\nOut=2027-01-03 Pho\n";
    dir.Write("tablespin.ini", before);
    if (GetParam().inPlace)
        std::filesystem::create_hard_link(dir.File("tablespin.ini"), dir.File("also.ini"));
    g_strIniPath = dir.File("tablespin.ini").c_str();
    ASSERT_EXIT(RecordAndDie(GetParam().point), testing::ExitedWithCode(kKilled), "")
        << "the record never reached " << GetParam().point;
    EXPECT_TRUE(ini::RecoverBeforeLoad(dir.File("tablespin.ini")));
    EXPECT_EQ(dir.Read("tablespin.ini"), GetParam().recorded ? after : before);
    g_strIniPath = "";
}

const KillCase kKills[] = {
    {false, "partial", false}, {false, "complete", false},  {false, "renamed", true},    {true, "partial", false},
    {true, "complete", true},  {true, "overwriting", true}, {true, "overwritten", true},
};
INSTANTIATE_TEST_SUITE_P(Points, RecordKilled, testing::ValuesIn(kKills));
}  // namespace
