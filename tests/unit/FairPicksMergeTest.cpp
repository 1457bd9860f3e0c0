// Two copies' [Fair Picks] sections: what this copy changed since it read the section, carried
// over to what the file holds now.
#include "FairPicksMerge.h"
#include "FairPicksText.h"

#include <gtest/gtest.h>

namespace {
// The table gives MergeFairPicks three states of the section: as this copy read it, as this copy
// wants it, and as the file holds it now. The difference between the first two is this copy's
// change, and it is applied to the third. FairText turns the result into one line, so a single
// comparison covers the skip, the picks and the places out, with their order.
struct MergeCase {
    const char* what;
    CFairPicks opened, mine, theirs;
    std::string merged;
};

TEST(FairPicksMerge, ThisCopysChangesOverTheFilesSection) {
    // Skip read as 5 and set to 2 wins over the file's 7, but 5 left at 5 is no change and the 7
    // stays. The out entries follow the same rule: Wok read and then missing here is removed from
    // the file's entries, while Wok read and kept here is not put back once the file has lost it.
    const MergeCase rows[] = {
        {"picks of different days are both kept", Fair(0, {"2027-01-01 Pho"}),
         Fair(0, {"2027-01-01 Pho", "2027-01-03 Wok"}), Fair(0, {"2027-01-01 Pho", "2027-01-02 Deli"}),
         "skip 0; picks 2027-01-01 Pho, 2027-01-02 Deli, 2027-01-03 Wok; out "},
        {"one day: the pick being written stands", Fair(0, {}), Fair(0, {"2027-01-03 Wok"}),
         Fair(0, {"2027-01-03 Deli"}), "skip 0; picks 2027-01-03 Wok; out "},
        {"one day: a pick this copy only read does not undo a later one", Fair(0, {"2027-01-03 Wok"}),
         Fair(0, {"2027-01-03 Wok"}), Fair(0, {"2027-01-03 Deli"}), "skip 0; picks 2027-01-03 Deli; out "},
        {"a pick into a file without picks", Fair(0, {}), Fair(0, {"2027-01-03 Wok"}), Fair(4, {}, {"2027-01-03 Pho"}),
         "skip 4; picks 2027-01-03 Wok; out 2027-01-03 Pho"},
        {"skip changed here", Fair(5, {}), Fair(2, {}), Fair(7, {}), "skip 2; picks ; out "},
        {"skip not changed here: the file's", Fair(5, {}), Fair(5, {}), Fair(7, {}), "skip 7; picks ; out "},
        {"out entries joined", Fair(0, {}), Fair(0, {}, {"2027-01-03 Wok"}), Fair(0, {}, {"2027-01-03 Pho"}),
         "skip 0; picks ; out 2027-01-03 Pho, 2027-01-03 Wok"},
        {"a place un-checked here is removed, another's new one stays", Fair(0, {}, {"2027-01-03 Wok"}), Fair(0, {}),
         Fair(0, {}, {"2027-01-03 Wok", "2027-01-03 Pho"}), "skip 0; picks ; out 2027-01-03 Pho"},
        {"a place another copy un-checked meanwhile stays back", Fair(0, {}, {"2027-01-03 Wok", "2027-01-03 Pho"}),
         Fair(0, {}, {"2027-01-03 Wok", "2027-01-03 Pho"}), Fair(0, {}, {"2027-01-03 Pho"}),
         "skip 0; picks ; out 2027-01-03 Pho"},
        {"both left one place out: once", Fair(0, {}), Fair(0, {}, {"2027-01-03 Wok"}), Fair(0, {}, {"2027-01-03 Wok"}),
         "skip 0; picks ; out 2027-01-03 Wok"},
        {"names compared byte for byte", Fair(0, {}, {"2027-01-03 wok"}), Fair(0, {}),
         Fair(0, {}, {"2027-01-03 Wok", "2027-01-03 wok"}), "skip 0; picks ; out 2027-01-03 Wok"},
    };
    // The arguments go in the order opened, mine, theirs; swapping any two would change whose
    // edits count.
    for (const MergeCase& row : rows)
        EXPECT_EQ(FairText(MergeFairPicks(row.opened, row.mine, row.theirs)), row.merged) << row.what;
}
}  // namespace
