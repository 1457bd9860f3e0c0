// The [Fair Picks] section's values: local days and their distances, the section read from a
// block, and the block written back (its exact bytes).
#include "FairPicksText.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {
// The block GetPrivateProfileSectionA gives for these lines, and its count.
struct Block {
    // Each line is followed by a null and one more null closes the block. For the single line
    // "Skip=5" the count is 7 and bytes holds 8; for no lines the count is 0 and bytes is one
    // null.
    explicit Block(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            bytes.append(line).append(1, '\0');
        // Taken before the closing null is added, because the count does not include it.
        count = static_cast<DWORD>(bytes.size());
        bytes.append(1, '\0');
    }
    // Holds nulls between the lines, so its length must come from size() and not from a search for
    // the first null.
    std::string bytes;
    DWORD count = 0;
};

CFairPicks Read(const std::vector<std::string>& lines) {
    // A named block keeps the bytes alive while ReadFairPicks reads through the pointer.
    Block block(lines);
    return ReadFairPicks(block.bytes.c_str(), block.count);
}

// mktime carries a day past the end of the month into the following ones, so January 32 is
// February 1. The calendar test below counts on this.
std::time_t LocalNoon(int year, int month, int day) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: January 2027 is year 127, month 0.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // Noon is far enough from midnight that a clock change of an hour cannot move the time into
    // another date.
    local.tm_hour = 12;
    // A negative value lets mktime find out whether summer time applies on that day.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TEST(LocalDays, ALocalTimeGivesItsOwnDate) {
    EXPECT_EQ(LocalDay(LocalNoon(2027, 1, 3)), "2027-01-03");
    EXPECT_EQ(LocalDay(LocalNoon(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(LocalDay(LocalNoon(1999, 12, 31)), "1999-12-31");
}

// Day after day over some eighty years, as the C library's calendar counts them: every local
// noon one day after the last is one day further from the first.
TEST(LocalDays, TheDistanceOfDaysFollowsTheCalendar) {
    const std::string first = LocalDay(LocalNoon(1990, 1, 1));
    long days = 0;
    // The last k, 29999, reaches 2072-02-19, so the run crosses many leap days, that of 2000 among
    // them.
    for (long k = 0; k < 30000 && !testing::Test::HasFailure(); ++k) {
        // The day of January simply grows with k, and mktime turns it into the right month and
        // year.
        std::string day = LocalDay(LocalNoon(1990, 1, static_cast<int>(1 + k)));
        // An ASSERT, since days means nothing for the next check if the date was refused.
        ASSERT_TRUE(DaysBefore(first, day, days)) << day;
        ASSERT_EQ(days, k) << day;
    }
}

TEST(LocalDays, DaysBeforeTodayAndTextsThatAreNoDate) {
    struct Row {
        const char* day;
        const char* today;
        bool valid;
        long days;
    };
    // The distance is today minus the day, so a later day gives a negative number. For 2026-11-04
    // it is 26 days left in November, 31 in December and 3 in January, which makes 60.
    const Row rows[] = {
        {"2027-01-03", "2027-01-03", true, 0},    // today
        {"2027-01-02", "2027-01-03", true, 1},    // yesterday
        {"2027-01-04", "2027-01-03", true, -1},   // after today
        {"2026-12-31", "2027-01-01", true, 1},    // across a year's end
        {"2024-02-28", "2024-03-01", true, 2},    // a leap year
        {"2100-02-28", "2100-03-01", true, 1},    // a century that is no leap year
        {"2000-02-28", "2000-03-01", true, 2},    // a fourth century that is
        {"2026-11-04", "2027-01-03", true, 60},   // the first pick no longer kept
        {"2027-02-29", "2027-03-01", false, 0},   // no such day
        {"2024-02-30", "2024-03-01", false, 0},   // nor in a leap year
        {"2027-13-01", "2027-01-03", false, 0},   // no such month
        {"2027-00-10", "2027-01-03", false, 0},   // nor month 0
        {"2027-01-00", "2027-01-03", false, 0},   // nor day 0
        {"2027-1-03", "2027-01-03", false, 0},    // digits missing
        {"2027-01-03 ", "2027-01-03", false, 0},  // a blank after
        {"2027/01/03", "2027-01-03", false, 0},   // other separators
        {"2027-01-03", "", false, 0},             // no today
    };
    for (const Row& row : rows) {
        // No row expects 99, so a call that accepts the date without setting days fails the
        // comparison.
        long days = 99;
        ASSERT_EQ(DaysBefore(row.day, row.today, days), row.valid) << row.day << " before " << row.today;
        // For a refused date the 0 in the row is only a filler and is not compared.
        if (row.valid) {
            EXPECT_EQ(days, row.days) << row.day << " before " << row.today;
        }
    }
}

TEST(ReadingTheSection, KeysValuesAndEntries) {
    struct Row {
        const char* what;
        std::vector<std::string> lines;
        std::string read;
    };
    // Of the malformed picks only Pho remains: the others lack the blank after the day, lack a
    // day, name a day that does not exist, are empty, or start with a blank. Repeats are settled
    // in two ways: of two picks on one day the later in the text stands, but of two lines with the
    // same key the first does.
    const Row rows[] = {
        {"the section as written",
         {"Skip=5", "Picks=2027-01-02 Deli,2027-01-03 Noodle Bar", "Out=2027-01-03 Taqueria"},
         "skip 5; picks 2027-01-02 Deli, 2027-01-03 Noodle Bar; out 2027-01-03 Taqueria"},
        {"no section", {}, "skip 0; picks ; out "},
        {"empty values", {"Skip=", "Picks=", "Out="}, "skip 0; picks ; out "},
        {"keys in any case",
         {"SKIP=2", "picks=2027-01-02 Deli", "oUT=2027-01-03 Wok"},
         "skip 2; picks 2027-01-02 Deli; out 2027-01-03 Wok"},
        {"a skip that is no number", {"Skip=five"}, "skip 0; picks ; out "},
        {"a negative skip", {"Skip=-3"}, "skip 0; picks ; out "},
        {"a huge skip", {"Skip=99999999999999999999"}, "skip 99999; picks ; out "},
        {"malformed entries left out",
         {"Picks=2027-01-02Deli,Deli,2027-02-30 Wok,,2027-01-01 Pho, 2027-01-03 Taco", "Out=2027-01-03"},
         "skip 0; picks 2027-01-01 Pho; out "},
        {"picks put in order, one a day: the later of a day stands",
         {"Picks=2027-01-03 Wok,2027-01-01 Pho,2027-01-03 Deli"},
         "skip 0; picks 2027-01-01 Pho, 2027-01-03 Deli; out "},
        {"names are bytes, blanks inside kept",
         {"Picks=2027-01-02 \xFF\x80 Caf\xC3\xA9  Bar", "Out=2027-01-03 \xE9t\xE9"},
         "skip 0; picks 2027-01-02 \xFF\x80 Caf\xC3\xA9  Bar; out 2027-01-03 \xE9t\xE9"},
        {"an empty name", {"Out=2027-01-03 "}, "skip 0; picks ; out 2027-01-03 "},
        {"a key given twice: the first stands",
         {"Skip=3", "Skip=7", "Out=2027-01-03 A", "Out=2027-01-03 B"},
         "skip 3; picks ; out 2027-01-03 A"},
        {"other lines and keys", {"junk", "Items=A,B", "Skip=1"}, "skip 1; picks ; out "},
    };
    // Comparing through FairText also shows that entries left out leave no trace and that the
    // order is right.
    for (const Row& row : rows)
        EXPECT_EQ(FairText(Read(row.lines)), row.read) << row.what;
}

TEST(WritingTheSection, ExactBytesOfTheBlock) {
    struct Row {
        const char* what;
        CFairPicks fair;
        // The whole block with its closing null, built by Block from plain lines.
        std::string block;
    };
    const std::string today = "2027-01-03";
    // Out entries stay only if their day equals today, in the order of their first mention: Wok,
    // Taco. Picks go by distance instead: 2026-11-04 is 60 days back and dropped, 2026-11-05 is 59
    // back and kept, and tomorrow's, at -1, is kept too.
    const Row rows[] = {
        {"as read", Fair(5, {"2027-01-02 Deli", "2027-01-03 Noodle Bar"}, {"2027-01-03 Taqueria"}),
         Block({"Skip=5", "Picks=2027-01-02 Deli,2027-01-03 Noodle Bar", "Out=2027-01-03 Taqueria"}).bytes},
        {"nothing", Fair(0, {}), Block({"Skip=0", "Picks=", "Out="}).bytes},
        {"other days' out entries dropped, today's once each",
         Fair(0, {}, {"2027-01-02 Deli", "2027-01-03 Wok", "2027-01-04 Pho", "2027-01-03 Wok", "2027-01-03 Taco"}),
         Block({"Skip=0", "Picks=", "Out=2027-01-03 Wok,2027-01-03 Taco"}).bytes},
        {"picks of the last 60 days kept, and after today",
         Fair(1, {"2026-11-04 Old", "2026-11-05 Kept", "2027-01-04 Tomorrow"}),
         Block({"Skip=1", "Picks=2026-11-05 Kept,2027-01-04 Tomorrow", "Out="}).bytes},
        {"one pick a day, oldest first", Fair(2, {"2027-01-03 Wok", "2027-01-01 Pho", "2027-01-03 Deli"}),
         Block({"Skip=2", "Picks=2027-01-01 Pho,2027-01-03 Deli", "Out="}).bytes},
        {"bytes as they are", Fair(3, {"2027-01-03 \xFF\x80 x"}, {"2027-01-03 \xE9"}),
         Block({"Skip=3", "Picks=2027-01-03 \xFF\x80 x", "Out=2027-01-03 \xE9"}).bytes},
    };
    for (const Row& row : rows) {
        // Names the row for both expectations below.
        SCOPED_TRACE(row.what);
        const std::string block = FairPicksBlock(row.fair, today);
        // Both sides are std::string, so the comparison runs past the nulls between lines and
        // covers the closing one.
        EXPECT_EQ(block, row.block);
        // What is written reads back as it was written.
        CFairPicks again = ReadFairPicks(block.c_str(), static_cast<DWORD>(block.size() - 1));
        // The count given to ReadFairPicks leaves out the closing null, as Block's does. Writing
        // again for the same day must give the same bytes, so a section that is read and saved
        // unchanged stays as it was.
        EXPECT_EQ(FairPicksBlock(again, today), block);
    }
}

// The section is on with a skip above 0 or an out entry dated today. Picks alone do not turn it
// on: Deli picked today with skip 0 still gives false.
TEST(SectionOn, SkipOrAPlaceOutToday) {
    const std::string today = "2027-01-03";
    EXPECT_FALSE(FairPicksOn(Fair(0, {"2027-01-03 Deli"}), today));
    EXPECT_FALSE(FairPicksOn(Fair(0, {}, {"2027-01-02 Deli", "2027-01-04 Wok"}), today));
    EXPECT_TRUE(FairPicksOn(Fair(1, {}), today));
    EXPECT_TRUE(FairPicksOn(Fair(0, {}, {"2027-01-03 Deli"}), today));

    // Two entries of different days show that IsOutToday needs both the name and the day to match.
    const CFairPicks out = Fair(0, {}, {"2027-01-02 Wok", "2027-01-03 Deli"});
    EXPECT_TRUE(IsOutToday(out, "Deli", today));
    EXPECT_FALSE(IsOutToday(out, "deli", today)) << "names are bytes";
    EXPECT_FALSE(IsOutToday(out, "Wok", today)) << "out yesterday";
}
}  // namespace
