// A write of a section never leaves a mix: a process that dies at any point of it, a disk that
// fills up, or two processes writing at once leave the old file or a new one, whole.
#include "fw/IniSection.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {
// Other sections around the list, large enough that a write copies them in several pieces.
std::string FileWithList(const std::string& items) {
    std::string file = "[Before]\n";
    for (int i = 0; i < 4000; ++i)
        file += "key" + std::to_string(i) + "=some value of the other section\n";
    file += "\n[Restaurants]\nItems=" + items + "\n\n[After]\nlast=1\n";
    return file;
}

std::string BlockWithList(const std::string& items) { return "Items=" + items + std::string(2, '\0'); }

const char* g_diePoint = nullptr;

void DieAtPoint(const char* point) {
    if (std::strcmp(point, g_diePoint) == 0)
        _exit(42);
}

// Runs body in a child process; returns its exit code (or 128 + the signal that ended it).
template <typename Body>
int RunInChild(Body body) {
    pid_t child = fork();
    if (child == 0)
        _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct DeathCase {
    const char* point;
    bool newListOnDisk;
};
void PrintTo(const DeathCase& row, std::ostream* out) { *out << row.point; }

class IniWriteDeath : public testing::TestWithParam<DeathCase> {};

TEST_P(IniWriteDeath, LeavesTheOldFileOrTheNewOneWhole) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    const std::string oldFile = FileWithList("old one,old two");
    const std::string newFile = FileWithList("new one,new two,new three");
    dir.Write("list.ini", oldFile);
    int code = RunInChild([&] {
        g_diePoint = GetParam().point;
        ini::SetWritePointHook(DieAtPoint);
        ini::WriteSection("Restaurants", BlockWithList("new one,new two,new three").c_str(), path.c_str());
        return 0;
    });
    ASSERT_EQ(code, 42) << "the write never reached " << GetParam().point;
    EXPECT_EQ(dir.Read("list.ini"), GetParam().newListOnDisk ? newFile : oldFile);
    // What the dead process left behind is hidden, and does not stand in the way of the next write.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(entry.path().filename() == "list.ini" || entry.path().filename().string()[0] == '.')
            << entry.path();
    ASSERT_TRUE(ini::WriteSection("Restaurants", BlockWithList("after").c_str(), path.c_str()));
    EXPECT_EQ(dir.Read("list.ini"), FileWithList("after"));
}

INSTANTIATE_TEST_SUITE_P(Points, IniWriteDeath,
                         testing::Values(DeathCase{"partial", false}, DeathCase{"complete", false},
                                         DeathCase{"renamed", true}),
                         [](const testing::TestParamInfo<DeathCase>& info) { return std::string(info.param.point); });

TEST(IniWriteFailure, AFullDiskLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    const std::string oldFile = "[Restaurants]\nItems=old\n";
    dir.Write("list.ini", oldFile);
    int code = RunInChild([&] {
        // Files of this process may not grow past 4 KiB: the disk is full for it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        return ini::WriteSection("Restaurants", BlockWithList(std::string(20000, 'x')).c_str(), path.c_str()) ? 1 : 0;
    });
    EXPECT_EQ(code, 0) << "the write reported success";
    EXPECT_EQ(dir.Read("list.ini"), oldFile);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(IniWriteConcurrency, TwoWritersLeaveOneOfTheirFilesAtEveryMoment) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    const std::string fileA = FileWithList("a1,a2,a3");
    const std::string fileB = FileWithList("b1,b2");
    dir.Write("list.ini", fileA);
    auto writer = [&](const std::string& items) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0; i < 60; ++i)
                if (!ini::WriteSection("Restaurants", BlockWithList(items).c_str(), path.c_str()))
                    _exit(1);
            _exit(0);
        }
        return child;
    };
    pid_t writers[] = {writer("a1,a2,a3"), writer("b1,b2")};
    int running = 2;
    int mixes = 0;
    while (running > 0) {
        std::string seen = dir.Read("list.ini");
        mixes += (seen != fileA && seen != fileB) ? 1 : 0;
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
                pid = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(mixes, 0);
    std::string last = dir.Read("list.ini");
    EXPECT_TRUE(last == fileA || last == fileB);
}
}  // namespace
