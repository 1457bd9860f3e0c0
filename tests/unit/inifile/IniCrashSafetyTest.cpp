// A write of a section never leaves a mix: a process that dies at any point of it, a disk that
// fills up, or two processes writing at once leave the old file or a new one, whole. The
// deaths are real processes on both systems (GoogleTest's death tests); the full disk and the
// two writers use POSIX means.
#include "FileHandle.h"
#include "InPlaceJournal.h"
#include "IniSection.h"
#include "SaveLock.h"
#include "Recovery.h"
#include "Temporaries.h"
#include "TestSeams.h"

#include "TempDir.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#include <io.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {
std::string OtherSection(const char* name, int lines = 4000) {
    std::string section(1, '[');
    section.append(name).append("]\n");
    for (int i = 0; i < lines; ++i)
        section += "key" + std::to_string(i) + "=some value of the other section\n";
    return section;
}

// Other sections around the list, large enough that a write copies them in several pieces, and
// the list more than a MiB into the file.
std::string FileWithList(const std::string& items) {
    return OtherSection("Before", 30000) + "\n[Restaurants]\nItems=" + items + "\n\n" + OtherSection("After");
}

std::string BlockWithList(const std::string& items) { return "Items=" + items + std::string(2, '\0'); }

// Makes the file as old as a temporary file that a write which died long ago left.
void AgeFile(const std::filesystem::path& file) {
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
}

const char* g_diePoint = nullptr;
constexpr int kDied = 42;

void DieAtPoint(const char* point) {
    if (std::strcmp(point, g_diePoint) == 0)
        _exit(kDied);
}

// The work of a process that dies where its write reaches point (exit code kDied); one that
// never gets there ends with 0.
void WriteAndDieAt(const char* point, const std::string& path, const std::string& items) {
    g_diePoint = point;
    ini::SetWritePointHook(DieAtPoint);
    static_cast<void>(ini::WriteSection("Restaurants", BlockWithList(items).c_str(), path.c_str()));
    _exit(0);
}

// The two ways a write goes: by replacement, and in place (a file with a second hard link).
enum class Way { Replace, InPlace };

struct DeathCase {
    Way way;
    const char* point;
    bool newListAfterRestart;  // else the old one
};
void PrintTo(const DeathCase& row, std::ostream* out) { *out << row.point; }

// Each point of each way where a write may die, and what the next start finds (rules 2, 3, 7).
const DeathCase kDeaths[] = {
    {Way::Replace, "partial", false},      // the temporary file holds part of the new text
    {Way::Replace, "complete", false},     // it holds all of it, synced; the list is untouched
    {Way::Replace, "renamed", true},       // it has replaced the list
    {Way::InPlace, "partial", false},      // the journal holds part of the new bytes
    {Way::InPlace, "complete", true},      // it holds them all, synced; the list is untouched
    {Way::InPlace, "overwriting", true},   // the first piece of the list is overwritten
    {Way::InPlace, "overwritten", true},   // the list is whole and synced, the journal still there
};

struct Change {
    const char* name;
    const char* before;
    const char* after;
};
const Change kChanges[] = {{"Adding", "old one,old two", "old one,old two,new three"},
                           {"Removing", "old one,old two,old three", "old two"}};

class IniWriteDeath : public testing::TestWithParam<std::tuple<DeathCase, Change>> {};

TEST_P(IniWriteDeath, LeavesTheOldFileOrTheNewOneWholeOnceStartedAgain) {
    const auto& [death, change] = GetParam();
    TestFolder dir;
    const std::string path = dir.File("list.ini");
    const std::string oldFile = FileWithList(change.before);
    const std::string newFile = FileWithList(change.after);
    dir.Write("list.ini", oldFile);
    if (death.way == Way::InPlace)
        std::filesystem::create_hard_link(path, dir.File("also-the-list.ini"));
    ASSERT_EXIT(WriteAndDieAt(death.point, path, change.after), testing::ExitedWithCode(kDied), "")
        << "the write never reached " << death.point;
    EXPECT_TRUE(ini::RecoverBeforeLoad(path));  // the next start, before it reads the list
    EXPECT_EQ(dir.Read("list.ini"), death.newListAfterRestart ? newFile : oldFile);
    if (death.way == Way::InPlace) {
        EXPECT_EQ(dir.Read("also-the-list.ini"), dir.Read("list.ini")) << "no longer one file";
    }
    // What the dead process left behind is hidden, and does not stand in the way of the next write.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(entry.path().filename() == "list.ini" || entry.path().filename() == "also-the-list.ini" ||
                    entry.path().filename().string()[0] == '.')
            << entry.path();
    ASSERT_TRUE(ini::WriteSection("Restaurants", BlockWithList("after").c_str(), path.c_str()));
    EXPECT_EQ(dir.Read("list.ini"), FileWithList("after"));
    // ... and a write by replacement, once it is old, removes it.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir.Path()))
        AgeFile(entry.path());
    ASSERT_TRUE(ini::WriteSection("Restaurants", BlockWithList("after").c_str(), path.c_str()));
    if (death.way == Way::Replace) {
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
    }
}

