// Copies of the program on one list file, each in a process of its own: whatever the order of
// their loads and saves, and however close together their saves come, none loses a name
// another added.
#include "TempDir.h"
#include "SaveLock.h"
#include "Temporaries.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {
// A ListFileCopy process on the list file, spoken to through pipes.
class Copy {
public:
    explicit Copy(const std::string& listFile) { Start(listFile); }
    ~Copy() {
        std::fclose(m_in);  // the copy ends at the end of its input
        std::fclose(m_out);
        EXPECT_EQ(Wait(), m_endsWith);
    }
    // The exit code the copy is to end with: 42 for one killed at a write point.
    void EndsWith(int code) { m_endsWith = code; }

#ifdef _WIN32
private:
    // Each end of a pipe that the copy uses is inherited by it alone.
    void Start(const std::string& listFile) {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE childIn = nullptr, toChild = nullptr, fromChild = nullptr, childOut = nullptr;
        EXPECT_TRUE(::CreatePipe(&childIn, &toChild, &inherited, 0) && ::CreatePipe(&fromChild, &childOut, &inherited, 0));
        ::SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = childIn;
        start.hStdOutput = childOut;
        start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        std::string command = std::string("\"") + TABLESPIN_LIST_FILE_COPY + "\" \"" + listFile + "\"";
        PROCESS_INFORMATION process{};
        EXPECT_TRUE(::CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &process));
        ::CloseHandle(process.hThread);
        ::CloseHandle(childIn);
        ::CloseHandle(childOut);
        m_process = process.hProcess;
        m_in = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(toChild), _O_WRONLY), "w");
        m_out = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(fromChild), _O_RDONLY), "r");
    }
    DWORD Wait() {
        DWORD code = 1;
        ::WaitForSingleObject(m_process, INFINITE);
        ::GetExitCodeProcess(m_process, &code);
        ::CloseHandle(m_process);
        return code;
    }
    HANDLE m_process = nullptr;
#else
private:
    void Start(const std::string& listFile) {
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe2(toChild, O_CLOEXEC), 0);  // no copy holds another's pipes open
        EXPECT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            execl(TABLESPIN_LIST_FILE_COPY, TABLESPIN_LIST_FILE_COPY, listFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = fdopen(toChild[1], "w");
        m_out = fdopen(fromChild[0], "r");
    }
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    pid_t m_pid = -1;
#endif

public:
    // Sends one command and returns the copy's answer.
    std::string Do(const std::string& command) {
        Send(command);
        return Answer();
    }
    // Sends one command without waiting for its answer, so that several copies act at once.
    void Send(const std::string& command) {
        std::fputs((command + "\n").c_str(), m_in);
        std::fflush(m_in);
    }
    std::string Answer() {
        char answer[1024] = {};
        if (!std::fgets(answer, sizeof answer, m_out))
            return "(no answer)";
        std::string line(answer);
        return line.substr(0, line.find_first_of("\r\n"));
    }

private:
    std::FILE* m_in = nullptr;
    std::FILE* m_out = nullptr;
    int m_endsWith = 0;
};

