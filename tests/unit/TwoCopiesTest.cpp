// Two copies of the program on one list file, each in a process of its own: whatever the order
// of their loads and saves, neither loses a name the other added.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
// A ListFileCopy process on the list file, spoken to through pipes.
class Copy {
public:
    explicit Copy(const std::string& listFile) {
        int toChild[2], fromChild[2];
        EXPECT_EQ(pipe(toChild), 0);
        EXPECT_EQ(pipe(fromChild), 0);
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[1]);
            close(fromChild[0]);
            execl(TABLESPIN_LIST_FILE_COPY, TABLESPIN_LIST_FILE_COPY, listFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = fdopen(toChild[1], "w");
        m_out = fdopen(fromChild[0], "r");
    }
    ~Copy() {
        std::fclose(m_in);  // the copy ends at the end of its input
        std::fclose(m_out);
        int status = 0;
        waitpid(m_pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Sends one command and returns the copy's answer.
    std::string Do(const std::string& command) {
        std::fputs((command + "\n").c_str(), m_in);
        std::fflush(m_in);
        char answer[256] = {};
        if (!std::fgets(answer, sizeof answer, m_out))
            return "(no answer)";
        std::string line(answer);
        return line.substr(0, line.find('\n'));
    }

private:
    pid_t m_pid = -1;
    std::FILE* m_in = nullptr;
    std::FILE* m_out = nullptr;
};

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
}  // namespace