// Rule 8. A file beside the list whose name may look like a temporary file's, and whether the
// next write, cleaning up after dead writes, removes it.
struct Neighbour {
    const char* name;
    enum Kind { DeadTemporary, File, AnotherUsersFile, HardLink, SymbolicLink } kind;
    int mode;
    bool aged;  // not changed for hours
    bool removed;
};

const Neighbour kNeighbours[] = {
    {".list.ini.123.0", Neighbour::DeadTemporary, 0600, true, true},
    {".list.ini.99999.7", Neighbour::DeadTemporary, 0600, true, true},
    {".list.ini.swp", Neighbour::File, 0600, true, false},
    {".list.ini.12.x", Neighbour::File, 0600, true, false},
    {".other.ini.1.2", Neighbour::File, 0600, true, false},
    {"list.ini.1.2", Neighbour::File, 0600, true, false},
    {".list.ini.2024.06", Neighbour::File, 0600, true, false},       // a number this program never writes
#ifdef _WIN32
    {".list.ini.123.5", Neighbour::DeadTemporary, 0600, false, true},  // recent, open in no process: dead
#else
    {".list.ini.123.5", Neighbour::File, 0600, false, false},        // a live write's, on another lock domain
#endif
#ifndef _WIN32
    {".list.ini.2024.6", Neighbour::File, 0644, true, false},        // the user's own, not made private
    {".list.ini.124.0", Neighbour::File, 0400, true, false},         // read-only
    {".list.ini.125.0", Neighbour::AnotherUsersFile, 0600, true, false},
    {".list.ini.126.0", Neighbour::HardLink, 0600, true, false},     // a second name of a file elsewhere
    {".list.ini.127.0", Neighbour::SymbolicLink, 0600, true, false},  // to a file elsewhere
#endif
};

// Temporary files that dead writes left go with the next write; a live one (its file locked)
// and every file that is not one of this program's dead temporaries stay.
TEST(IniWriteTemporaries, TheNextWriteRemovesTheDeadOnesOnly) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", FileWithList("old"));
    ini::Result<ini::TempFile> made = ini::CreateTempBeside(path);
    ASSERT_TRUE(made);
    const std::string& live = made.Value().name;
    AgeFile(live);
    std::filesystem::create_directory(dir.Path() / "elsewhere");
    for (const Neighbour& row : kNeighbours) {
        const std::filesystem::path file = dir.Path() / row.name;
        const bool elsewhere = row.kind == Neighbour::SymbolicLink || row.kind == Neighbour::HardLink;
        const std::filesystem::path made = elsewhere ? dir.Path() / "elsewhere" / row.name : file;
        dir.Write(std::filesystem::relative(made, dir.Path()).string(), "[Restaurants]\nItems=half a li");
#ifndef _WIN32
        ASSERT_EQ(chmod(made.c_str(), static_cast<mode_t>(row.mode)), 0);
        if (row.kind == Neighbour::AnotherUsersFile) {
            ASSERT_EQ(chown(made.c_str(), 65534, 65534), 0);
        }
        if (row.kind == Neighbour::HardLink)
            std::filesystem::create_hard_link(made, file);
        if (row.kind == Neighbour::SymbolicLink)
            std::filesystem::create_symlink(made, file);
#endif
        if (row.aged)
            AgeFile(made);
    }
    ASSERT_TRUE(ini::WriteSection("Restaurants", BlockWithList("new").c_str(), path.c_str()));
    for (const Neighbour& row : kNeighbours)
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dir.Path() / row.name)), !row.removed) << row.name;
#ifndef _WIN32
    for (const char* name : {".list.ini.126.0", ".list.ini.127.0"})
        EXPECT_EQ(dir.Read("elsewhere/" + std::string(name)), "[Restaurants]\nItems=half a li") << name;