// The save temporaries beside the list file, by name.
std::vector<std::string> TemporariesIn(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind(".tablespin.ini.", 0) == 0)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TwoCopies, BothAddAndSaveAndTheFileKeepsBothNames) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Pizza\n");
    Copy first(dir.File("tablespin.ini"));
    Copy second(dir.File("tablespin.ini"));
    EXPECT_EQ(first.Do("load"), "loaded 2");
    EXPECT_EQ(second.Do("load"), "loaded 2");
    EXPECT_EQ(first.Do("add Curry House"), "added");
    EXPECT_EQ(second.Do("add Wok"), "added");
    EXPECT_EQ(first.Do("save"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Curry House,Deli,Pizza\n");
    EXPECT_EQ(second.Do("save"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Curry House,Deli,Pizza,Wok\n");
}

TEST(TwoCopies, ANameOneRemovesStaysGoneWhenTheOtherSavesLater) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Pizza,Sushi\n");
    Copy first(dir.File("tablespin.ini"));
    Copy second(dir.File("tablespin.ini"));
    EXPECT_EQ(first.Do("load"), "loaded 3");
    EXPECT_EQ(second.Do("load"), "loaded 3");
    EXPECT_EQ(first.Do("remove Pizza"), "removed");
    EXPECT_EQ(second.Do("add Wok"), "added");
    EXPECT_EQ(first.Do("save"), "saved");
    EXPECT_EQ(second.Do("save"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Deli,Sushi,Wok\n");
}
// A save killed in its first moments leaves its temporary. On Windows it goes at the next save
// (it opens in no process while the save lock is held); elsewhere it stays until it is an hour
// old. A save in the middle of its own keeps its temporary open and the save lock held: its
// temporary is never touched, not even by a cleaning that runs then, and the copy saves once it
// goes on, while another waits for the lock.
TEST(TwoCopies, ADeadSavesTemporaryGoesAtTheNextSaveALiveOnesStays) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli\n");
    {
        Copy killed(dir.File("tablespin.ini"));
        killed.EndsWith(42);
        EXPECT_EQ(killed.Do("load"), "loaded 1");
        EXPECT_EQ(killed.Do("add Lost"), "added");
        EXPECT_EQ(killed.Do("die at complete"), "armed");
        EXPECT_EQ(killed.Do("save"), "(no answer)");
    }
    const std::vector<std::string> dead = TemporariesIn(dir);
    ASSERT_EQ(dead.size(), 1u);
    Copy live(dir.File("tablespin.ini"));
    Copy other(dir.File("tablespin.ini"));
    EXPECT_EQ(live.Do("load"), "loaded 1");
    EXPECT_EQ(other.Do("load"), "loaded 1");
    EXPECT_EQ(live.Do("add Wok"), "added");
    EXPECT_EQ(other.Do("add Curry House"), "added");
    EXPECT_EQ(live.Do("pause at complete"), "armed");
    EXPECT_EQ(live.Do("save"), "paused at complete");
    std::vector<std::string> during = TemporariesIn(dir);
#ifdef _WIN32
    ASSERT_EQ(during.size(), 1u) << "the dead one stayed past the next save";
    EXPECT_NE(during, dead);
#else
    ASSERT_EQ(during.size(), 2u);
#endif
    ini::RemoveStaleTemporaries(dir.File("tablespin.ini"));
    EXPECT_EQ(TemporariesIn(dir), during) << "a cleaning took the live save's temporary";
    other.Send("save");  // waits for the live save's lock
    live.Send("go on");
    EXPECT_EQ(live.Answer(), "saved");
    EXPECT_EQ(other.Answer(), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Curry House,Deli,Wok\n");
#ifdef _WIN32
    EXPECT_EQ(TemporariesIn(dir), std::vector<std::string>{});
#else
    EXPECT_EQ(TemporariesIn(dir), dead);
#endif
}

// A copy whose save cannot have the lock (another save holds it and never finishes) says so
// after a few seconds, keeps the file as it was, and can save once the lock is free.
TEST(TwoCopies, ASaveThatWaitsTooLongForTheLockIsNotSavedAndSaysSo) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Pizza\n");
    Copy copy(dir.File("tablespin.ini"));
    EXPECT_EQ(copy.Do("load"), "loaded 2");
    EXPECT_EQ(copy.Do("add Wok"), "added");
    {
        ini::SaveLock stuck(dir.File("tablespin.ini").c_str());
        ASSERT_TRUE(stuck.IsHeld());
        const std::string answer = copy.Do("save");
        EXPECT_EQ(answer.rfind("not saved: List Not Saved: ", 0), 0u) << answer;
        EXPECT_NE(answer.find(": " + ini::SaveLock::TimeoutReason() + "."), std::string::npos) << answer;
        EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Deli,Pizza\n");
        EXPECT_EQ(copy.Do("wait cursors"), "wait cursors 1") << "the window did not show that it waited";
    }
    EXPECT_EQ(copy.Do("save"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Deli,Pizza,Wok\n");
}

// A list whose line has room for a short name more, not for a long one: 2,040 names of 9 bytes.
std::string NearlyFullList() {
    std::string file = "[Restaurants]\nItems=";
    for (int i = 0; i < 2040; ++i)
        file.append(i ? "," : "").append("Name").append(std::to_string(10000 + i));
    return file.append("\n");
}

// While one copy's "Storage buffer exhausted" box waits for the user, that copy holds no lock:
// another copy saves at once, and the first, once its box is closed, saves the list as the file
// then holds it, with its own changes, cut where the block ends.
TEST(TwoCopies, ASecondCopySavesWhileTheFirstsCutListBoxIsOpen) {
    TempDir dir;
    dir.Write("tablespin.ini", NearlyFullList());
    Copy first(dir.File("tablespin.ini"));
    Copy second(dir.File("tablespin.ini"));
    EXPECT_EQ(first.Do("load"), "loaded 2040");
    EXPECT_EQ(second.Do("load"), "loaded 2040");
    EXPECT_EQ(first.Do("add " + std::string(100, 'z')), "added");
    EXPECT_EQ(second.Do("add Aardvark"), "added");
    EXPECT_EQ(first.Do("hold next box"), "holding");
    EXPECT_EQ(first.Do("save"), "box open: Really Big Restaurant List");
    EXPECT_EQ(second.Do("save"), "saved");
    const std::string secondsList = dir.Read("tablespin.ini");
    EXPECT_EQ(secondsList.rfind("[Restaurants]\nItems=Aardvark,Name10000,", 0), 0u);
    first.Send("close box");
    EXPECT_EQ(first.Answer(), "saved");
    EXPECT_EQ(first.Do("boxes"), "boxes 1") << "the box came twice";
    EXPECT_EQ(dir.Read("tablespin.ini"), secondsList) << "the long name fits no better than before";
}

// A spin's pick is written at once, while the other copy holds unsaved adds: neither copy's
// writes carry the other's, and the later spin's pick of a day stands.
TEST(TwoCopies, APickIsRecordedAtOnceBesideTheOthersUnsavedAdds) {
    TempDir dir;
    const std::string section = "[Fair Picks]\nSkip=1\nPicks=2027-01-02 Deli\nOut=\n";
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Pizza\n" + section);
    Copy first(dir.File("tablespin.ini"));
    Copy second(dir.File("tablespin.ini"));
    EXPECT_EQ(first.Do("load"), "loaded 2");
    EXPECT_EQ(second.Do("load"), "loaded 2");
    EXPECT_EQ(first.Do("add Wok"), "added");
    EXPECT_EQ(second.Do("add Sushi"), "added");
    EXPECT_EQ(second.Do("record 2027-01-03 Pizza"), "recorded");
    EXPECT_EQ(dir.Read("tablespin.ini"),
              "[Restaurants]\nItems=Deli,Pizza\n[Fair Picks]\nSkip=1\nPicks=2027-01-02 Deli,2027-01-03 Pizza\nOut=\n");
    EXPECT_EQ(first.Do("record 2027-01-03 Wok"), "recorded");
    EXPECT_EQ(first.Do("save"), "saved");
    EXPECT_EQ(second.Do("save"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Deli,Pizza,Sushi,Wok\n[Fair Picks]\nSkip=1\n"
                                         "Picks=2027-01-02 Deli,2027-01-03 Wok\nOut=\n");
}

// Two Fair Picks dialogs and a spin between them: each keeps what the others changed meanwhile
// in what it did not change itself.
TEST(TwoCopies, TheirFairPicksChoicesAndPicksAreMerged) {
    TempDir dir;
    dir.Write("tablespin.ini", "[Restaurants]\nItems=Deli,Pizza,Sushi\n[Fair Picks]\nSkip=2\nPicks=\n"
                               "Out=2027-01-03 Pizza\n");
    Copy first(dir.File("tablespin.ini"));
    Copy second(dir.File("tablespin.ini"));
    EXPECT_EQ(first.Do("fair open"), "opened");
    EXPECT_EQ(second.Do("record 2027-01-03 Deli"), "recorded");
    EXPECT_EQ(second.Do("fair open"), "opened");
    EXPECT_EQ(second.Do("fair out 2027-01-03 Sushi"), "ok");
    EXPECT_EQ(second.Do("fair save 2027-01-03"), "saved");
    EXPECT_EQ(first.Do("fair in 2027-01-03 Pizza"), "ok");
    EXPECT_EQ(first.Do("fair skip 3"), "ok");
    EXPECT_EQ(first.Do("fair save 2027-01-03"), "saved");
    EXPECT_EQ(dir.Read("tablespin.ini"), "[Restaurants]\nItems=Deli,Pizza,Sushi\n[Fair Picks]\nSkip=3\n"
                                         "Picks=2027-01-03 Deli\nOut=2027-01-03 Sushi\n");
}

// The names of an "Items=" line, in order.
std::vector<std::string> ItemsOf(const std::string& file) {
    std::vector<std::string> names;
    std::size_t start = file.find("Items=");
    if (start == std::string::npos)
        return names;
    std::istringstream items(file.substr(start + 6, file.find('\n', start) - start - 6));
    for (std::string name; std::getline(items, name, ',');)
        names.push_back(name);
    return names;
}

// Ten copies load the list, each adds a name of its own, and all answer Yes within a few
// milliseconds of each other: the file keeps every name, each once. Several rounds, since a
// lost name shows only when two saves overlap.
TEST(ManyCopies, TenSavingAtOnceKeepEveryName) {
    constexpr int kCopies = 10;
    constexpr int kRounds = 5;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        dir.Write("tablespin.ini", "[Other]\nkey=1\n\n[Restaurants]\nItems=Deli,Pizza\n");
        std::vector<std::unique_ptr<Copy>> copies;
        for (int i = 0; i < kCopies; ++i) {
            copies.push_back(std::make_unique<Copy>(dir.File("tablespin.ini")));
            ASSERT_EQ(copies.back()->Do("load"), "loaded 2");
            ASSERT_EQ(copies.back()->Do("add Name" + std::to_string(i)), "added");
        }
        for (auto& copy : copies)
            copy->Send("save");
        for (auto& copy : copies)
            EXPECT_EQ(copy->Answer(), "saved");
        const std::string file = dir.Read("tablespin.ini");
        EXPECT_EQ(file.rfind("[Other]\nkey=1\n\n[Restaurants]\nItems=", 0), 0u) << file;
        std::vector<std::string> names = ItemsOf(file);
        std::vector<std::string> expected = {"Deli", "Pizza"};
        for (int i = 0; i < kCopies; ++i)
            expected.push_back("Name" + std::to_string(i));
        for (const std::string& name : expected)
            lost += std::count(names.begin(), names.end(), name) == 1 ? 0 : 1;
        EXPECT_EQ(names.size(), expected.size()) << file;
    }
    EXPECT_EQ(lost, 0) << "names lost or doubled in " << kRounds << " rounds of " << kCopies << " copies";
}
}  // namespace
