// Which of the list's entries a spin may land on: not the places picked in the last days, nor
// those out today; the longest-ago picks back when fewer than three would remain.
#include "EligiblePlaces.h"
#include "FairPicksText.h"

#include <gtest/gtest.h>

namespace {
// The names of the entries eligible, joined by ",".
std::string EligibleOf(const std::vector<std::string>& list, const CFairPicks& fair, const std::string& today) {
    // EligiblePlaces takes CString names, so the list is copied in the same order and index i
    // means the same entry in both.
    std::vector<CString> names(list.begin(), list.end());
    std::vector<bool> eligible = EligiblePlaces(names, fair, today);
    // There must be one flag for each entry, as the loop below uses a flag's index to find the
    // name in the list.
    EXPECT_EQ(eligible.size(), names.size());
    std::string text;
    for (std::size_t i = 0; i < eligible.size(); ++i) {
        // The comma goes in only once there is text before it: flags true, false, true for A, B, C
        // give "A,C", and no eligible entry gives "".
        if (eligible[i])
            text.append(text.empty() ? "" : ",").append(list[i]);
    }
    return text;
}

// One row of the table: a list, the section's values and the names expected. The day is not in the
// row, since the loop passes 2027-01-03 for each, and the dates in the rows are chosen around it.
struct EligibleCase {
    const char* what;
    // May hold one name several times; each entry has its own flag.
    std::vector<std::string> list;
    CFairPicks fair;
    std::string eligible;
};

// With the picks of kWeek below, a later letter is a more recent pick, so skipping N days takes N
// letters off the end until fewer than three are left.
const std::vector<std::string> kSix = {"A", "B", "C", "D", "E", "F"};
// Picks of the six days up to today, 2027-01-03: F today, E yesterday, ..., A five days ago.
const std::vector<std::string> kWeek = {"2026-12-29 A", "2026-12-30 B", "2026-12-31 C",
                                        "2027-01-01 D", "2027-01-02 E", "2027-01-03 F"};

TEST(EligiblePlaces, RecentPicksAndPlacesOutToday) {
    // Skip N covers the distances 0 to N-1: with skip 2, a pick of 2027-01-01 is two days old and
    // no longer counts. Skip 4 on kWeek takes out F, E, D and C; A and B are too few, so C, the
    // oldest of those skipped, returns. What returns is counted in entries: in the list A, B, B, C
    // the older pick B brings two back, which makes three with A, and C stays skipped.
    const EligibleCase rows[] = {
        {"the section off", kSix, Fair(0, kWeek), "A,B,C,D,E,F"},
        {"skip 1: today's pick", kSix, Fair(1, kWeek), "A,B,C,D,E"},
        {"skip 2: today and yesterday", kSix, Fair(2, kWeek), "A,B,C,D"},
        {"skip 3", kSix, Fair(3, kWeek), "A,B,C"},
        {"skip 4: two would remain, C comes back first", kSix, Fair(4, kWeek), "A,B,C"},
        {"skip 6: none would remain, A, B, C back", kSix, Fair(6, kWeek), "A,B,C"},
        {"skip 60: the same", kSix, Fair(60, kWeek), "A,B,C"},
        {"a place picked on two days counts by its latest", kSix,
         Fair(6, {"2026-12-29 F", "2026-12-30 B", "2026-12-31 C", "2027-01-01 D", "2027-01-02 E", "2027-01-03 F"}),
         "A,B,C"},
        {"picks before the skipped days count for nothing", kSix, Fair(2, {"2027-01-01 A", "2027-01-02 B"}),
         "A,C,D,E,F"},
        {"picks after today count for nothing", kSix, Fair(2, {"2027-01-04 A"}), "A,B,C,D,E,F"},
        {"out today", kSix, Fair(0, {}, {"2027-01-03 B", "2027-01-03 D"}), "A,C,E,F"},
        {"out on other days counts for nothing", kSix, Fair(0, {}, {"2027-01-02 B", "2027-01-04 D"}), "A,B,C,D,E,F"},
        {"out today and skipped", kSix, Fair(2, kWeek, {"2027-01-03 A"}), "B,C,D"},
        {"a place out today never comes back", kSix, Fair(6, kWeek, {"2027-01-03 A"}), "B,C,D"},
        {"out today leaves fewer than three: no pick comes back for it",
         {"A", "B", "C", "D"},
         Fair(0, {}, {"2027-01-03 A", "2027-01-03 B"}),
         "C,D"},
        {"skipped and out: the skipped all come back, the place out does not",
         {"A", "B", "C", "D"},
         Fair(3, {"2027-01-02 C", "2027-01-03 D"}, {"2027-01-03 A"}),
         "B,C,D"},
        {"a pick of a name no longer in the list takes no place",
         {"A", "B", "C", "D"},
         Fair(3, {"2027-01-01 Gone", "2027-01-02 C", "2027-01-03 D"}),
         "A,B,C"},
        {"names compared byte for byte", {"Wok", "wok", "Wok ", "Pho"}, Fair(1, {"2027-01-03 Wok"}), "wok,Wok ,Pho"},
        {"every entry of a picked name shares its fate", {"A", "B", "B", "C", "D"}, Fair(1, {"2027-01-03 B"}), "A,C,D"},
        {"an entry with a picked name comes back with it",
         {"A", "B", "B", "C"},
         Fair(2, {"2027-01-02 B", "2027-01-03 C"}),
         "A,B,B"},
        {"fewer than three entries in all", {"A", "B"}, Fair(1, {"2027-01-03 A"}), "A,B"},
        {"an empty list", {}, Fair(5, kWeek), ""},
    };
    // The same today for all rows keeps the results independent of the clock, and row.what names
    // the row that failed.
    for (const EligibleCase& row : rows)
        EXPECT_EQ(EligibleOf(row.list, row.fair, "2027-01-03"), row.eligible) << row.what;
}
}  // namespace