#endif
    EXPECT_TRUE(std::filesystem::exists(live)) << "a temporary file still in use was removed";
}

// A write that died after its journal was whole is finished by the next save too, before that
// save reads the file, when no start came between.
TEST(IniWriteDeathInPlace, TheNextSaveFinishesItBeforeReading) {
    TestFolder dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", FileWithList("old one"));
    std::filesystem::create_hard_link(path, dir.File("also-the-list.ini"));
    ASSERT_EXIT(WriteAndDieAt("overwriting", path, "new one,new two"), testing::ExitedWithCode(kDied), "");
    {
        ini::SaveLock lock(path);
        ASSERT_TRUE(lock.IsHeld());
        ASSERT_TRUE(ini::RecoverInterruptedSave(lock));
        EXPECT_EQ(dir.Read("list.ini"), FileWithList("new one,new two"));
    }
}

// A journal is of one file as the dead write left it: once another program has written the
// file otherwise (here, in place, to a size that no write of the journal leaves), the next
// start leaves the file as that program wrote it and drops the journal.
TEST(IniWriteDeathInPlace, AFileWrittenOtherwiseSinceIsLeftAsItIs) {
    TestFolder dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", FileWithList("old one"));
    std::filesystem::create_hard_link(path, dir.File("also-the-list.ini"));
    ASSERT_EXIT(WriteAndDieAt("complete", path, "new one"), testing::ExitedWithCode(kDied), "");
    const std::string edited = FileWithList("edited") + OtherSection("Added");
    std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out) << edited;  // the same inode
    EXPECT_TRUE(ini::RecoverBeforeLoad(path));
    EXPECT_EQ(dir.Read("list.ini"), edited);
    ASSERT_TRUE(ini::WriteSection("Restaurants", BlockWithList("after").c_str(), path.c_str()));
    EXPECT_EQ(dir.Read("list.ini"), FileWithList("after") + OtherSection("Added"));
}

#ifndef _WIN32
// The journal of the file at path, with its header changed and its checksum made to match, put
// where the journal of the file at other is looked for.
void ForgeJournal(const std::string& path, const std::string& other, const std::function<void(ini::JournalHeader&)>& change) {
    const std::string from = ini::JournalPathOf(path);
    std::ifstream in(from, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), sizeof(ini::JournalHeader) + 16);
    ini::JournalHeader header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    change(header);
    std::memcpy(bytes.data(), &header, sizeof header);
    const std::uint64_t sum = ini::JournalHash(bytes.data(), bytes.size() - 16);
    std::memcpy(bytes.data() + bytes.size() - 16, &sum, sizeof sum);
    std::filesystem::remove(from);
    std::ofstream(ini::JournalPathOf(other), std::ios::binary) << bytes;
}

// What happened to the list between a save in place that died and the next start. Returns the
// file that start opens; the start must leave it as it is.
struct LaterChange {
    const char* name;
    std::function<std::string(const TestFolder& dir, const std::string& path)> make;
};
void PrintTo(const LaterChange& row, std::ostream* out) { *out << row.name; }

void RewriteInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;  // cat new.ini > list.ini: the same inode
}

const LaterChange kLaterChanges[] = {
    {"AnotherCopySavedByReplacement",
     [](const TestFolder& dir, const std::string& path) {
         dir.Write("replacement.ini", FileWithList("Echo"));
         std::filesystem::rename(dir.File("replacement.ini"), path);
         return path;
     }},
    {"AnotherProgramRewroteItShorter", [](const TestFolder&, const std::string& path) { RewriteInPlace(path, FileWithList("Zulu")); return path; }},
    {"AnotherProgramRewroteItToTheOldSize",
     [](const TestFolder&, const std::string& path) { RewriteInPlace(path, FileWithList("Zulu to")); return path; }},
    {"AnotherProgramRewroteItToTheNewSize",
     [](const TestFolder&, const std::string& path) { RewriteInPlace(path, FileWithList("Zulu, Yankee, Xray")); return path; }},
    {"AnotherFileTookItsNumber",
     [](const TestFolder& dir, const std::string& path) {
         // A later file with the same device and number, born later: the dead save's journal
         // names it, all but its birth.
         const std::string other = dir.File("other.ini");
         dir.Write("other.ini", FileWithList("old one"));
         struct stat made {};
         stat(other.c_str(), &made);
         ForgeJournal(path, other, [&](ini::JournalHeader& header) {
             header.device = made.st_dev;
             header.inode = made.st_ino;
         });
         return other;
     }},
    {"AForgedHeaderOfATerabyteFile",
     [](const TestFolder&, const std::string& path) {
         ForgeJournal(path, path, [](ini::JournalHeader& header) { header.newSize = std::uint64_t{1} << 40; });
         return path;
     }},
    {"AForgedHeaderThatAddsUpToAHugeFile",
     [](const TestFolder&, const std::string& path) {
         ForgeJournal(path, path, [](ini::JournalHeader& header) {
             header.tailLength += std::uint64_t{1} << 40;
             header.oldSize += std::uint64_t{1} << 40;
             header.newSize += std::uint64_t{1} << 40;
         });
         return path;
     }},
};

