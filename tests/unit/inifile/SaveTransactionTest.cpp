// The save transaction (rule 1), on both systems: the plan sees the section as the file holds it under
// the lock, its block is written and nothing else changes; a plan of nothing writes nothing; a
// file that cannot be read is never planned over; a lock another copy holds fails the save.
#include "SaveLock.h"
#include "SaveTransaction.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {
const std::string kFile = "[Restaurants]\nItems=Deli,Pizza\n[Other]\nKey=1\n";

struct Plan {
    explicit Plan(std::optional<std::string> writes = std::nullopt) : block(std::move(writes)) {}

    std::optional<std::string> block;
    bool called = false;
    std::string seen;  // the section's bytes as the plan was handed them

    std::optional<std::string> operator()(const ini::SectionRead& now, const char* section) {
        called = true;
        seen.assign(section, now.count);
        return block;
    }
};

ini::Status Save(const std::string& path, Plan& plan) {
    return ini::SaveSection({path, "Restaurants", 64, {}}, std::ref(plan));
}

TEST(SaveTransaction, WritesThePlansBlockFromTheSectionAsItIsNow) {
    TempDir dir;
    dir.Write("list.ini", kFile);
    Plan plan(std::string("Items=Wok\0", 10));
    ASSERT_TRUE(Save(dir.File("list.ini"), plan));
    EXPECT_EQ(plan.seen, std::string("Items=Deli,Pizza\0", 17));
    EXPECT_EQ(dir.Read("list.ini"), "[Restaurants]\nItems=Wok\n[Other]\nKey=1\n");
}

TEST(SaveTransaction, APlanOfNothingWritesNothing) {
    TempDir dir;
    dir.Write("list.ini", kFile);
    Plan plan;
    ASSERT_TRUE(Save(dir.File("list.ini"), plan));
    EXPECT_TRUE(plan.called);
    EXPECT_EQ(dir.Read("list.ini"), kFile);
    Plan onMissing;
    ASSERT_TRUE(Save(dir.File("missing.ini"), onMissing));
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing.ini"))) << "the file made for the lock stayed";
}

// Failures come back as the step's own status, and nothing is planned or written.
TEST(SaveTransaction, FailuresStopBeforeThePlan) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder.ini"));
    dir.Write("list.ini", kFile);
    ini::SaveLock other(dir.File("list.ini"));
    ASSERT_TRUE(other.IsHeld());
    struct Row {
        std::string path;
        std::string reason;
    } rows[] = {
        {dir.File("folder.ini"), ""},
        {dir.File("list.ini"), ini::SaveLock::TimeoutReason()},
    };
    for (const Row& row : rows) {
        Plan plan(std::string("Items=Wok\0", 10));
        ini::Status saved = Save(row.path, plan);
        EXPECT_FALSE(saved) << row.path;
        EXPECT_FALSE(plan.called) << row.path;
        if (!row.reason.empty()) {
            EXPECT_EQ(saved.Reason(), row.reason);
        }
    }
    EXPECT_EQ(dir.Read("list.ini"), kFile);
}
}  // namespace
