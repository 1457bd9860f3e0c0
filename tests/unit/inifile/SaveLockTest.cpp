// The save lock of a list file (rule 6), on both systems: one holder at a time, a file replaced while
// a copy waits is locked as it now is, readers are never held up, and a file made only to
// carry the lock does not outlive it.
#include "IniSection.h"
#include "SaveLock.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;
const std::string kList = "[Restaurants]\nItems=Deli,Pizza\n";

TEST(SaveLock, ASecondHolderWaitsAndGivesUpWithTheReason) {
    TempDir dir;
    dir.Write("tablespin.ini", kList);
    ini::SaveLock first(dir.File("tablespin.ini").c_str());
    ASSERT_TRUE(first.IsHeld()) << first.Result().Reason();
    Clock::time_point start = Clock::now();
    ini::SaveLock second(dir.File("tablespin.ini").c_str());
    EXPECT_FALSE(second.IsHeld());
    EXPECT_EQ(second.Result().Reason(), ini::SaveLock::TimeoutReason());
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(ini::SaveLock::kWaitMilliseconds));
}

// Readers, the system's own profile functions among them, read while a save holds the lock.
TEST(SaveLock, ReadersAreNotHeldUp) {
    TempDir dir;
    dir.Write("tablespin.ini", kList);
    ini::SaveLock lock(dir.File("tablespin.ini").c_str());
    ASSERT_TRUE(lock.IsHeld());
    char block[64] = {};
    EXPECT_EQ(ini::GetSection("Restaurants", block, sizeof block, dir.File("tablespin.ini")).count, 17u);
    EXPECT_EQ(std::string(block), "Items=Deli,Pizza");
    EXPECT_EQ(dir.Read("tablespin.ini"), kList);
}

// A copy that waits while the holder replaces the file gets the lock of the new file once
// the holder is done, not of the old one, which no longer is the list.
TEST(SaveLock, AWaitingCopyLocksTheFileThatReplacedTheOldOne) {
    TempDir dir;
    const std::string path = dir.File("tablespin.ini");
    dir.Write("tablespin.ini", kList);
    auto holder = std::make_unique<ini::SaveLock>(path.c_str());
    ASSERT_TRUE(holder->IsHeld());
    std::future<bool> waiter = std::async(std::launch::async, [&] {
        ini::SaveLock lock(path.c_str());
        // Held: nobody else may now hold the lock of the list as it is.
        ini::SaveLock third(path.c_str());
        return lock.IsHeld() && !third.IsHeld();
    });
    ASSERT_TRUE(ini::WriteSection("Restaurants", std::string("Items=Wok\0\0", 11).c_str(), path.c_str()));
    holder.reset();
    EXPECT_TRUE(waiter.get());
}

TEST(SaveLock, AFileMadeOnlyToCarryTheLockGoesWhenNothingWasSaved) {
    TempDir dir;
    const std::string path = dir.File("tablespin.ini");
    {
        ini::SaveLock lock(path.c_str());
        ASSERT_TRUE(lock.IsHeld());
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        ini::SaveLock lock(path.c_str());
        ASSERT_TRUE(ini::WriteSection("Restaurants", std::string("Items=Wok\0\0", 11).c_str(), path.c_str()));
    }
    EXPECT_TRUE(std::filesystem::exists(path));
}

#ifdef _WIN32
// A process that died inside ReplaceFileW may leave the old list under its backup name and
// none at the list's own; the next save's lock brings it back before the save reads the list.
TEST(SaveLock, AListThatADeadReplacementLeftAsideComesBack) {
    TempDir dir;
    dir.Write(".tablespin.ini.backup", kList);
    {
        ini::SaveLock lock(dir.File("tablespin.ini").c_str());
        ASSERT_TRUE(lock.IsHeld());
    }
    EXPECT_EQ(dir.Read("tablespin.ini"), kList);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / ".tablespin.ini.backup"));
}
#endif

TEST(SaveLock, AFileThatCannotBeOpenedIsNotLockedAndSaysWhy) {
    TempDir dir;
    ini::SaveLock lock(dir.File("missing/tablespin.ini").c_str());
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(lock.Result().Reason().empty());
}
}  // namespace