// The journal as a file system without birth times leaves it (a FUSE view, Wine's view of a
// Linux folder): the file's birth unknown.
void ForgetBirth(const std::string& path) {
    ForgeJournal(path, path, [](ini::JournalHeader& header) { header.birthKnown = header.birthSeconds = header.birthNanoseconds = 0; });
}

class IniJournalAfterDeath : public testing::TestWithParam<std::tuple<const char*, LaterChange>> {};

// Rule 4. A journal finishes only the save that wrote it: once the file is another file, or another
// save or program has written it, or the journal does not add up, the next start leaves the
// file as it finds it and drops the journal.
TEST_P(IniJournalAfterDeath, TheLaterChangeStands) {
    const auto& [point, change] = GetParam();
    TestFolder dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", FileWithList("old one"));
    std::filesystem::create_hard_link(path, dir.File("also-the-list.ini"));
    ASSERT_EXIT(WriteAndDieAt(point, path, "new one,new two"), testing::ExitedWithCode(kDied), "");
    ASSERT_TRUE(std::filesystem::exists(ini::JournalPathOf(path))) << "no journal left behind";
    const std::string opened = change.make(dir, path);
    const std::string before = dir.Read(std::filesystem::path(opened).filename().string());
    EXPECT_TRUE(ini::RecoverBeforeLoad(opened));
    EXPECT_EQ(dir.Read(std::filesystem::path(opened).filename().string()), before);
    EXPECT_FALSE(std::filesystem::exists(ini::JournalPathOf(opened))) << "the journal stayed";
    EXPECT_TRUE(ini::RecoverBeforeLoad(path));
    EXPECT_FALSE(std::filesystem::exists(ini::JournalPathOf(path))) << "the journal stayed";
}
INSTANTIATE_TEST_SUITE_P(Changes, IniJournalAfterDeath,
                         testing::Combine(testing::Values("partial", "complete", "overwriting", "overwritten"),
                                          testing::ValuesIn(kLaterChanges)),
                         [](const testing::TestParamInfo<std::tuple<const char*, LaterChange>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// Rule 4. Without birth times the bytes alone prove the file: a dead save in place whose journal is
// whole is finished, and each later change that a kill cannot have made still stands.
class IniJournalWithoutBirth : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(IniJournalWithoutBirth, TheBytesFinishTheSaveOrTheLaterChangeStands) {
    const auto& [point, later] = GetParam();  // later: a row of kLaterChanges, or -1 for none
    TestFolder dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", FileWithList("old one"));
    std::filesystem::create_hard_link(path, dir.File("also-the-list.ini"));
    ASSERT_EXIT(WriteAndDieAt(point, path, "new one,new two"), testing::ExitedWithCode(kDied), "");
    ForgetBirth(path);
    const std::string opened = later < 0 ? path : kLaterChanges[later].make(dir, path);
    const std::string name = std::filesystem::path(opened).filename().string();
    const std::string expected = later < 0 ? FileWithList("new one,new two") : dir.Read(name);
    EXPECT_TRUE(ini::RecoverBeforeLoad(opened));
    EXPECT_EQ(dir.Read(name), expected);
    EXPECT_FALSE(std::filesystem::exists(ini::JournalPathOf(opened))) << "the journal stayed";
}
// The rows of kLaterChanges that rewrite the list or replace it (0 to 3).
INSTANTIATE_TEST_SUITE_P(Changes, IniJournalWithoutBirth,
                         testing::Combine(testing::Values("complete", "overwriting", "overwritten"),
                                          testing::Values(-1, 0, 1, 2, 3)));
#endif

// Rule 4. Where no birth time is known, a file system's number proves the file only where the
// number lasts: NTFS's and ReFS's, however the system spells them; never FAT's or exFAT's, whose
// number is a folder entry's place, nor one whose name the system does not tell.
TEST(IniFileIdentity, OnlyANumberThatLastsProvesTheFile) {
    const struct {
        const char* fileSystem;
        bool lasts;
    } kCases[] = {{"NTFS", true}, {"ntfs", true}, {"ReFS", true}, {"REFS", true}, {"FAT32", false},
                  {"FAT", false}, {"exFAT", false}, {"NTFSX", false}, {"NTF", false}, {"", false}};
    for (const auto& row : kCases)
        EXPECT_EQ(ini::NumberLasts(row.fileSystem), row.lasts) << '"' << row.fileSystem << '"';
}

std::string DeathName(const testing::TestParamInfo<std::tuple<DeathCase, Change>>& info) {
    const DeathCase& death = std::get<0>(info.param);
    return std::string(death.way == Way::Replace ? "Replace_" : "InPlace_") + death.point + "_" +
           std::get<1>(info.param).name;
}
INSTANTIATE_TEST_SUITE_P(Points, IniWriteDeath, testing::Combine(testing::ValuesIn(kDeaths), testing::ValuesIn(kChanges)),
                         DeathName);

#ifndef _WIN32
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

// What another copy on another lock domain (which this copy's lock does not reach) does while
// this copy's replacement is written: it saves the list by replacement and, cleaning up,
// removes this copy's temporary file.
std::filesystem::path g_otherCopysFolder;
void ReplaceTheListAndRemoveTemporaries(const char* point) {
    if (std::string(point) != "complete")
        return;
    const std::filesystem::path list = g_otherCopysFolder / "list.ini";
    std::filesystem::create_hard_link(list, g_otherCopysFolder / "old.ini");  // to look at it afterwards
    std::ofstream(g_otherCopysFolder / "theirs.ini", std::ios::binary) << "[Restaurants]\nItems=Theirs\n";
    std::filesystem::rename(g_otherCopysFolder / "theirs.ini", list);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(g_otherCopysFolder))
        if (entry.path().filename().string().rfind(".list.ini.", 0) == 0)
            std::filesystem::remove(entry.path());
}

// A replacement whose rename fails once the list's name stands for another file writes nothing
// into the file it opened (which no longer is the list), and says why.
TEST(IniWriteFailure, ARenameThatFailsAfterTheListWasReplacedWritesNothingAndSaysWhy) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    dir.Write("list.ini", "[Restaurants]\nItems=old\n");
    g_otherCopysFolder = dir.Path();
    ini::SetWritePointHook(ReplaceTheListAndRemoveTemporaries);
    ini::Status written = ini::WriteSection("Restaurants", BlockWithList("mine").c_str(), path);
    ini::SetWritePointHook(nullptr);
    EXPECT_FALSE(written);
    EXPECT_NE(written.Reason().find("replaced by another program"), std::string::npos) << written.Reason();
    EXPECT_EQ(dir.Read("list.ini"), "[Restaurants]\nItems=Theirs\n");
    EXPECT_EQ(dir.Read("old.ini"), "[Restaurants]\nItems=old\n") << "written into the file the name no longer stood for";
}

// Without the save lock, one writer may replace the file that the other has opened: that one's
// write then fails, saying so, rather than go into a file that no longer is the list.
TEST(IniWriteConcurrency, TwoWritersLeaveOneOfTheirFilesAtEveryMoment) {
    TempDir dir;
    const std::string path = dir.File("list.ini");
    const std::string fileA = FileWithList("a1,a2,a3");
    const std::string fileB = FileWithList("b1,b2");
    dir.Write("list.ini", fileA);
    auto writer = [&](const std::string& items) {
        pid_t child = fork();
        if (child == 0) {
            for (int i = 0; i < 60; ++i) {
                ini::Status written = ini::WriteSection("Restaurants", BlockWithList(items).c_str(), path.c_str());
                if (!written && written.Reason().find("replaced by another program") == std::string::npos) {
                    std::fprintf(stderr, "a write failed: %s\n", written.Reason().c_str());
                    _exit(1);
                }
            }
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
#endif
}  // namespace
