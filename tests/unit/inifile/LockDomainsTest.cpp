// One folder seen through two lock domains, as on a share that some machines mount without
// locks: the folder itself and a FUSE view of it (bindfs), whose locks and birth times are its
// own (rules 4 and 8). A copy's cleaning never removes the other domain's live temporary file; a journal
// written through the view, which keeps no birth times, is applied only to a file that its
// bytes prove, so a save in place killed at any write leaves the old list or the new one.
#include "IniSection.h"
#include "InPlaceJournal.h"
#include "Recovery.h"
#include "TestSeams.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string BlockWithList(const std::string& items) { return "Items=" + items + std::string(2, '\0'); }

// A save in place of the list at path, in a child process that dies at the nth time it reaches
// point; returns the child's exit code (42 when it died there).
int SaveThroughTheViewAndDie(const std::string& path, const char* point, int nth) {
    static const char* s_point;
    static int s_left;
    s_point = point;
    s_left = nth;
    pid_t child = fork();
    if (child == 0) {
        ini::SetWritePointHook([](const char* reached) {
            if (std::string(reached) == s_point && --s_left == 0)
                _exit(42);
        });
        static_cast<void>(ini::WriteSection("Restaurants", BlockWithList("new one,new two").c_str(), path));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Shell(const std::string& command) { return std::system(("timeout 20 " + command + " >/dev/null 2>&1").c_str()); }

// The folder "real" of a scratch folder, and the same folder as the FUSE view "view".
class TwoLockDomains : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_dir.Path() / "real");
        fs::create_directories(m_dir.Path() / "view");
        if (access("/dev/fuse", R_OK | W_OK) != 0 || Shell("bindfs --version") != 0)
            GTEST_SKIP() << "no usable /dev/fuse, or no bindfs";
        if (Shell("bindfs " + Real("") + " " + View("")) != 0)
            GTEST_SKIP() << "bindfs could not mount a view";
        m_mounted = true;
    }
    void TearDown() override {
        if (m_mounted) {
            EXPECT_EQ(Shell("fusermount3 -u " + View("")), 0);
        }
    }
    std::string Real(const std::string& name) const { return (m_dir.Path() / "real" / name).string(); }
    std::string View(const std::string& name) const { return (m_dir.Path() / "view" / name).string(); }
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempDir m_dir;
    bool m_mounted = false;
};

std::string g_viewPath;
bool g_otherSaved = false;
// Another copy, through the view, saves the list while this copy's replacement is half written.
void SaveThroughTheView(const char* point) {
    if (std::string(point) != "partial" || g_otherSaved)
        return;
    g_otherSaved = true;
    EXPECT_TRUE(ini::WriteSection("Restaurants", BlockWithList("Theirs").c_str(), g_viewPath));
}

TEST_F(TwoLockDomains, AnotherDomainsSaveLeavesThisOnesLiveTemporaryFile) {
    std::ofstream(Real("list.ini"), std::ios::binary) << "[Restaurants]\nItems=old\n";
    g_viewPath = View("list.ini");
    g_otherSaved = false;
    ini::SetWritePointHook(SaveThroughTheView);
    ini::Status mine = ini::WriteSection("Restaurants", BlockWithList("Mine").c_str(), Real("list.ini"));
    ini::SetWritePointHook(nullptr);
    EXPECT_TRUE(g_otherSaved);
    ASSERT_TRUE(mine) << mine.Reason();
    EXPECT_EQ(Read(Real("list.ini")), "[Restaurants]\nItems=Mine\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(Real("")), fs::directory_iterator()), 1) << "a temporary file stayed";
}

// A save in place through the view that dies with its journal whole; then the list goes and
// an unrelated file takes its place, very likely its number too. The view keeps no birth
// times, so only the bytes tell the new file from the old: the journal is not applied to it.
TEST_F(TwoLockDomains, AJournalIsNeverAppliedToAnUnrelatedFileThatTookTheNumber) {
    std::ofstream(Real("list.ini"), std::ios::binary) << "[Restaurants]\nItems=old one\n";
    fs::create_hard_link(Real("list.ini"), Real("also-the-list.ini"));  // saved in place
    ASSERT_EQ(SaveThroughTheViewAndDie(View("list.ini"), "complete", 1), 42) << "the save never got to its journal";
    const std::string journal = ini::JournalPathOf(View("list.ini"));
    ASSERT_TRUE(fs::exists(journal));
    fs::remove(Real("list.ini"));
    fs::remove(Real("also-the-list.ini"));
    const std::string unrelated = "[Restaurants]\nItems=someone else's\n";
    std::ofstream(Real("list.ini"), std::ios::binary) << unrelated;
    EXPECT_TRUE(ini::RecoverBeforeLoad(View("list.ini")));
    EXPECT_EQ(Read(Real("list.ini")), unrelated);
    EXPECT_FALSE(fs::exists(journal)) << "the journal stayed";
}

// A hard-linked list with a large section after it, saved in place through the view and killed
// at each of its writes into the file in turn: the next start through the view finds the old
// file or the new one, never a mix.
TEST_F(TwoLockDomains, ASaveInPlaceKilledAtAnyWriteLeavesTheOldListOrTheNew) {
    const std::string tail = "[Notes]\nText=" + std::string(300 * 1024, 'n') + "\n";
    const std::string oldFile = "[Restaurants]\nItems=old one\n" + tail;
    const std::string newFile = "[Restaurants]\nItems=new one,new two\n" + tail;
    int killed = 0;
    for (int write = 1;; ++write) {
        // Written through the view, whose cache would not see a change made beside it.
        std::ofstream(View("list.ini"), std::ios::binary | std::ios::trunc) << oldFile;
        if (!fs::exists(View("also-the-list.ini")))
            fs::create_hard_link(View("list.ini"), View("also-the-list.ini"));
        int code = SaveThroughTheViewAndDie(View("list.ini"), "overwriting", write);
        if (code != 42) {
            EXPECT_EQ(code, 0) << "the save failed";
            break;  // the save had fewer writes than this
        }
        ++killed;
        EXPECT_TRUE(ini::RecoverBeforeLoad(View("list.ini")));
        const std::string after = Read(View("list.ini"));
        EXPECT_TRUE(after == oldFile || after == newFile) << "mixed after a kill at write " << write;
        EXPECT_EQ(Read(Real("list.ini")), after);
    }
    EXPECT_GT(killed, 1) << "the save was not killed at its writes";
}
}  // namespace
